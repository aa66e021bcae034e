#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {
class Animator;
class CharacterController;
class NavAgent;
}  // namespace engine

namespace game {

class MountAI;
class MoveJoystick;

/// Riding: seats the player on a mount, hands it the joystick and the camera, and sets him down again.
class MountCtrl : public engine::Component {
 public:
  static void Describe(engine::Fields<MountCtrl>& fields);

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  /// The ride button: mounts, or dismounts a mount that is being ridden.
  void InitRideState();
  /// `isDie` when rider or mount has died: then a flyer lets go at any height.
  void ExitRideState(bool isDie);
  void Attack();
  void FlyRise();
  void FlyFall();
  /// A ridden mount stands still while it attacks or flinches.
  void SetHalted(bool halted);

  /// Animation event of the move clips.
  void PlayRunSound();

  engine::Handle<MountAI> mountAI;
  /// An attack clip or the hurt clip is playing under the rider.
  bool isAttack = false;
  bool isHurt = false;
  bool isCanFly = false;
  bool isChangeHeight = false;
  /// The rider's feet, in his own space.
  engine::Vec3 lPos = engine::kZero;
  engine::Vec3 rPos = engine::kZero;
  engine::Vec3 lRot = engine::kZero;
  engine::Vec3 rRot = engine::kZero;
  bool canRide = true;
  /// A flyer's pitch, in degrees.
  float headAngle = 0;

 private:
  void Mount();
  void SeatRider();
  void SetRiderDown();
  void FixCameraPos();
  bool CanToFloor(bool isDie) const;
  /// The ground below the rider.
  std::optional<engine::Vec3> GetExitRidePos() const;

  bool IsSteerable() const;
  void PlayMoveClip();
  /// Paces the ridden body's clip by how fast it really goes, which the thumb, slopes and walls all change.
  void PaceStride();
  void ChangeHeight(float steps);

  engine::Handle<MoveJoystick> joystick;
  engine::Handle<engine::Node> ridePoint;
  /// Where the player can reach the mount.
  engine::Handle<engine::Collider> trigger;
  engine::Handle<engine::NavAgent> meshAgent;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::CharacterController> controller;
  /// Metres of climb in one physics step.
  float changeValue = 0;
  /// Where the ridden body stood a frame ago, and its speed over the ground since mounting, smoothed.
  engine::Vec3 lastPlace = engine::kZero;
  float groundSpeed = 0;
};

}  // namespace game
