#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets the physics move its node, with the colliders on it and below it. However fast, it passes through nothing.
/// Setting the node's place moves the body there.
class RigidBody : public Component {
 public:
  static void Describe(Fields<RigidBody>& fields);

  /// A kinematic body is moved only by its node, and still sets off triggers.
  bool IsKinematic() const;
  void SetKinematic(bool kinematic);
  /// A frozen body neither moves nor turns.
  void SetFrozen(bool frozen);
  void SetUseGravity(bool useGravity);
  float Drag() const;
  void SetDrag(float drag);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Pushes for the length of the next physics step.
  void AddForce(Vec3 force);
  void AddImpulse(Vec3 impulse);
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
