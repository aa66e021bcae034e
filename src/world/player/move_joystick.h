#pragma once

#include "engine/core/curve.h"
#include "engine/ui/touch_stick.h"

namespace engine {
class CharacterController;
}

namespace game {

/// The movement stick. It turns and moves the body bound to it, the player or the ridden mount, relative to the
/// camera: pushing up walks away from it. In the aiming views the body strafes instead.
class MoveJoystick : public engine::ui::TouchStick {
 public:
  /// From this thumb distance on, a walk is a run.
  static constexpr float kRunDistance = 0.5F;

  enum class Gravity { On, Off };

  static void Describe(engine::Fields<MoveJoystick>& fields);

  /// Binds the stick to `body`. A flying mount is driven without gravity.
  void Drive(engine::Node& body, Gravity gravity = Gravity::On);
  engine::Node* DrivenBody() const;
  engine::CharacterController* DrivenController() const;

  void OnCreate() override;
  void OnDisable() override;

  /// The thumb's distance from the centre: 0 at rest, 1 at 65 canvas units.
  float dis = 0;
  bool isMove = true;
  bool isRotate = true;
  /// While set, the stick moves the body its way but leaves it facing where it faces: a swing holds the player to the
  /// creature that it turns to, while his legs go on where the stick leads.
  bool isFacingHeld = false;
  /// While the player rolls the stick neither moves nor turns anything, and no damage is taken.
  bool isRoll = false;
  /// Metres per second at full deflection.
  float tmSpeed = 10;
  /// Degrees added to every heading.
  float tmAdditionnalRotation = 0;
  engine::Curve tmMoveCurve = engine::Curve::EaseInOut(engine::Curve::Wrap::PingPong);
  /// In the air, the last move is repeated.
  bool tmLockInJump = false;
  /// The last velocity given to the body.
  engine::Vec3 tmLastMove = engine::kZero;
  engine::Handle<engine::Node> CameraRig;

 private:
  void OnStickUpdated() override;
  void OnReleased() override;
  void OnVisibilityChanged(bool visible) override;

  bool DoTurnAndMove();
  void Push(engine::Vec3 velocity);

  engine::Handle<engine::Node> driven;
  engine::Handle<engine::CharacterController> controller;
  Gravity drivenGravity = Gravity::On;
  engine::Vec2 startPos{0};
  /// The resting picture, shown while the stick itself is hidden.
  engine::Handle<engine::Node> joy_img;
};

}  // namespace game
