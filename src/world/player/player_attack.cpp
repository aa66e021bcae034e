// The attack button, the blow at the clip's hit frame, and the crosshair's target.

#include "crafting/building/build_mananger.h"
#include "creatures/bosses/boss_ai.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "engine/anim/aim_solver.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_name.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "world/camera/camera_controls.h"
#include "world/display/head_hp_panel.h"
#include "world/effects/effect_helpers.h"
#include "world/hud/game_panel.h"
#include "world/player/move_joystick.h"
#include "world/player/player_ctrl.h"
#include "world/player/weapon_ctrl.h"
#include "world/player/weapon_reach.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kFade = 0.1F;
// The last row of kAttackClips. Its weapons are raised without the aim solver.
constexpr int kRocketClipSet = 5;
/// Guns of this move set stay raised until the view or the weapon changes.
constexpr int kLongGunMoveSet = 5;
// Names the delayed call so that a later shot can cancel it; scheduling and cancelling must use
// the same name.
constexpr char kRenewHoldGunCall[] = "RenewHoldGunCall";

constexpr float kSweepHeight = 1.5F;
constexpr float kBossBloodSize = 10;
/// Keeps a bullet hole from flickering in the surface.
constexpr float kCraterLift = 0.01F;
/// A blow that meets nothing leaves an arc of air at about chest height, an arm's length ahead.
constexpr char kSwish[] = "Swish";
constexpr float kSwishHeight = 1.1F;
constexpr float kSwishReach = 0.7F;

/// The clips of each `animAtkID`, which take turns.
constexpr std::string_view kAttackClips[][2] = {
    {"Atk_01_A", "Atk_01_B"}, {"Atk_02_A", "Atk_02_B"}, {"Atk_03_A", "Atk_03_A"},
    {"Atk_04_A", "Atk_04_A"}, {"Atk_05_A", "Atk_05_B"}, {"Rpg_Atk_01", "Rpg_Atk_01"},
};

bool IsBoss(const EnemyAI& creature) { return dynamic_cast<const BossAI*>(&creature) != nullptr; }

// Null when the ray met nothing or something not tagged "Enemy".
EnemyAI* CreatureHitBy(const std::optional<engine::RayHit>& hit) {
  return hit && hit->collider->GetNode().Tag() == "Enemy" ? CreatureOf(hit->collider->GetNode()) : nullptr;
}

void MarkSurface(const engine::RayHit& hit) {
  if (hit.collider->GetNode().Name() == "Water") {
    Assets().GetEffect("Ripple", nullptr, hit.point).SetForward(hit.normal);
    return;
  }
  Assets().GetEffect("Crater", nullptr, hit.point + engine::kUp * kCraterLift).SetForward(-hit.normal);
  Assets().GetEffect("Dust", nullptr, hit.point).SetForward(hit.normal);
}

// Switching off first makes the effect start over even if it is still active from the last shot.
void Replay(Node& effect) {
  effect.SetActive(false);
  effect.SetActive(true);
}

// The first child of the weapon's model serves as the muzzle. A weapon without a model, or a model
// without children, gives null, which callers must test.
Node* MuzzleOf(const WeaponProp& weapon) {
  return weapon.node3D && weapon.node3D->ChildCount() > 0 ? &weapon.node3D->Child(0) : nullptr;
}

}  // namespace

// The cases go by precedence: riding hands the press to the mount, and carrying a building puts it
// down. A gun needs two presses from another view, the first to enter AtkHalf and the second to
// shoot; other weapons strike at once.
void PlayerCtrl::Atk() {
  if (IsDead()) return;
  if (IsRiding()) {
    currentMount->Attack();
  } else if (currentViewState == ViewState::BulidingHalf) {
    BuildMananger::instance->PutDownBuilding();
  } else if (!IsGun(*currentWeaponProp) || currentViewState == ViewState::AtkHalf) {
    SwitchState(PlayerState::Atk);
  } else {
    cameraContrlos->SwitchCameraView(ViewState::AtkHalf);
  }
}

void PlayerCtrl::RaiseWeapon() {
  const WeaponProp& weapon = *currentWeaponProp;
  if (Node* muzzle = MuzzleOf(weapon); muzzle && weapon.animAtkID != kRocketClipSet) {
    aimIK->aimNode = muzzle;
    aimIK->SetEnabled(true);
  }
  animator->SetFlag("idle", false);
  // Without this, the timer of an earlier shot would lower the weapon too soon after a new one.
  // Each shot starts the full renewHoldGunTime again.
  CancelCalls(kRenewHoldGunCall);
  if (IsGun(weapon) && weapon.animMoveID != kLongGunMoveSet) {
    CallLater(kRenewHoldGunCall, renewHoldGunTime, [this] { RenewHoldGunCall(); });
  }
  // The swing turns to a creature in reach from its start, not to the last blow's target wherever that is by now.
  if (StrikesInMelee(weapon)) weaponCtrl->GetOptionalEnamy(static_cast<float>(weapon.atkDis));
}

