/*
 * Turns a pose, one change per bone, into bone matrices in the node's space, and does so on
 * demand. The setters and `Invalidate` merely raise `stale`; the next `BoneMatrices` call asks the
 * poser, walks the skeleton and keeps the result. An attachment reads that same result to place
 * its own node.
 */
#include "engine/render/armature.h"

#include "engine/render/render_scene.h"
#include "engine/scene/node.h"

namespace engine {

void Armature::Describe(Fields<Armature>& fields) { fields.Add("model", &Armature::SetModel); }

void Armature::SetModel(Asset<Model> newModel) {
  model = std::move(newModel);
  stale = true;
}

const Skeleton& Armature::GetSkeleton() const {
  static const Skeleton boneless;
  return model ? model->skeleton : boneless;
}

void Armature::Invalidate() {
  stale = true;
  RenderScene::Current().NoteChange();
}

void Armature::SetPoser(Callback<Pose&> newPoser) {
  poser = std::move(newPoser);
  stale = true;
}

const std::vector<Mat4>& Armature::BoneMatrices() {
  if (stale) {
    stale = false;
    // Starts from default transforms, so nothing of the last pose survives in a bone the poser
    // leaves alone.
    pose.assign(GetSkeleton().bones.size(), {});
    poser(pose);
    ComputeBoneMatrices(pose, boneMatrices);
  }
  return boneMatrices;
}

void Armature::ComputeBoneMatrices(const Pose& changes, std::vector<Mat4>& matrices) const {
  const auto& bones = GetSkeleton().bones;
  matrices.resize(bones.size());
  // A parent must stand before its children in `bones`, because a child multiplies by its parent's
  // finished matrix.
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const int parent = bones[i].parent;
    Transform local = changes[i];
    // Rest positions share one space, so the parent's is taken off: 1.5 under a parent at 1 leaves
    // 0.5.
    local.position += bones[i].position - (parent < 0 ? kZero : bones[parent].position);
    matrices[i] = parent < 0 ? local.Matrix() : matrices[parent] * local.Matrix();
  }
}

void BoneAttachment::Describe(Fields<BoneAttachment>& fields) {
  fields.Add("bone", &BoneAttachment::bone).Add("offset", &BoneAttachment::offset).Add("turn", &BoneAttachment::turn);
}

void BoneAttachment::OnLoaded() {
  armature = GetNode().GetInParents<Armature>();
  boneIndex = armature ? armature->GetSkeleton().IndexOf(bone.AsString()) : -1;
  if (boneIndex < 0) bone.Fail("no armature above this node has a bone \"" + bone.AsString() + "\"");
}

void BoneAttachment::OnAfterFrame() {
  if (!armature) return;
  const Mat4& joint = armature->BoneMatrices()[boneIndex];
  const Node& body = armature->GetNode();
  GetNode().SetPosition(body.ToWorld(joint * Vec4(offset, 1)));
  // Columns 2 and 1 are the bone's z and y axes; `turn` comes last and so acts within the bone's
  // space.
  GetNode().SetRotation(body.Rotation() * LookRotation(joint[2], joint[1]) * turn);
}

}  // namespace engine
