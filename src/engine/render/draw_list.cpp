/*
 * Decides what one camera draws in a frame, and in which order. `Sight` judges a bounding sphere,
 * with the layer and distance tests ahead of the frustum; `Add` stores an item with its sighting,
 * and `Sort` orders the items by material queue and the distance found there.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kUsualFieldOfView = 60;
// A thing takes its simpler mesh at this distance plus so many of its radii, and vanishes at so many radii.
constexpr float kFarMeshDistance = 13;
constexpr float kFarMeshRadii = 4;
constexpr float kVanishingRadii = 62;
// Keeps small things from vanishing too soon: a radius of 0.1 gives only 6.2, so 30 holds, while a
// radius of 2 gives 124.
constexpr float kLeastVanishingDistance = 30;
/// How far a shadow reaches from what throws it, in radii of that thing.
constexpr float kShadowRadii = 1.5F;

}  // namespace

// A 30 degree lens gives 60 / 30 = 2, which halves apparent distances; lenses wider than 60 stay
// at 1. Infinity makes every apparent distance 0, so nothing is culled for its size or takes its
// simpler mesh.
DrawList::DrawList(const Camera& camera, float farthest, std::optional<View> shadowView)
    : camera(camera),
      view(View::Of(camera, camera.farClip)),
      shadowView(shadowView),
      farthest(farthest),
      magnification(camera.orthographicSize > 0 || !camera.target.empty()
                        ? kInfinity
                        : std::max(1.0F, kUsualFieldOfView / camera.fieldOfView)) {}

Sighting DrawList::Sight(const Sphere& reach, Layer layer, bool castsShadow) const {
  if (!camera.layers.Has(layer)) return {};
  const Vec3 offset = reach.center - view.eye;
  const float distance = glm::length(offset);
  const float apparent = distance / magnification;
  // Uses the true distance, since a longer lens does not thin the fog, and counts from the
  // sphere's near edge.
  if (distance - reach.radius > farthest) return {};
  if (apparent > std::max(reach.radius * kVanishingRadii, kLeastVanishingDistance)) return {};
  const float layerLimit = camera.layerDistances[layer.index];
  const float depth = camera.sphericalCulling ? distance : glm::dot(offset, view.forward);
  if (layerLimit > 0 && depth - reach.radius > layerLimit) return {};

  Sighting sighting{.seen = view.Touches(reach),
                    .amongShadows = shadowView && shadowView->Touches(reach),
                    .far = apparent > kFarMeshDistance + reach.radius * kFarMeshRadii,
                    .distance = distance};
  if (castsShadow && sighting.amongShadows) {
    // The moved, larger sphere holds both the thing and its shadow, so a thing out of view can
    // still count. A radius of 2 moves the centre by 3 and gives a radius of 5.
    const float length = reach.radius * kShadowRadii;
    sighting.castsShadow = view.Touches({reach.center + shadowView->forward * length, reach.radius + length});
  }
  return sighting;
}

void DrawList::Add(const Asset<Mesh>& mesh, const Material& material, const Sighting& sighting, const Mat4& matrix) {
  if (mesh->indices.empty()) return;
  items.push_back({&mesh, {0, static_cast<std::uint32_t>(mesh->indices.size())}, &material, matrix, {}, sighting});
}

void DrawList::Sort() {
  std::ranges::stable_sort(items, {}, [](const DrawItem& item) {
    // A negative queue counts as opaque.
    const int queue = item.material->renderQueue < 0 ? Material::kOpaqueQueue : item.material->renderQueue;
    // Negating the distance reverses the order: 5 and 9 become -5 and -9, so the farther is drawn
    // first. Equal keys keep the order in which they were added.
    return std::pair(queue, queue < Material::kTransparentQueue ? item.sighting.distance : -item.sighting.distance);
  });
}

}  // namespace engine
