/*
 * Registers the physics component types, each under a string equal to its class name; `Collider`
 * itself is abstract, so only its concrete kinds appear, and a new kind needs its own line here.
 */
#include "engine/components.h"

#include "engine/physics/boundary.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void RegisterPhysicsComponents() {
  RegisterComponent<Boundary>("Boundary");
  RegisterComponent<BoxCollider>("BoxCollider");
  RegisterComponent<SphereCollider>("SphereCollider");
  RegisterComponent<CapsuleCollider>("CapsuleCollider");
  RegisterComponent<MeshCollider>("MeshCollider");
  RegisterComponent<TerrainCollider>("TerrainCollider");
  RegisterComponent<CharacterController>("CharacterController");
  RegisterComponent<RigidBody>("RigidBody");
  RegisterComponent<ConstantForce>("ConstantForce");
}

}  // namespace engine
