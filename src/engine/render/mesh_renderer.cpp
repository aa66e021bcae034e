/*
 * Keeps a node's mesh, materials and shadow settings, and turns them into draw items when the
 * scene asks. Changes of mesh, material or shadow casting report the renderer's slot as stale,
 * which does nothing while no scene lists it. `Submit` chooses between the near and the far mesh,
 * lets the virtual `Place` fill in the matrix and any skin, and pushes one item for each sub-mesh.
 * The skinned renderer goes through the same `Submit` and replaces just `Place` and `Reach`.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/armature.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_scene.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields.Add("model", &MeshRenderer::SetModel).Add("material", &MeshRenderer::ReadMaterial);
  fields.Add("color", &MeshRenderer::SetColor);
  fields.Add("castShadows", &MeshRenderer::SetCastShadows).Add("receiveShadows", &MeshRenderer::SetReceiveShadows);
}

void MeshRenderer::SetModel(Asset<Model> newModel) {
  // `SetMesh` clears `model` and `farMesh`, so both are assigned after it; the other way round
  // they would be lost.
  SetMesh(newModel ? newModel->mesh : nullptr);
  model = std::move(newModel);
  if (!model) return;
  farMesh = model->farMesh;
  SetSharedMaterials({model->material});
}

void MeshRenderer::SetMesh(Asset<Mesh> newMesh) {
  mesh = std::move(newMesh);
  farMesh = nullptr;
  model = nullptr;
  MarkStale();
}

const Asset<Mesh>& MeshRenderer::GetMesh() const { return mesh; }
Bounds MeshRenderer::LocalBounds() const { return mesh ? mesh->bounds : Bounds(); }

Bounds MeshRenderer::WorldBounds() const {
  const Mat4& matrix = GetNode().WorldMatrix();
  // Without a mesh the bounds shrink to a point at the node, so callers still get a place.
  return LocalBounds().IsEmpty() ? Bounds{matrix[3], matrix[3]} : LocalBounds().Transformed(matrix);
}

Sphere MeshRenderer::Reach() const {
  const Mat4& matrix = GetNode().WorldMatrix();
  const Sphere local = Sphere::Around(LocalBounds());
  // The largest axis scale keeps the sphere big enough under uneven scaling: radius 2 scaled by
  // (1, 3, 2) becomes 6.
  const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
  return {matrix * Vec4(local.center, 1), local.radius * scale};
}

const std::vector<Asset<Material>>& MeshRenderer::SharedMaterials() const { return materials; }

void MeshRenderer::SetSharedMaterials(std::vector<Asset<Material>> shared) {
  materials = std::move(shared);
  // The list is never empty and holds no null: `Submit` subtracts one from its size, and
  // `Materials` dereferences each entry.
  if (materials.empty()) materials.emplace_back();
  std::ranges::replace(materials, Asset<Material>(), Material::Default());
  ownMaterials.clear();
  MarkStale();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::Materials() {
  // Whoever asks for them may change them.
  if (scene) scene->NoteChange();
  if (ownMaterials.empty()) {
    MarkStale();
    // Each copy goes into both lists, so what the caller changes through `ownMaterials` is what
    // `Submit` draws from `materials`.
    for (Asset<Material>& material : materials)
      material = ownMaterials.emplace_back(std::make_shared<Material>(*material));
  }
  return ownMaterials;
}

Material& MeshRenderer::GetMaterial() { return *Materials().front(); }
void MeshRenderer::ReadMaterial(const Value& value) { SetSharedMaterials({Material::FromValue(value)}); }

void MeshRenderer::SetCastShadows(bool cast) {
  castShadows = cast;
  MarkStale();
}

void MeshRenderer::SetReceiveShadows(bool receive) { receiveShadows = receive; }

void MeshRenderer::Submit(DrawList& list, const Sighting& sighting) {
  if (!mesh || mesh->indices.empty()) return;
  // Draws the body without a shadow, then the shadow by itself with `seen` left at its default. A
  // set `farMesh` implies a set `model`, since `SetMesh` clears them together.
  if (farMesh && model->farShadow && sighting.seen && sighting.castsShadow) {
    Sighting body = sighting;
    body.castsShadow = false;
    Submit(list, body);
    return Submit(list, {.castsShadow = true, .distance = sighting.distance});
  }
  // The item points at this renderer's own field, not at a copy of the handle, so the renderer
  // must outlive the item.
  DrawItem item{
      .mesh = farMesh && (sighting.far || !sighting.seen) ? &farMesh : &mesh, .sighting = sighting, .body = body};
  item.sighting.amongShadows &= receiveShadows;
  Place(item);
  const Mesh& chosen = **item.mesh;
  // A mesh without sub-meshes is drawn whole. The last material serves any sub-meshes left over:
  // with two materials, three sub-meshes take 0, 1 and 1.
  for (std::size_t i = 0; i < std::max<std::size_t>(chosen.subMeshes.size(), 1); ++i) {
    item.part = chosen.subMeshes.empty() ? Mesh::SubMesh{0, static_cast<std::uint32_t>(chosen.indices.size())}
                                         : chosen.subMeshes[i];
    item.material = materials[std::min(i, materials.size() - 1)].get();
    list.items.push_back(item);
  }
}

void MeshRenderer::Place(DrawItem& item) { item.matrix = GetNode().WorldMatrix(); }

void MeshRenderer::OnEnable() { RenderScene::Current().Add(*this); }

void MeshRenderer::OnDisable() {
  if (scene) scene->Remove(*this);
}

void MeshRenderer::MarkStale() {
  if (scene) scene->MarkStale(slot);
}

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) { fields.Extends<MeshRenderer>(); }

Sphere SkinnedMeshRenderer::Reach() const {
  // A pose can carry any part, even a hat, about as far as the ground is from it.
  constexpr float kPoseSlack = 1.3F;
  const Sphere rest = MeshRenderer::Reach();
  // With the centre 1 above the node and a rest radius of 0.9, the result is 1 * 1.3 = 1.3.
  return {rest.center, std::max(rest.radius, glm::distance(rest.center, GetNode().Position())) * kPoseSlack};
}

void SkinnedMeshRenderer::MatchBones(const Skeleton& posed) {
  matchedOwn = &model->skeleton;
  matchedPosed = &posed;
  drivers.clear();
  for (const Skeleton::Bone& bone : model->skeleton.bones) {
    const int match = posed.IndexOf(bone.name);
    // An unmatched bone follows whatever drives its parent, and an unmatched root gets -1. This
    // needs parents to come before their children in the list, as `ReadSkeleton` ensures.
    drivers.push_back(match < 0 && bone.parent >= 0 ? drivers[bone.parent] : match);
  }
}

void SkinnedMeshRenderer::Place(DrawItem& item) {
  auto* armature = GetNode().GetInParents<Armature>();
  if (!armature || !model || model->skeleton.bones.empty()) return MeshRenderer::Place(item);

  const Skeleton& posed = armature->GetSkeleton();
  // Names are compared again only when either skeleton is another object than last time.
  if (matchedOwn != &model->skeleton || matchedPosed != &posed) MatchBones(posed);
  const std::vector<Mat4>& bones = armature->BoneMatrices();
  skin.clear();
  for (const int driver : drivers) {
    // Takes off the joint's rest position before the bone's matrix applies: a vertex at height 1.5
    // on a joint at 1.4 enters it at 0.1. The position is the armature's, so a garment must be
    // modelled around the same joints.
    skin.push_back(driver < 0 ? Mat4(1) : glm::translate(bones[driver], -posed.bones[driver].position));
  }
  // The skin is relative to the armature, so its node places the mesh, not this renderer's own.
  item.matrix = armature->GetNode().WorldMatrix();
  item.skin = skin;
}

}  // namespace engine
