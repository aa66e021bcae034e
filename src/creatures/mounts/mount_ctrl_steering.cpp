// What a mount does under its rider. The joystick itself turns it and moves it forward.
#include <algorithm>
#include <cmath>

#include "adbridge/gateway/ad_manager.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "framework/ui/ui_manager.h"
#include "world/player/move_joystick.h"

namespace game {

using engine::Node;
using engine::Vec3;

namespace {

constexpr float kRidingSpeed = 6;
constexpr float kFootstepVolume = 0.3F;
constexpr int kDebugKeyDamage = 10;

// Metres in one physics step.
constexpr float kGroundPush = 10;
constexpr float kClimbStep = 0.05F;
constexpr float kGlideStep = 0.2F;

constexpr float kClimbPitch = 25;
constexpr float kCeiling = 97;
constexpr float kLowestFlight = 1;

}  // namespace

// While this is false the clip, the glide and the climb all rest, but the joystick still moves the
// body by its own speed, which is what `SetHalted` is for.
bool MountCtrl::IsSteerable() const { return mountAI->isRide && !isAttack && !isHurt && !mountAI->IsDead(); }

void MountCtrl::OnPhysicsStep() {
  if (!IsSteerable()) return;
  PlayMoveClip();
  // A walker is pressed down at each step, so that it follows the ground down slopes.
  if (!isCanFly) controller->Move(engine::kDown * kGroundPush);
}

// Flight is spread over the frames, since the camera follows it and would show every physics step as a jolt.
void MountCtrl::OnFrame() {
  if (ADManager::_instance->isDebug && engine::GetInput().IsKeyHeld(engine::Key::Q)) mountAI->SetHp(-kDebugKeyDamage);
  if (!isCanFly || !IsSteerable()) return;
  // The speeds are given per physics step, so a frame half as long as a step moves the body half
  // as far.
  const float steps = engine::DeltaTime() / engine::Time::kPhysicsStep;
  if (isChangeHeight) ChangeHeight(steps);
  if (joystick->axisX.axisValue != 0) controller->Move(engine::Flat(GetNode().Forward()) * kGlideStep * steps);
}

// After the joystick, which levels whatever it turns.
void MountCtrl::OnAfterFrame() {
  // Also runs during attacks and flinches, so that `lastPlace` never falls behind.
  if (mountAI->isRide) PaceStride();
  if (!isCanFly || !IsSteerable()) return;
  // Sideways comes first, so straight up is 0 degrees and full right is 90. A centred thumb gives
  // 0, which leaves the camera's heading and the joystick's extra rotation.
  const float heading = std::atan2(joystick->axisX.axisValue, joystick->axisY.axisValue) * engine::kRadToDeg;
  GetNode().SetEuler({headAngle, heading + joystick->tmAdditionnalRotation + joystick->CameraRig->Euler().y, 0});
}

void MountCtrl::PlayMoveClip() {
  const float thumb = joystick->dis;
  // Exactly on the border between walking and running, the clip that is playing stays.
  if (thumb == MoveJoystick::kRunDistance) return;
  if (isCanFly) return animator->Play("Fly_01");
  if (thumb == 0) return animator->Play("Idle_1");
  animator->Play(thumb < MoveJoystick::kRunDistance ? "Walk_1" : "Run_1");
}

void MountCtrl::PaceStride() {
  // Seconds over which the measured speed settles, so that uneven frames do not make the legs stutter.
  constexpr float kSettleSeconds = 0.1F;
  const Vec3 place = GetNode().Position();
  // A frame of no length is skipped, which avoids dividing by zero, and its travel counts in the
  // next one.
  if (const float seconds = engine::DeltaTime(); seconds > 0) {
    const float measured = glm::length(engine::Flat(place - std::exchange(lastPlace, place))) / seconds;
    // A frame of 0.02 s closes a fifth of the gap: from rest to a measured 6 m/s the first result
    // is 1.2. Frames longer than 0.1 s take the measured speed whole and never overshoot it.
    groundSpeed += (measured - groundSpeed) * std::min(1.0F, seconds / kSettleSeconds);
  }
  mountAI->MatchStride(groundSpeed);
}

void MountCtrl::ChangeHeight(float steps) {
  const Node& body = GetNode();
  if (changeValue > 0 && body.Position().y > kCeiling) {
    UI().ShowToast("当前空气稀薄，无法继续上升", true);
    // Ends the climb, so the message shows once and not at every frame, until `FlyRise` starts
    // another.
    isChangeHeight = false;
    return;
  }
  const engine::Ray below{body.Position(), -body.Up()};
  // Only this frame's descent is dropped: the flag stays set, and the flyer sinks on if the ground
  // falls away.
  if (changeValue < 0 && engine::Raycast(below, kLowestFlight, engine::LayerMask::Of({"Terrain"}))) return;
  controller->Move(engine::kUp * changeValue * steps);
}

void MountCtrl::FlyRise() {
  changeValue = kClimbStep;
  // A negative pitch lifts the nose.
  headAngle = -kClimbPitch;
  isChangeHeight = true;
}

void MountCtrl::FlyFall() {
  changeValue = -kClimbStep;
  headAngle = kClimbPitch;
  isChangeHeight = true;
}

void MountCtrl::Attack() {
  if (isAttack || isHurt) return;
  // Keeps a hit from replacing the attack clip. `isAttack` is not set here but by `MountAnimClip`,
  // once the clip's state is entered.
  mountAI->canShowHurt = false;
  SetHalted(true);
  mountAI->PlaySound(mountAI->sound_walk);
  mountAI->PlayAtkClip();
}

void MountCtrl::SetHalted(bool halted) { joystick->tmSpeed = halted ? 0 : kRidingSpeed; }

void MountCtrl::PlayRunSound() {
  if (mountAI->isRide) mountAI->PlaySound(mountAI->sound_walk, kFootstepVolume);
}

}  // namespace game
