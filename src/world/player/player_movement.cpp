// Walking, rolling and sitting on a mount.

#include <cmath>

#include "creatures/mounts/mount_ctrl.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_name.h"
#include "framework/ui/ui_manager.h"
#include "world/camera/camera_controls.h"
#include "world/hud/game_panel.h"
#include "world/player/move_joystick.h"
#include "world/player/player_ctrl.h"
#include "world/player/weapon_reach.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

constexpr int kRollCost = 30;
/// A roll may start with less stamina than it costs.
constexpr int kRollNeeds = 10;
// Added whole by each call of RegainStamina, with no share of the frame's time, so the rate holds
// only if that is called once a second.
constexpr int kStaminaPerSecond = 10;
constexpr float kRollVolume = 0.3F;
constexpr float kStepVolume = 0.4F;

/// How far the hold of a one-handed weapon or spear overrides the arm's swing.
constexpr float kOneHandWeight = 0.8F;
/// The most by which a blend number changes in a second, so that the legs do not snap between gaits.
constexpr float kBlendRate = 8;

// Places among the player node's children; reordering those children would move the wrong nodes in
// OnPlaceFeet.
constexpr int kLeftFootChild = 3;
constexpr int kRightFootChild = 4;

// The step grows with the frame's time, so the pace does not depend on the frame rate. Going from
// 0 to 1 takes 1/8 of a second.
void BlendTowards(engine::Animator& animator, std::string_view number, float target) {
  animator.SetNumber(number, engine::MoveTowards(animator.GetNumber(number), target, kBlendRate * engine::DeltaTime()));
}

}  // namespace

void PlayerCtrl::FollowThumb() {
  const float dis = joystick->dis;
  if (dis > 0 && !IsGun(*currentWeaponProp) && currentViewState == ViewState::Overall) RelaxArms();
  SwitchState(dis >= MoveJoystick::kRunDistance ? PlayerState::Run : dis > 0 ? PlayerState::Walk : PlayerState::Idle);
}

// Layer weights and the hold pose are set only when the move set changes, while the blend numbers
// are moved on each call. Sets 2 and 3 use the right-hand layer, 4 and 5 the layer for both hands,
// and any other set neither.
void PlayerCtrl::MoveAnimBlendTreeCtrl() {
  if (const int moveSet = currentWeaponProp->animMoveID; moveSet != currentAnimIndex) {
    currentAnimIndex = moveSet;
    animator->SetLayerWeight(AnimLayer::Anim_RHand, moveSet == 2 || moveSet == 3 ? kOneHandWeight : 0);
    animator->SetLayerWeight(AnimLayer::Anim_BothHands, moveSet == 4 || moveSet == 5 ? 1 : 0);
    PlayHoldPose();
  }

  // A factor of 0 gives the blend numbers a target of 0, so the legs ease to a stop even while the
  // thumb is still pushed.
  const float steering = joystick->isMove && !IsRolling() ? 1 : 0;
  if (currentViewState == ViewState::Overall) {
    BlendTowards(*animator, "speed", joystick->dis * steering);
    return;
  }
  BlendTowards(*animator, "moveX", joystick->axisX.axisValue * steering);
  BlendTowards(*animator, "moveY", joystick->axisY.axisValue * steering);
  // A shot's lock must not freeze the aim; every other lock holds the body as it stands.
  const bool isHeld = IsDead() || IsRolling() || (isWaitAnimFinish && currentState != PlayerState::Atk);
  // Only the camera's turn about the vertical is taken over; its tilt is dropped so that the body
  // stays upright.
  if (!isHeld) GetNode().SetEuler({0, cameraContrlos->CameraPivot->Euler().y, 0});
}

void PlayerCtrl::SetJoystickEnable(bool enable) {
  joystick->SetEnabled(enable);
  if (!enable) SwitchState(PlayerState::Idle);
  // Enabling the stick does not let a dead player walk; PlayerResurgence sets the flag again when
  // he revives.
  joystick->isMove = enable && !IsDead();
}

void PlayerCtrl::SetPlayerPosition(engine::Vec3 position, engine::Vec3 angles) {
  GetNode().SetPosition(position);
  GetNode().SetEuler(angles);
}

bool PlayerCtrl::IsRolling() const { return joystick->isRoll; }

// Sitting on a mount is not busy in itself, but steering it is, since the stick is then pushed.
// Walking and running count as acting.
bool PlayerCtrl::IsBusy() const {
  const bool acts = currentState != PlayerState::Idle && currentState != PlayerState::Ride;
  return acts || joystick->dis > 0 || IsRolling();
}

void PlayerCtrl::Roll() {
  if (IsRiding() || IsDead()) return;
  if (rollValue < kRollNeeds) {
    UI().ShowToast("当前体力不足，无法进行翻滚", true);
    return;
  }
  if (IsRolling()) return;

  Sound().PlaySound("roll", kRollVolume);
  // The value may fall below zero: a roll begun at 10 leaves -20, and it takes three calls of
  // RegainStamina to reach 10 and allow the next one.
  rollValue -= kRollCost;
  ShowStamina();
  animator->SetLayerWeight(AnimLayer::Anim_AllBody, 1);
  animator->SetLayerWeight(AnimLayer::Anim_UpperBody, 0);
  // The last roll may still be getting up.
  animator->Restart(kRollState, AnimLayer::Anim_AllBody);
  isWaitAnimFinish = true;
  // While this is set SetHp returns early, so a roll avoids blows, and healing through SetHp is
  // dropped as well.
  joystick->isRoll = true;
}

// Reads the flag instead of setting true, so a call that comes after RollOver does not start a
// push.
void PlayerCtrl::AddRollFoce() { startRoll = IsRolling(); }

void PlayerCtrl::RollOver() {
  startRoll = false;
  joystick->isRoll = false;
}

void PlayerCtrl::RegainStamina() {
  if (rollValue >= kFullStamina) return;
  rollValue += kStaminaPerSecond;
  ShowStamina();
}

void PlayerCtrl::ShowStamina() const {
  // The cast keeps the division from being a whole-number one, and the clamp shows stamina below
  // zero as an empty ring.
  const float share = engine::Clamp01(static_cast<float>(rollValue) / kFullStamina);
  GameScene::instance->gamePanel->rollValueImg->fillAmount = share * GamePanel::kRingSpan;
}

void PlayerCtrl::PlayRunSound() {
  if (!IsRiding()) Sound().PlaySound(SoundName::run, kStepVolume);
}

void PlayerCtrl::OnPlaceFeet(engine::Animator& posed) {
  if (!IsRiding() || !currentMount) return;
  const auto place = [&](engine::Foot foot, int child, engine::Vec3 position, engine::Vec3 angles) {
    engine::Node& target = GetNode().Child(child);
    // The mount's foot poses are relative to the player, so they are first set on a child node.
    // Its world position and rotation, read afterwards, are what the animator is given.
    target.SetLocal({position, engine::FromEuler(angles)});
    posed.PlaceFoot(foot, target.Position(), target.Rotation());
  };
  place(engine::Foot::Left, kLeftFootChild, currentMount->lPos, currentMount->lRot);
  place(engine::Foot::Right, kRightFootChild, currentMount->rPos, currentMount->rRot);
}

}  // namespace game
