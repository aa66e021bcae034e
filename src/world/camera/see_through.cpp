#include "world/camera/see_through.h"

#include <algorithm>

#include "engine/physics/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "framework/rendering/material_modify.h"

namespace game {
namespace {

using RenderingMode = MaterialModify::RenderingMode;

/// Room round a model within which the line of sight counts as passing through it.
constexpr float kSightMargin = 0.1F;

}  // namespace

void SeeThrough::Describe(engine::Fields<SeeThrough>& /*fields*/) {}

bool SeeThrough::Hides(engine::Vec3 eye, engine::Vec3 player) const {
  const engine::Vec3 way = player - eye;
  const float distance = glm::length(way);
  if (distance <= 0) return false;
  for (const auto* renderer : GetNode().GetAllInChildren<engine::MeshRenderer>()) {
    const engine::Bounds body = engine::physics::Grown(renderer->WorldBounds(), engine::Vec3(kSightMargin));
    if (engine::physics::Clip({eye, way / distance}, distance, body)) return true;
  }
  return false;
}

void SeeThrough::SetFaded(bool on) {
  if (on == std::exchange(faded, on)) return;
  CollectMaterials();
  // Faded, a model shows only its outside faces, so the trunk within a crown stays hidden.
  for (const auto& material : materials) MaterialModify::SetMaterialRenderingMode(*material, RenderingMode::Fade);
  fade.Stop();
  fade = engine::TweenValue(*this, alpha, on ? kFadedAlpha : 1.0F, kFadeSeconds, [this](float a) { SetAlpha(a); });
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
