#pragma once

#include "engine/scene/component.h"

namespace game {

/// Returns a pooled effect to its pool when its time is up. A ground fire shrinks away first.
class EffectCtrl : public engine::Component {
 public:
  static void Describe(engine::Fields<EffectCtrl>& fields);

  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Task Live();

  /// At 0 or less, whoever took the effect returns it.
  float lifeTime = 0;
  bool isGroundFire = false;
  /// It is put back to its full size whenever it is handed out, whatever it hung on before.
  bool isDizzy = false;
  engine::Vec3 oriScale = engine::kOne;
};

/// Keeps an effect on the pose of `target`, and lets each creature that its particles touch
/// suffer the weapon in the player's hand.
class FixParticlePos : public engine::Component {
 public:
  static void Describe(engine::Fields<FixParticlePos>& fields);

  void OnEnable() override { Follow(); }
  void OnAfterFrame() override { Follow(); }
  void OnParticleCollision(engine::Node& other) override;

 private:
  void Follow();

  engine::Handle<engine::Node> target;
};

}  // namespace game
