#pragma once

#include "engine/core/positive.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class FreeBody;
}

/// Lets the physics move its node, with the colliders on it and below it. However fast, it passes through nothing.
/// Setting the node's place moves the body there.
class RigidBody : public Component {
 public:
  static void Describe(Fields<RigidBody>& fields);

  /// A kinematic body is moved only by its node, and still sets off triggers.
  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool isKinematic);
  /// A frozen body neither moves nor turns.
  void SetFrozen(bool isFrozen);
  void SetUseGravity(bool falls);
  float Drag() const { return drag; }
  void SetDrag(float newDrag) { drag = newDrag; }

  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 newVelocity);
  /// Pushes for the length of the next physics step.
  void AddForce(Vec3 force);
  void AddImpulse(Vec3 impulse);

  void OnEnable() override;
  /// The body loses its motion.
  void OnDisable() override;

 private:
  friend class physics::FreeBody;

  bool IsHeld() const { return kinematic || frozen; }
  /// Hands the body to the simulation or takes it out, as its switches now say.
  void UpdateFreedom(bool free);

  Positive mass;
  float drag = 0;
  float angularDrag = 0.05F;
  float friction = 0.6F;
  float bounce = 0;
  bool useGravity = true;
  bool kinematic = false;
  bool frozen = false;
  bool freezeRotation = false;

  Vec3 velocity = kZero;
  /// Radians per second.
  Vec3 spin = kZero;
  Vec3 pendingForce = kZero;
  bool simulated = false;
  /// Something has happened that ends its rest.
  bool disturbed = false;
};

/// Pushes the `RigidBody` on its node in every step while it is running.
class ConstantForce : public Component {
 public:
  static void Describe(Fields<ConstantForce>& fields);

  Vec3 force = kZero;
  /// In the node's own axes.
  Vec3 relativeForce = kZero;
  Vec3 relativeTorque = kZero;
};

}  // namespace engine
