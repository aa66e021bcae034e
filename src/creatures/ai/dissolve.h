#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "framework/rendering/material_modify.h"
#include "world/camera/see_through.h"

namespace engine {
class Material;
}

namespace game {

class EnemyAI;

/// What shows on a creature's or a mount's skin: fading in, the flash of a hit and the ice gun's freeze.
class Dissolve : public engine::Component {
 public:
  void GetMeterials();
  void FadeOut();
  void FadeIn();
  /// The flash of a hit, or the freeze when the player holds the ice gun.
  void HurtFade();
  /// Freezes the creature if the player holds the ice gun.
  void SpecialEffect();
  /// Ends a freeze without giving back the speed that it took: a new life brings speeds of its own.
  void CancelFreeze();
  /// Fades the body to a ghost of itself, with so much of it left, while the camera looks through it, and back again.
  void SetSeeThrough(bool on, float alpha = SeeThrough::kFadedAlpha);

  bool IsFrozen() const { return freeze.IsRunning(); }
  bool IsSeeThrough() const { return seeThrough; }

 private:
  void TweenToWhite(engine::Color from, float seconds);
  void Thaw();
  void SetColor(engine::Color color);
  void SetWash(float share);
  void MakeTransparent();
  void RestoreLook();

  std::vector<std::shared_ptr<engine::Material>> materials;
  /// What the materials return to after an effect; feathers are cut out of their pictures.
  MaterialModify::RenderingMode oriMode = MaterialModify::RenderingMode::Opaque;
  engine::Handle<EnemyAI> enemyAI;
  engine::Tween tint;
  engine::Tween freeze;
  bool seeThrough = false;
  float seenAlpha = SeeThrough::kFadedAlpha;
};

}  // namespace game
