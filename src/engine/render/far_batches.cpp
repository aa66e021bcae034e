#include "engine/render/far_batches.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kSquareMetres = 32;
/// Smaller things vanish before a batch would stand in for them.
constexpr float kLeastRadius = 1.7F;
/// From here on nothing has a shadow or its near mesh.
constexpr float kStandsInFrom = 52;
/// Joining meshes is dear, so a frame joins no more than this; the members of the rest are drawn one by one meanwhile.
constexpr std::size_t kMostJoinedPerFrame = 24000;

Asset<Mesh> Combine(const std::vector<const MeshRenderer*>& members) {
  std::vector<Mesh::Piece> pieces;
  for (const MeshRenderer* member : members) {
    const Model& model = *member->GetModel();
    pieces.push_back({(model.farMesh ? model.farMesh : model.mesh).get(), member->GetNode().WorldMatrix()});
  }
  return std::make_shared<Mesh>(Mesh::Combine(pieces, true));
}

}  // namespace

FarBatches::Batch* FarBatches::Join(const MeshRenderer& renderer, const Sphere& reach) {
  const Asset<Model>& model = renderer.GetModel();
  const bool plain = model && model->skeleton.bones.empty() && renderer.SharedMaterials()[0] == Material::Default();
  if (!plain || reach.radius < kLeastRadius || reach.radius > kSquareMetres / 2) return nullptr;

  const glm::ivec3 square = glm::floor(reach.center / kSquareMetres);
  Batch& batch = batches[{renderer.GetNode().GetLayer().index, square.x, square.z}];
  batch.members.push_back(&renderer);
  batch.bounds.Include(reach.center - reach.radius);
  batch.bounds.Include(reach.center + reach.radius);
  batch.mesh = nullptr;
  return &batch;
}

void FarBatches::Leave(Batch& batch, const MeshRenderer& renderer) {
  std::erase(batch.members, &renderer);
  batch.mesh = nullptr;
}

void FarBatches::Submit(DrawList& list) {
  std::erase_if(batches, [](const auto& entry) { return entry.second.members.empty(); });
  std::size_t joined = 0;
  for (auto& [key, batch] : batches) {
    const Vec3 nearest = glm::clamp(list.view.eye, batch.bounds.min, batch.bounds.max);
    batch.standsIn = glm::distance(nearest, list.view.eye) > kStandsInFrom * list.magnification;
    if (!batch.standsIn) continue;
    Sighting sighting = list.Sight(Sphere::Around(batch.bounds), Layer{std::get<0>(key)}, false);
    if (!sighting.seen) continue;
    sighting.amongShadows = false;
    if (!batch.mesh) {
      batch.standsIn = joined < kMostJoinedPerFrame;
      if (!batch.standsIn) continue;
      batch.mesh = Combine(batch.members);
      joined += batch.mesh->vertices.size();
    }
    list.Add(batch.mesh, *Material::Default(), sighting);
  }
}

}  // namespace engine
