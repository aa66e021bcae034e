#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that moves its node only when told to, sliding along what it meets,
/// climbing steps and gentle slopes. Setting the node's position puts it there.
class CharacterController : public CapsuleCollider {
 public:
  static void Describe(Fields<CharacterController>& fields);

  /// Moves at once, without gravity.
  void Move(Vec3 displacement);
  /// Moves for one frame at a horizontal speed, with gravity.
  void SimpleMove(Vec3 velocity);
  /// Whether the last move ended on the ground.
  bool IsGrounded() const { return grounded; }

  physics::Shape MakeShape() const override;
  void OnEnable() override;
  void OnDisable() override;

  float slopeLimitDegrees = 50;
  float stepHeight = 0.45F;

 private:
  Vec3 lastPosition = kZero;
  float fallSpeed = 0;
  bool grounded = false;
};

}  // namespace engine
