#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace game {

class EnemyAI;

/// Whether something that the player fired is further from him, where he now stands, than the heavy launcher reaches.
bool IsBeyondRocketRange(const engine::Node& projectile);

/// A launcher's rocket. It flies along its own down axis and explodes on whatever it touches but the player.
class RpgMove : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Metres per second; 0 once its flight has ended.
  float speed = 40;

 private:
  engine::Task LeaveLauncher();
  void EndFlight();

  engine::Handle<engine::RigidBody> body;
};

/// On the particles of a rocket's explosion: hurts each creature that they touch, once.
class RpgBoomCheck : public engine::Component {
 public:
  void OnParticleCollision(engine::Node& other) override;
  void OnDisable() override { enemyAIList.clear(); }

 private:
  std::vector<engine::Handle<EnemyAI>> enemyAIList;
};

}  // namespace game
