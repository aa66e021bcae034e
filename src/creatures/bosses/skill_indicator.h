#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {
class Material;
class Projector;
}  // namespace engine

namespace game {

class BossAI;

/// The circle on the ground that warns where a boss's area skill will land, and hurts whoever is still in it then.
class SkillIndicator : public engine::Component {
 public:
  static void Describe(engine::Fields<SkillIndicator>& fields);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopTasks(); }

  /// Shows the circle at `position`, `dis` times its own size.
  void ShowSkillArea(engine::Vec3 position, float dis, float time, BossAI& bossAI);
  /// The ground under the player, or the zero vector.
  engine::Vec3 GetSkillPos() const;
  /// The skill lands. The damage is the boss's own; without a boss the circle only vanishes.
  void CheckDamage(int value);
  /// Gives the joystick back the move speed that it had when the circle appeared.
  void ResurmSpeed() const;

  float radius = 10;
  bool isInSkillArea = false;
  engine::Handle<BossAI> targetAI;
  engine::Handle<engine::Node> nearObj;

 private:
  void RestartFade();
  engine::Task FadeIn();

  /// The number of steps that the fade takes.
  float readyTime = 30;
  float oriRadius = 0;
  float oriSpeed = 0;
  std::shared_ptr<engine::Material> material;
  engine::Handle<engine::Projector> projector;
};

}  // namespace game
