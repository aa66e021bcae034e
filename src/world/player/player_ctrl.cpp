// The player's start, frame and state machine.

#include "world/player/player_ctrl.h"

#include "adbridge/gateway/ad_manager.h"
#include "creatures/mounts/mount_ctrl.h"
#include "creatures/mounts/mount_manager.h"
#include "engine/anim/aim_solver.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "world/camera/camera_controls.h"
#include "world/player/move_joystick.h"
#include "world/player/weapon_ctrl.h"
#include "world/player/weapon_reach.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

constexpr float kFade = 0.1F;
constexpr float kDeathFade = 0.06F;
/// Attack, defence and speed of a player with nothing on.
constexpr int kBareValue = 10;
constexpr int kDebugKeyDamage = 20;

}  // namespace

// Binds fields and methods under string names. The listed methods are private and keep their exact
// spelling here, so renaming a member in C++ leaves the string it is looked up by unchanged.
void PlayerCtrl::Describe(engine::Fields<PlayerCtrl>& fields) {
  fields.Add("weaponParent", &PlayerCtrl::weaponParent)
      .Add("equipmentParent", &PlayerCtrl::equipmentParent)
      .Add("cameraContrlos", &PlayerCtrl::cameraContrlos)
      .Add("knapsasckCamera", &PlayerCtrl::knapsasckCamera)
      .Add("joystick", &PlayerCtrl::joystick)
      .Add("renewHoldGunTime", &PlayerCtrl::renewHoldGunTime)
      .Add("rollDis", &PlayerCtrl::rollDis);
  fields.Method("AddRollFoce", &PlayerCtrl::AddRollFoce)
      .Method("RollOver", &PlayerCtrl::RollOver)
      .Method("AtkTakeEvent", &PlayerCtrl::AtkTakeEvent)
      .Method("PickupTakeAnimEvent", &PlayerCtrl::PickupTakeAnimEvent)
      .Method("PlayRunSound", &PlayerCtrl::PlayRunSound);
}

// The fist is set here because the frame, state and contact code dereferences `currentWeaponProp`
// without a null check, and the saved weapon is put on only in `InitPlayerState`.
void PlayerCtrl::OnCreate() {
  animator = &GetNode().Require<engine::Animator>();
  weaponCtrl = &GetNode().Require<WeaponCtrl>();
  aimIK = &GetNode().Require<engine::AimSolver>();
  currentWeaponProp = std::make_shared<WeaponProp>(PropID::W_Fist);
}

void PlayerCtrl::OnFirstFrame() { InitPlayerState(); }

void PlayerCtrl::InitPlayerState() {
  const auto weapon = WeaponCtrl::MainWeaponOrFist();
  Progress().saveWeapon = weapon;
  EventListener::Dispatch(PathData::Event_UpdateGameCtrlMainButton);
  weaponCtrl->SwitchWeapon(weapon, true);
  weaponCtrl->UpdateEquipments();
  MountManager::Instance().InitMountList();
  joystick->isRoll = false;
  // Quitting is no way out of a death.
  if (Progress().hpValue <= 0) SetHp(-1, true);
}

// The lock stops only the steering by the stick. Blending, keys, the crosshair style and the push
// of a roll go on while a clip plays.
void PlayerCtrl::OnFrame() {
  if (IsDead()) {
    // Others switch the stick back on when they are done with it, without asking.
    joystick->isMove = false;
  } else if (!isWaitAnimFinish) {
    FollowThumb();
  }
  if (!IsRiding()) MoveAnimBlendTreeCtrl();
  ReadKeys();
  ChangeCentroidStyle();
  // Scaling by the frame time keeps the roll's length independent of the frame rate: at 7 metres
  // per second, a frame of 0.02 s moves him 0.14 m. The push follows his facing in that frame.
  if (startRoll && joystick->DrivenController()) {
    joystick->DrivenController()->Move(GetNode().Forward() * rollDis * engine::DeltaTime());
  }
  GameScene::instance->HideEnemy();
}

void PlayerCtrl::ReadKeys() {
  // Letters typed into a text field must not strike, roll or hurt him.
  if (engine::ui::TextField::IsAnyFocused()) return;
  const engine::Input& input = engine::GetInput();
  if (input.WasKeyPressed(engine::Key::J)) Atk();
  if (input.WasKeyPressed(engine::Key::H) && ADManager::_instance->isDebug) SetHp(-kDebugKeyDamage, true);
  if (input.WasKeyPressed(engine::Key::V)) Roll();
}

// Riding without a live mount handle falls back to the player's own node, so the reference is
// valid either way.
engine::Node& PlayerCtrl::MovingBody() const {
  return IsRiding() && currentMount ? currentMount->GetNode() : GetNode();
}

