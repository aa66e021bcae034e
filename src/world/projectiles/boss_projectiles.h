#pragma once

#include "engine/scene/component.h"

namespace game {

class SkillIndicator;

/// A ball that a boss lets sink on the player. It bursts when its particles touch something.
class PowerBallCtrl : public engine::Component {
 public:
  static constexpr int kDamage = 40;

  static void Describe(engine::Fields<PowerBallCtrl>& fields);

  /// Hurts the player and each mount within `radius`, once.
  void CheckDamage() const;

  void OnEnable() override { time = 0; }
  void OnFrame() override;
  void OnParticleCollision(engine::Node& other) override;

 private:
  float radius = 2;
  /// Seconds since it appeared.
  float time = 0;
};

/// Marks the burst of a power ball.
class PowerBallBoomCheck : public engine::Component {};

/// Flies straight at a boss's skill area, which deals the damage when it arrives.
class SkillShot : public engine::Component {
 public:
  void ShotBall(SkillIndicator& area);

  void OnPhysicsStep() override;

 protected:
  virtual void ShowArrival() {}

  /// Metres per second.
  int speed = 25;
  engine::Vec3 targetPos = engine::kZero;

 private:
  bool move = false;
  engine::Handle<SkillIndicator> indicator;
};

/// The plain shot, which leaves nothing behind.
class Test : public SkillShot {};

enum class SkillType { Fire, Poisonous, Stone };

/// A thrown stone, fireball or ball of poison.
class ThrowProp : public SkillShot {
 public:
  static void Describe(engine::Fields<ThrowProp>& fields);

  void GroundFire() const;

 private:
  void ShowArrival() override;

  SkillType skillType = SkillType::Fire;
};

}  // namespace game