// Undoes what RaiseWeapon set up, once no shot has renewed the delay.
void PlayerCtrl::RenewHoldGunCall() {
  RelaxArms();
  aimIK->SetEnabled(false);
}

void PlayerCtrl::PlayAttackAnim() {
  // The six rows allow ids 0 to 5. Any other id is logged, and the clip chosen last is played
  // again.
  if (const int set = currentWeaponProp->animAtkID; set >= 0 && set < std::ssize(kAttackClips)) {
    // Only the row's first clip leads to its second: Atk_01_A is followed by Atk_01_B, and that by
    // Atk_01_A. After a change to another set the first clip comes up, and a row that names one
    // clip twice repeats it.
    atkFistType = kAttackClips[set][atkFistType == kAttackClips[set][0] ? 1 : 0];
  } else {
    engine::LogError("未知攻击状态：{}", engine::EnumName(currentState));
  }

  // Standing or walking with anything but a gun, he swings with his whole body and the stick is
  // held. At a `dis` of 0.4 he is rooted; at 0.5 only the upper body swings and the legs run on.
  const bool isRooted = joystick->dis < MoveJoystick::kRunDistance && !IsGun(*currentWeaponProp);
  animator->SetLayerWeight(AnimLayer::Anim_AllBody, isRooted ? 1 : 0);
  animator->SetLayerWeight(AnimLayer::Anim_UpperBody, isRooted ? 0 : 1);
  animator->CrossFade(atkFistType, kFade, isRooted ? AnimLayer::Anim_AllBody : AnimLayer::Anim_UpperBody);
  if (isRooted) {
    joystick->isMove = false;
  } else {
    animator->SetLayerWeight(AnimLayer::Anim_UpperBody_Gun, 0);
  }
}

void PlayerCtrl::AtkTakeEvent() {
  // The clip runs on unseen when a roll or a death has cut in on another layer.
  if (IsDead() || IsRolling()) return;
  // A weapon that breaks in mid-blow is replaced in the hand, but the blow is still its own.
  const auto weapon = currentWeaponProp;
  weaponCtrl->SpecialWeaponCheck();
  // Refreshes optionalEnemys at the moment of the hit, since creatures have moved since the swing
  // began. The branches below rely on this list. In the saddle the mount's reach counts instead of
  // the weapon's.
  weaponCtrl->GetOptionalEnamy(IsRiding() ? currentMount->mountAI->atkDis : static_cast<float>(weapon->atkDis));

  // Wears the weapon and restarts its flame, but deals no damage in this branch.
  if (weapon->propID == PropID::W_Flamethrower) {
    weaponCtrl->SetCurrentWeaponHp(weaponCtrl->HeldSlot(), -WeaponCtrl::kWear);
    Replay(*weaponCtrl->flamethrowerEffect);
    Sound().PlaySound(weapon->sound);
  } else if (!StrikesInMelee(*weapon)) {
    Sound().PlaySound(weapon->sound);
    if (Node* flash = MuzzleOf(*weapon)) Replay(*flash);
    GunRayMonitor();
  } else {
    Sound().PlaySound(SoundName::atk_fist);
    // The choice rests on the list alone: if creatures are listed but none can be struck, the
    // sweep is not tried and the swing counts as empty.
    if (optionalEnemys.empty() ? StrikeAround(*weapon) : StrikeListed(*weapon)) {
      NoteBlow();
    } else {
      ShowEmptySwing();
    }
  }
}

bool PlayerCtrl::StrikeListed(const WeaponProp& weapon) {
  // Taken before the loop, so that all the wear goes to the slot that the blow began with, even if
  // the weapon breaks partway.
  const auto slot = weaponCtrl->HeldSlot();
  bool struck = false;
  // A creature that falls takes itself off the list.
  for (EnemyAI* creature : std::vector(optionalEnemys)) {
    // Tested for each creature in turn, because an earlier hit in this loop may have changed what
    // can be struck.
    if (!creature || !creature->CanBeHit() ||
        glm::distance(creature->GetNode().Position(), GetNode().Position()) > MeleeMetres(weapon)) {
      continue;
    }
    engine::Log("攻击到动物：{}", creature->GetNode().Name());
    // Each creature struck costs one wear, so a blow that lands on three costs three. Both this
    // call and SetHp take a change, not a new value.
    weaponCtrl->SetCurrentWeaponHp(slot, -WeaponCtrl::kWear);
    creature->SetHp(-weapon.atkValue);
    struck = true;
  }
  return struck;
}

