#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/bullet_shape.h"
#include "engine/physics/proxy.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {

/// A rigid body while the simulation moves it. Its true place is kept here, as its node is drawn a little behind.
class FreeBody {
 public:
  /// One of its colliders.
  struct Part {
    Proxy* proxy = nullptr;
    /// The largest ball within it, relative to the body.
    Vec3 coreOffset = kZero;
    float coreRadius = 0;
  };

  FreeBody(RigidBody& owner, btDynamicsWorld& world);
  ~FreeBody();
  FreeBody(const FreeBody&) = delete;
  FreeBody& operator=(const FreeBody&) = delete;

  const RigidBody& Owner() const { return owner; }
  /// Its colliders have changed: it has no parts until it is next prepared.
  void Dismantle();
  void Wake() { owner.disturbed = true; }
  bool IsAwake() const { return body && body->isActive(); }

  /// Takes over what the game has done to the body and its node, and applies the forces of one step.
  void Prepare();
  /// Takes the result of the step from the simulation.
  void Advance();
  /// Ends the step's travel early, at a surface.
  void StopAt(const Touch& touch);
  void LiftBy(float height);
  /// Puts the node `fraction` of the way through the last step.
  void Show(float fraction);

  const std::vector<Part>& Parts() const { return parts; }
  /// The solid part that is nearest to a point of contact.
  const Proxy& PartAt(Vec3 point) const;
  /// The layers that stop it.
  LayerMask BlockedBy() const { return blockedBy; }
  /// All that it may touch in the coming step.
  Bounds Reach() const;
  /// How far the last step took it, and where the core of a part was before that.
  Vec3 Travel() const { return now.position - before.position; }
  Capsule CoreBefore(const Part& part) const;

 private:
  struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
  };

  Pose NodePose() const;
  void FollowNode();
  void Assemble();
  void ApplyForces();
  void PlaceBody();

  RigidBody& owner;
  btDynamicsWorld& world;
  std::vector<Part> parts;
  std::vector<BulletShape> shapes;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  LayerMask blockedBy;
  Vec3 centerOfMass = kZero;
  Vec3 assembledScale = kOne;

  Pose before;
  Pose now;
  /// Where the node was last put; when it is found elsewhere, the game has moved it.
  Pose shown;
  bool shownAtRest = false;
};

}  // namespace engine::physics
