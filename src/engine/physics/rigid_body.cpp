/*
 * Keeps a body's switches and motion, and decides when the simulation holds it. Enabling,
 * disabling and the kinematic and frozen switches all end in UpdateFreedom, which adds the body to
 * the dynamics or removes it. Pushes are only stored here, as a new velocity or a summed force.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/physics_system.h"

namespace engine {

using physics::PhysicsSystem;

void RigidBody::Describe(Fields<RigidBody>& fields) {
  fields.Add("mass", &RigidBody::mass)
      .Add("drag", &RigidBody::drag)
      .Add("angularDrag", &RigidBody::angularDrag)
      .Add("friction", &RigidBody::friction)
      .Add("bounce", &RigidBody::bounce)
      .Add("useGravity", &RigidBody::useGravity)
      .Add("kinematic", &RigidBody::kinematic)
      .Add("frozen", &RigidBody::frozen)
      .Add("freezeRotation", &RigidBody::freezeRotation);
}

void RigidBody::SetKinematic(bool isKinematic) {
  kinematic = isKinematic;
  // A switch may be set while the component is not running; OnEnable reads it later.
  UpdateFreedom(IsRunning() && !IsHeld());
}

void RigidBody::SetFrozen(bool isFrozen) {
  frozen = isFrozen;
  UpdateFreedom(IsRunning() && !IsHeld());
}

void RigidBody::SetUseGravity(bool falls) {
  useGravity = falls;
  disturbed = true;
}

void RigidBody::SetVelocity(Vec3 newVelocity) {
  if (IsHeld() || !physics::IsFinite(newVelocity)) return;
  velocity = newVelocity;
  disturbed = true;
}

void RigidBody::AddForce(Vec3 force) {
  if (!IsHeld() && physics::IsFinite(force)) pendingForce += force;
}

// Goes through SetVelocity for its checks; an impulse of 10 on a mass of 2 adds 5 to the velocity.
void RigidBody::AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / mass.value); }

void RigidBody::OnEnable() {
  PhysicsSystem::Current().MarkStaleBelow(GetNode());
  UpdateFreedom(!IsHeld());
}

void RigidBody::OnDisable() {
  PhysicsSystem::Current().MarkStaleBelow(GetNode());
  UpdateFreedom(false);
}

void RigidBody::UpdateFreedom(bool free) {
  // Calls that change nothing end here, so the dynamics sees adds and removes strictly in turn.
  if (std::exchange(simulated, free) == free) return;
  auto& dynamics = PhysicsSystem::Current().GetDynamics();
  if (free) {
    dynamics.Add(*this);
  } else {
    dynamics.Remove(*this);
    // Cleared on leaving, so that the old motion does not resume when the body is freed again.
    velocity = spin = pendingForce = kZero;
  }
}

void ConstantForce::Describe(Fields<ConstantForce>& fields) {
  fields.Add("force", &ConstantForce::force)
      .Add("relativeForce", &ConstantForce::relativeForce)
      .Add("relativeTorque", &ConstantForce::relativeTorque);
}

}  // namespace engine
