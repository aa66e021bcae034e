/*
 * Turns the stick's axes into a heading and a velocity for the body bound by Drive. On each update
 * OnStickUpdated lets DoTurnAndMove try to move the body; if that does not happen, it pushes with
 * zero velocity so that gravity still acts. With isRotate the body heads along the stick relative
 * to the camera, without it the body strafes in its own frame. `dis` is refreshed at the end, so
 * the speed is worked out from the previous update's distance.
 */
#include "world/player/move_joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

/// The thumb distance, in canvas units, that counts as 1 whatever the stick's radius.
constexpr float kFullDistance = 65;
/// Sideways and backwards a strafing body is a little slower than forwards.
constexpr float kStrafeShare = 0.9F;

}  // namespace

void MoveJoystick::Describe(engine::Fields<MoveJoystick>& fields) {
  fields.Extends<TouchStick>();
  fields.Add("tmSpeed", &MoveJoystick::tmSpeed)
      .Add("tmAdditionnalRotation", &MoveJoystick::tmAdditionnalRotation)
      .Add("tmMoveCurve", &MoveJoystick::tmMoveCurve)
      .Add("tmLockInJump", &MoveJoystick::tmLockInJump);
}

void MoveJoystick::OnCreate() {
  TouchStick::OnCreate();
  CameraRig = &engine::RequireNode("Camera Rig");
  joy_img = GetNode().Find("../Joystick_img");
  startPos = GetNode().Require<engine::ui::Rect>().AnchoredPosition();
  // Without a player in the scene the stick stays unbound, and DoTurnAndMove refuses until Drive
  // is called.
  if (engine::Node* player = engine::FindNodeWithTag("Player")) Drive(*player);
}

void MoveJoystick::OnDisable() {
  TouchStick::OnDisable();
  // Other code reads `dis` to tell a run from a walk, so a hidden stick must not keep its last
  // value.
  dis = 0;
}

// Replaces the earlier binding. A body without a controller is moved by setting its position, with
// neither collision nor gravity.
void MoveJoystick::Drive(engine::Node& body, Gravity gravity) {
  driven = &body;
  controller = body.Get<engine::CharacterController>();
  drivenGravity = gravity;
}

engine::Node* MoveJoystick::DrivenBody() const { return driven; }

engine::CharacterController* MoveJoystick::DrivenController() const { return controller; }

void MoveJoystick::OnStickUpdated() {
  const bool isDeflected = axisX.axisValue != 0 || axisY.axisValue != 0;
  // Keeps DoTurnAndMove running in the air with the thumb at rest, so that the last move can be
  // repeated.
  const bool isJumping = tmLockInJump && controller && !controller->IsGrounded();
  const bool hasMoved = (isDeflected || isJumping) && DoTurnAndMove();
  if (!hasMoved) {
    // A body that is not steered still falls.
    Push(engine::kZero);
    tmLastMove = engine::kZero;
  }
  dis = glm::length(thumbPosition) / kFullDistance;
}

bool MoveJoystick::DoTurnAndMove() {
  if (!isMove || isRoll || !driven) return false;

  const Vec2 axes{axisX.axisValue, axisY.axisValue};
  // With tmSpeed 10, a curve value of 1 and `dis` at 0.5, the speed is 5.
  const float speed = tmMoveCurve.Evaluate(glm::length(axes)) * tmSpeed * dis;
  Vec3 way = driven->Forward();
  if (isRotate) {
    // Zero is straight up on the stick and 90 is right. Pushed right under a camera yaw of 30, the
    // heading is 120 and `way` is about (0.87, 0, -0.5).
    const float heading = std::atan2(axes.x, axes.y) * engine::kRadToDeg + tmAdditionnalRotation + CameraRig->Euler().y;
    if (!isFacingHeld) driven->SetEuler({0, heading, 0});
    way = {std::sin(heading * engine::kDegToRad), 0, std::cos(heading * engine::kDegToRad)};
  }
  if (!controller) {
    driven->SetPosition(driven->Position() + way * speed * engine::DeltaTime());
    return true;
  }
  // With tmLockInJump set, a body in the air skips this and keeps the tmLastMove it left the
  // ground with.
  if (!tmLockInJump || controller->IsGrounded()) {
    // At a tmSpeed of 10, a full push forwards gives 10, backwards or sideways 9. The curve and
    // `dis` play no part in strafing.
    const Vec3 strafe{axes.x * kStrafeShare, 0, std::clamp(axes.y, -kStrafeShare, 1.0F)};
    tmLastMove = isRotate ? way * speed : driven->Rotation() * strafe * tmSpeed;
  }
  Push(engine::Flat(tmLastMove));
  return true;
}

void MoveJoystick::Push(Vec3 velocity) {
  if (!controller || !controller->IsRunning()) return;
  // SimpleMove takes a velocity and applies gravity itself; Move takes a displacement, hence the
  // frame time.
  if (drivenGravity == Gravity::On) {
    controller->SimpleMove(velocity);
  } else {
    controller->Move(velocity * engine::DeltaTime());
  }
}

void MoveJoystick::OnReleased() { GetNode().Require<engine::ui::Rect>().SetAnchoredPosition(startPos); }

void MoveJoystick::OnVisibilityChanged(bool visible) {
  if (joy_img) joy_img->SetActive(!visible);
}

}  // namespace game
