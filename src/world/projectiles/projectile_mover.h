#pragma once

#include <vector>

#include "engine/core/content.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
class Template;
}  // namespace engine

namespace game {

/// A harmless projectile that brings its own muzzle flash and impact. It is destroyed, not pooled.
class ProjectileMover : public engine::Component {
 public:
  static void Describe(engine::Fields<ProjectileMover>& fields);

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Task LeaveMuzzle();
  engine::Quat ImpactRotation(engine::Vec3 normal) const;

  float speed = 15;
  /// How far out from the surface the impact stands.
  float hitOffset = 0;
  /// The impact faces back the way that the projectile came.
  bool UseFirePointRotation = false;
  engine::Vec3 rotationOffset = engine::kZero;
  /// Either may be empty.
  engine::Asset<engine::Template> hit, flash;
  /// Children that stay in the world when it ends.
  std::vector<engine::Handle<engine::Node>> Detached;
};

}  // namespace game
