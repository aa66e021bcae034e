#include "world/camera/see_through.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "framework/rendering/material_modify.h"

namespace game {
namespace {

using RenderingMode = MaterialModify::RenderingMode;

/// Room round a model's box within which the line of sight may pass through the model.
constexpr float kSightMargin = 0.1F;
/// Besides his head, the camera looks at his middle, this far below it, and at its sides, this far out: a trunk that
/// hides his body, or half of it, hides him. It looks at his knees too, this far below his head, since a bench or a
/// bed beside the camera stands over all of him but his head and shoulders.
constexpr float kMiddleBelowPivot = 0.7F;
constexpr float kHalfWidth = 0.3F;
constexpr float kKneesBelowPivot = 1.1F;

/// Where along the segment, as a share of it, it first crosses a triangle of the mesh, from either side; nothing when
/// it crosses none.
std::optional<float> FirstCrossing(const engine::Mesh& mesh, engine::Vec3 from, engine::Vec3 to) {
  constexpr float kParallel = 1e-7F;
  const engine::Vec3 way = to - from;
  std::optional<float> first;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const engine::Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const engine::Vec3 ab = mesh.vertices[mesh.indices[i + 1]].position - a;
    const engine::Vec3 ac = mesh.vertices[mesh.indices[i + 2]].position - a;
    const engine::Vec3 p = glm::cross(way, ac);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < kParallel) continue;
    const engine::Vec3 fromA = from - a;
    const float u = glm::dot(fromA, p) / det;
    if (u < 0 || u > 1) continue;
    const engine::Vec3 q = glm::cross(fromA, ab);
    const float v = glm::dot(way, q) / det;
    if (v < 0 || u + v > 1) continue;
    const float t = glm::dot(ac, q) / det;
    if (t >= 0 && t <= 1 && (!first || t < *first)) first = t;
  }
  return first;
}

}  // namespace

void SeeThrough::Describe(engine::Fields<SeeThrough>& /*fields*/) {}

std::optional<float> SeeThrough::MetresToWhatHides(engine::Vec3 eye, engine::Vec3 player) const {
  const engine::Vec3 way = player - eye;
  const float distance = glm::length(way);
  if (distance <= 0) return std::nullopt;
  const engine::Vec3 middle = player - engine::kUp * kMiddleBelowPivot;
  const engine::Vec3 across = engine::Flat(glm::cross(way, engine::kUp));
  const engine::Vec3 side = glm::length(across) > 0 ? glm::normalize(across) * kHalfWidth : engine::kZero;
  const engine::Vec3 knees = player - engine::kUp * kKneesBelowPivot;
  const engine::Vec3 sights[] = {player, middle, middle + side, middle - side, knees};
  std::optional<float> nearest;
  const auto take = [&](float metres) { nearest = nearest ? std::min(*nearest, metres) : metres; };
  for (const auto* renderer : GetNode().GetAllInChildren<engine::MeshRenderer>()) {
    const engine::Bounds box = engine::physics::Grown(renderer->WorldBounds(), engine::Vec3(kSightMargin));
    const auto inBox = [&](engine::Vec3 seen) -> std::optional<engine::physics::Stretch> {
      const float length = glm::distance(eye, seen);
      if (length <= 0) return std::nullopt;
      return engine::physics::Clip({eye, (seen - eye) / length}, length, box);
    };
    // A box is far larger than a tree's trunk and crown, which stand beside him, or over him, without hiding him:
    // the lines of sight are tried against the model itself. A body that bends its mesh is taken by its box.
    const engine::Mesh* mesh = renderer->GetMesh().get();
    const bool byBox = !mesh || dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer);
    const engine::Node& model = renderer->GetNode();
    const engine::Vec3 from = model.ToLocal(eye);
    for (const engine::Vec3& seen : sights) {
      const auto stretch = inBox(seen);
      if (!stretch) continue;
      if (byBox) {
        take(stretch->from);
      } else if (const auto share = FirstCrossing(*mesh, from, model.ToLocal(seen))) {
        take(*share * glm::distance(eye, seen));
      }
    }
  }
  return nearest;
}

void SeeThrough::SetFaded(bool on, float to) {
  const float wasAlpha = std::exchange(fadedAlpha, on ? to : fadedAlpha);
  if (on == std::exchange(faded, on) && (!on || to == wasAlpha)) return;
  CollectMaterials();
  // Faded, a model shows only its outside faces, so the trunk within a crown stays hidden.
  for (const auto& material : materials) MaterialModify::SetMaterialRenderingMode(*material, RenderingMode::Fade);
  fade.Stop();
  fade = engine::TweenValue(*this, alpha, on ? to : 1.0F, kFadeSeconds, [this](float a) { SetAlpha(a); });
  if (!on) fade.Then({this, &SeeThrough::Restore});
}

void SeeThrough::SetOwnAlpha(float value) {
  CollectMaterials();
  ownAlpha = value;
  if (ownAlpha < 1) {
    for (const auto& material : materials) MaterialModify::SetMaterialRenderingMode(*material, RenderingMode::Fade);
    Show();
  } else if (faded || fade.IsRunning()) {
    Show();
  } else {
    Restore();
  }
}

void SeeThrough::CollectMaterials() {
  if (!materials.empty()) return;
  // The crown of a felled tree may be put away by now; it comes back, and must fade with the rest.
  for (auto* renderer : GetNode().GetAllInChildren<engine::MeshRenderer>(true)) {
    // The stump and the crown of a tree fade as one, so that neither shows through the other.
    renderer->SetBody(&GetNode());
    for (const auto& material : renderer->Materials()) {
      if (std::ranges::find(materials, material) != materials.end()) continue;
      materials.push_back(material);
      modes.push_back(static_cast<RenderingMode>(material->GetInt("_Mode")));
    }
  }
}

void SeeThrough::OnDisable() {
  if (!faded) return;
  faded = false;
  fade.Stop();
  Restore();
}

void SeeThrough::SetAlpha(float value) {
  alpha = value;
  Show();
}

void SeeThrough::Show() {
  for (const auto& material : materials) material->color.a = std::min(alpha, ownAlpha);
}

void SeeThrough::Restore() {
  SetAlpha(1);
  if (ownAlpha < 1) return;
  for (std::size_t i = 0; i < materials.size(); ++i) MaterialModify::SetMaterialRenderingMode(*materials[i], modes[i]);
}

}  // namespace game
