#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace game {

/// The bullet of a creature or mount. Its firer sets the damage and the layer and pushes it off.
class ProjectileScript : public engine::Component {
 public:
  static void Describe(engine::Fields<ProjectileScript>& fields);

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  int damageValue = 0;

 private:
  void LeaveTrailsBehind();
  void Hurt(engine::Node& victim) const;
  void EndFlight();

  /// Names of effects: at the point of impact, travelling with the bullet, and at the muzzle (may be empty).
  std::string impactString, projectileString, muzzleString;
  engine::Handle<engine::RigidBody> body;
  bool isFlying = false;
};

}  // namespace game