// The order matters: `ExitState` reads the old `currentState`, while the two calls after it read
// the new one. Going to the state he is already in is not filtered out, so it runs the exit and
// the entry again.
void PlayerCtrl::SwitchState(PlayerState state) {
  if (IsDead() || (isWaitAnimFinish && state != PlayerState::Die)) return;
  ExitState();
  currentState = state;
  EnterState();
  PlayStateAnim();
}

void PlayerCtrl::ExitState() {
  using enum PlayerState;
  // Gives the stick back before `EnterState` may take it again, so that going from a hit to a
  // gathering swing still ends with the stick held.
  if (currentState == Hit || currentState == Pickup || currentState == Atk) joystick->isMove = true;
  // Only a melee weapon is lowered here, and only when the stick is at rest; a gun stays up.
  if (currentState == Atk && !IsGun(*currentWeaponProp) && joystick->dis == 0 &&
      animator->LayerWeight(AnimLayer::Anim_UpperBody) > 0) {
    RelaxArms();
  }
}

void PlayerCtrl::EnterState() {
  if (currentState == PlayerState::Hit || currentState == PlayerState::Pickup) joystick->isMove = false;
  if (currentState == PlayerState::Atk) RaiseWeapon();
}

// Idle, death and the states under `default` return early and so leave the lock as it was. Death
// needs none, since `SwitchState` refuses everything once he is dead.
void PlayerCtrl::PlayStateAnim() {
  switch (currentState) {
    case PlayerState::Idle:
      PlayHoldPose();
      return;
    case PlayerState::Die:
      animator->SetLayerWeight(AnimLayer::Anim_UpperBody, 0);
      PlayWholeBody("Die", kDeathFade);
      return;
    case PlayerState::Atk:
      PlayAttackAnim();
      break;
    case PlayerState::Pickup:
      PlayGatherAnim();
      break;
    case PlayerState::Hit:
      PlayWholeBody("Hit", kFade);
      break;
    default:
      return;
  }
  // Only now, since starting a clip may leave another, whose hook clears the lock.
  isWaitAnimFinish = true;
}

// Move sets 2 and 3 pose the right hand alone, 4 and 5 both hands. Any other number starts no
// clip.
void PlayerCtrl::PlayHoldPose() {
  switch (currentWeaponProp->animMoveID) {
    case 2:
      return animator->CrossFade("Idle_02", kFade, AnimLayer::Anim_RHand);
    case 3:
      return animator->CrossFade("Idle_03", kFade, AnimLayer::Anim_RHand);
    case 4:
      return animator->CrossFade("Idle_04", kFade, AnimLayer::Anim_BothHands);
    case 5:
      return animator->CrossFade("Rpg_Idle01", kFade, AnimLayer::Anim_BothHands);
    default:
      return;
  }
}

// The layer's weight is raised first, since a clip on a layer of weight 0 would not show.
void PlayerCtrl::PlayWholeBody(std::string_view state, float fade) {
  animator->SetLayerWeight(AnimLayer::Anim_AllBody, 1);
  animator->CrossFade(state, fade, AnimLayer::Anim_AllBody);
}

void PlayerCtrl::OnLockingStateLeft(std::string_view state) {
  if (state == kRollState) RollOver();
  // A clip that ends on another layer has no say over the lock of a roll or a ride.
  if (!IsRolling() && !IsRiding()) isWaitAnimFinish = false;
}

void PlayerCtrl::RelaxArms() { animator->SetFlag("idle", true); }

// The old view is noted before it is overwritten, and the contact buttons come last: `ReachProp`
// and `ReachMount` test `currentViewState`, and would still hold the buttons back if it read
// `BulidingHalf` when he leaves that view.
void PlayerCtrl::SwitchView(ViewState view) {
  const bool wasBuilding = currentViewState == ViewState::BulidingHalf;
  currentViewState = view;
  const bool isFree = view == ViewState::Overall;
  animator->CrossFade(isFree ? "ActionkitTree_1" : "ActionkitTree_2", kFade, AnimLayer::Anim_Move);
  joystick->isRotate = isFree;
  if (isFree) RenewHoldGunCall();
  KeepContactButtonsForView(wasBuilding, view == ViewState::BulidingHalf);
}

void PlayerCtrl::SwitchWeapon(const std::shared_ptr<ItemGridData>& item, bool isSave) {
  weaponCtrl->SwitchWeapon(item, isSave);
  RelaxArms();
}

// Each value is rebuilt from the base of 10, so repeated calls do not add up: a weapon of 15 gives
// an attack of 25 every time. Call it after the weapon or armour has changed, as it reads what is
// worn now.
void PlayerCtrl::UpdatePlayerBodyStrengthProperty() {
  SaveModuleData& progress = Progress();
  progress.defentValue = kBareValue + weaponCtrl->GetEquipmentDefensValue();
  progress.moveValue = kBareValue + WeaponCtrl::SumOverArmour(&EquipmentProp::moveSpeed);
  progress.atkValue = kBareValue + currentWeaponProp->atkValue;
  SaveProgress();
}

}  // namespace game
