#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// The posed bones of a body. In content: `Armature: {model: Models/Creatures/wolf}`.
/// Bones are not nodes; a `BoneAttachment` makes a node follow one.
class Armature : public Component {
 public:
  /// For each bone, its change from the rest pose in its parent's space.
  using Pose = std::vector<Transform>;

  static void Describe(Fields<Armature>& fields);

  void SetModel(Asset<Model> newModel);
  const Skeleton& GetSkeleton() const;

  /// Who fills in the pose. It is asked only when the bones are needed, so an unseen body costs nothing.
  void SetPoser(Callback<Pose&> newPoser);
  /// Says that the poser has a new pose to give.
  void Invalidate();

  /// Each bone's place in the space of this node.
  const std::vector<Mat4>& BoneMatrices();
  /// The same for any pose.
  void ComputeBoneMatrices(const Pose& pose, std::vector<Mat4>& matrices) const;

 private:
  Asset<Model> model;
  Callback<Pose&> poser;
  Pose pose;
  std::vector<Mat4> boneMatrices;
  bool stale = true;
};

/// Keeps its node on a bone of the nearest `Armature` above it, as a weapon in a hand.
class BoneAttachment : public Component {
 public:
  static void Describe(Fields<BoneAttachment>& fields);

  void OnLoaded() override;
  void OnAfterFrame() override;

 private:
  Value bone;
  /// The node's place in the bone's space.
  Vec3 offset = kZero;
  Quat turn = kNoRotation;
  Handle<Armature> armature;
  int boneIndex = -1;
};

}  // namespace engine