void PlayerCtrl::ShowEmptySwing() {
  const Node& body = GetNode();
  Assets()
      .GetEffect(kSwish, nullptr, body.Position() + engine::kUp * kSwishHeight + body.Forward() * kSwishReach)
      .SetForward(body.Forward());
}

/// Reaches a body whose middle is too far away to be listed, such as a boss's.
bool PlayerCtrl::StrikeAround(const WeaponProp& weapon) {
  // The sphere's middle is 1.5 m above the player's position, and its radius is the weapon's
  // reach. Only the first collider found is considered, so one sweep strikes at most one creature.
  const Vec3 position = GetNode().Position();
  const auto touched = engine::OverlapSphere(position + engine::kUp * kSweepHeight, MeleeMetres(weapon),
                                             engine::LayerMask::Of({"Enemy", "BossWeapon"}), engine::Triggers::Ignore);
  EnemyAI* creature = touched.empty() ? nullptr : CreatureOf(touched.front()->GetNode());
  if (!creature || !creature->CanBeHit()) return false;

  // atkDis is in centimetres: 150 puts the blood 1.5 m ahead and 1 m up.
  const Vec3 wound = position + engine::kUp + GetNode().Forward() * (weapon.atkDis / kCentimetresPerMetre);
  auto* blood = Assets().GetEffect(PathData::Blood, nullptr, wound).Get<engine::ParticleEmitter>();
  if (blood && IsBoss(*creature)) blood->startSize = kBossBloodSize;
  // Makes the creature the front of the list, which was empty, so that EaseCtrl turns the player
  // to it. It must precede SetHp: a creature that falls takes itself off the list, and one added
  // afterwards would stay on it.
  optionalEnemys.emplace_back(creature);
  creature->SetHp(-weapon.atkValue);
  return true;
}

// A shot either hurts a creature or marks the surface it met; the stun gun leaves no mark, and a
// miss does nothing.
void PlayerCtrl::GunRayMonitor() {
  const auto hit = weaponCtrl->CastShot();
  if (EnemyAI* creature = CreatureHitBy(hit)) {
    ShootCreature(*creature, hit->point);
  } else if (hit && currentWeaponProp->propID != PropID::W_Stun_Gun) {
    MarkSurface(*hit);
  }
}

void PlayerCtrl::ShootCreature(EnemyAI& creature, Vec3 point) {
  if (!creature.CanBeHit()) return;
  engine::Log("击中物体{}", creature.GetNode().Name());
  if (auto* boss = dynamic_cast<BossAI*>(&creature)) boss->SetEffect(point);
  creature.SetHp(-currentWeaponProp->atkValue);
  NoteBlow();
  creature.EnterDizzyState();
  // Asked again after the damage: if this shot made the creature impossible to hit, the crosshair
  // changes back at once.
  if (!creature.CanBeHit()) Hud().ChangeAimPoint(false);
  Assets().GetEffect(PathData::Blood, nullptr, point);
}

// Outside the AtkHalf view nothing counts as aimed at, so leaving that view drops the target.
void PlayerCtrl::ChangeCentroidStyle() {
  EnemyAI* aimedAt = currentViewState == ViewState::AtkHalf ? CreatureHitBy(weaponCtrl->CastShot()) : nullptr;
  // Dropping comes first and clears hasTarget, so when the aim passes from one creature straight
  // to another, the next line takes the new one in the same call.
  if (hasTarget && (!aimedAt || aimedAt != targetObj)) DropTarget();
  if (!hasTarget && aimedAt) TakeTarget(*aimedAt);
}

void PlayerCtrl::TakeTarget(EnemyAI& creature) {
  hasTarget = true;
  targetObj = &creature;
  EventListener::Dispatch(PathData::Event_ShowZooHpProgress, &creature);
  creature.hpPanel->UpdateHeadPanel(creature, false);
  // A creature that cannot be hit still shows its health, but leaves the crosshair unchanged.
  if (creature.CanBeHit()) Hud().ChangeAimPoint(true);
}

void PlayerCtrl::DropTarget() {
  // The creature may be gone by now. hasTarget is kept apart from the handle so that the progress
  // bar and the crosshair are still reset in that case.
  if (targetObj) targetObj->hpPanel->DeleyHide();
  hasTarget = false;
  targetObj = nullptr;
  EventListener::Dispatch(PathData::Event_HideZooHpProgress);
  Hud().ChangeAimPoint(false);
}

}  // namespace game
