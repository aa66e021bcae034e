/*
 * Provides the light sources of the current RenderScene, which suns and lamps join when enabled
 * and leave when disabled. Suns are kept in order of rising priority, and each takes its direction
 * from its node. Lamps work out their flicker anew at each call of Light.
 */
#include "engine/render/light.h"

#include <algorithm>

#include "engine/render/render_scene.h"
#include "engine/render/sky.h"

namespace engine {

Atmosphere Atmosphere::Studio(Quat cameraRotation) {
  constexpr float kNoFog = 1e6F;
  // Given in the camera's space and then turned with it, so the shading in the picture is the same
  // from every side.
  return {.direction = cameraRotation * glm::normalize(Vec3(0.5F, -0.6F, 0.62F)),
          .sunlight = {0.50F, 0.45F, 0.34F},
          .skyLight = {0.68F, 0.71F, 0.79F},
          .groundLight = {0.66F, 0.62F, 0.64F},
          .fogStart = kNoFog,
          .fogEnd = 2 * kNoFog};
}

void Sun::Describe(Fields<Sun>& fields) {
  const auto add = [&fields]<class M>(std::string_view name, M Atmosphere::*member) {
    // The members belong to a private base, so their pointers are cast to Sun's own; this compiles
    // because Describe is a member.
    fields.Add(name, static_cast<M Sun::*>(member));
  };
  add("sunlight", &Atmosphere::sunlight);
  add("skyLight", &Atmosphere::skyLight);
  add("groundLight", &Atmosphere::groundLight);
  add("fog", &Atmosphere::fog);
  add("fogStart", &Atmosphere::fogStart);
  add("fogEnd", &Atmosphere::fogEnd);
  fields.Add("zenith", &Sun::zenith)
      .Add("priority", &Sun::priority)
      .Add("clouds", &Sun::clouds)
      .Add("shadowRadius", &Sun::shadowRadius);
}

Atmosphere Sun::GetAtmosphere() const {
  Atmosphere atmosphere = *this;
  atmosphere.direction = GetNode().Forward();
  return atmosphere;
}

const Asset<Mesh>& Sun::Sky() {
  // Built at the first call and then kept, so later changes to the fog, zenith or clouds don't
  // reach it.
  if (!sky) sky = BuildSky(fog, zenith, clouds);
  return sky;
}

void Sun::OnEnable() {
  std::vector<Sun*>& suns = RenderScene::Current().suns;
  // Goes in behind its equals. The search needs a sorted list, so a priority must not change while
  // its sun is enabled.
  suns.insert(std::ranges::upper_bound(suns, priority, {}, &Sun::priority), this);
}

void Sun::OnDisable() {
  std::erase(RenderScene::Current().suns, this);
  RenderScene::Current().lastSun = this;
}

void Lamp::Describe(Fields<Lamp>& fields) {
  fields.Add("color", &Lamp::color).Add("strength", &Lamp::strength);
  fields.Add("range", &Lamp::range).Add("flicker", &Lamp::flicker);
}

Vec3 Lamp::Light() const {
  // The position shifts the phase, so lamps at different x don't waver in step.
  const double phase = GameTime() + GetNode().Position().x;
  // The product stays within -1 and 1: a flicker of 0.2 keeps the light between 0.8 and 1.2 of its
  // strength.
  const auto waver = static_cast<float>(std::sin(phase * 11) * std::sin(phase * 6.3));
  return Vec3(color.r, color.g, color.b) * strength * (1 + flicker * waver);
}

void Lamp::OnEnable() { RenderScene::Current().lamps.push_back(this); }
void Lamp::OnDisable() { std::erase(RenderScene::Current().lamps, this); }

}  // namespace engine
