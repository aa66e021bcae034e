#include "playtest/hunter.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/dissolve.h"
#include "creatures/bosses/boss_ai.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "framework/save/data_manager.h"
#include "playtest/screens.h"
#include "world/camera/camera_controls.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/player/weapon_reach.h"
#include "world/scene/game_scene.h"

namespace playtest {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::EnemyAI;
using game::ThePlayer;

constexpr double kLongestHuntSeconds = 400;
constexpr int kBadlyHurt = 45;
/// Near enough for every gun, the flamethrower included.
constexpr float kShootingMetres = 6;
/// A flyer this near is within reach, however high it hovers over its own patch of ground.
constexpr float kBitingMetres = 3;
constexpr float kSteadyDegrees = 1.5F;
/// A little under what the camera turns, so that the aim closes in instead of swinging past.
constexpr float kShareOfTurn = 0.97F;
constexpr float kLongestDragPixels = 230;
constexpr float kFacingDegrees = 25;
constexpr int kMostDragsToLook = 20;
/// Blows that land nothing for this long are stopped by something in the way, such as a trunk in the line of fire.
constexpr double kFruitlessSeconds = 8;

/// The living and the fallen.
std::vector<EnemyAI*> CreaturesNamed(std::string_view name) {
  std::vector<EnemyAI*> found;
  if (!game::GameScene::instance) return found;
  for (const engine::Node* list : {game::GameScene::instance->enemyList, game::GameScene::instance->dieList}) {
    for (const engine::Node* body : list->Children()) {
      if (body->Name() == name) found.push_back(&body->Require<EnemyAI>());
    }
  }
  return found;
}

float GapTo(const EnemyAI* creature) {
  return creature->GetDistanceWithTarget(game::DisUnit::M, ThePlayer().GetNode(), true);
}

/// The yaw and pitch that turn one direction into another.
Vec2 TurnBetween(Vec3 from, Vec3 to) {
  const Vec3 a = engine::ToEuler(engine::LookRotation(from));
  const Vec3 b = engine::ToEuler(engine::LookRotation(to));
  return {engine::DeltaAngle(a.y, b.y), engine::DeltaAngle(b.x, a.x)};
}

bool IsIn(const EnemyAI& creature, std::string_view condition) {
  if (condition == "fainted") return creature.isDying;
  if (condition == "finished") return creature.IsFallen() && !creature.isDying;
  if (condition == "dizzy") return creature.anim->GetFlag("isDizzy");
  if (condition == "burning") return creature.isBorn;
  if (condition == "frozen") return creature.dissolve->IsFrozen();
  const auto state = engine::EnumFromName<game::AIState>(condition);
  if (!state) throw PlayError(fmt::format("a creature is never \"{}\"", condition));
  const auto* boss = dynamic_cast<const game::BossAI*>(&creature);
  return (boss ? boss->bossState : creature.AIState) == *state;
}

}  // namespace

bool IsAnyCreature(std::string_view name, std::string_view condition) {
  return std::ranges::any_of(CreaturesNamed(name), [&](const EnemyAI* creature) { return IsIn(*creature, condition); });
}

Hunter::Hunter(Player& player, std::string_view name) : player(player), name(name) {
  std::vector<EnemyAI*> living = CreaturesNamed(name);
  std::erase_if(living, [](const EnemyAI* creature) { return creature->IsFallen() || creature->hp < 0; });
  if (living.empty()) Fail("none is alive");
  prey = std::ranges::min(living, {}, GapTo);
}

Hunter::Hunter(Player& player, EnemyAI& creature) : player(player), name(creature.GetNode().Name()), prey(&creature) {}

void Hunter::Fail(std::string_view why) const { throw PlayError(fmt::format("cannot go after {}: {}", name, why)); }

float Hunter::Gap() const { return GapTo(prey); }

float Hunter::Reach() const {
  const game::PlayerCtrl& hero = ThePlayer();
  if (hero.IsRiding()) return hero.currentMount->mountAI->effectPosObj->LocalPosition().z + 1;
  if (game::IsGun(*hero.currentWeaponProp)) return kShootingMetres;
  return static_cast<float>(hero.currentWeaponProp->atkDis) / game::kCentimetresPerMetre * 0.9F;
}

void Hunter::Approach(float metres) {
  Screens(player).Dismiss();
  // A patrolling creature out of view is switched off, and would never notice him.
  for (int drag = 0; drag < kMostDragsToLook && std::abs(TurnToPrey().x) > kFacingDegrees; ++drag) {
    DragCamera({TurnToPrey().x, 0});
  }
  Screens screens(player);
  const auto isOver = [&] { return Gap() <= metres || ThePlayer().IsDead(); };
  do {
    screens.Dismiss();
    player.WalkTowards(prey->GetNode(), [&] { return isOver() || screens.IsInterrupted(); });
  } while (!isOver() && screens.IsInterrupted());
}

void Hunter::Hunt(int mostHits) {
  const double deadline = engine::GameTime() + kLongestHuntSeconds;
  const game::PlayerCtrl& hero = ThePlayer();
  double lastHit = engine::GameTime();
  for (int hits = 0, hp = prey->hp, detours = 0;; player.Step()) {
    // Only his own blows count: his followers' bites go on while something in the line of fire takes all of his.
    if (IsOwnBlow(std::exchange(hp, prey->hp) - prey->hp)) {
      ++hits;
      lastHit = engine::GameTime();
    }
    if (prey->IsFallen() || hits >= mostHits) return;
    if (hero.IsDead()) Fail(fmt::format("the player died, leaving it {} hit points", prey->hp));
    if (engine::GameTime() > deadline) Fail(fmt::format("it still has {} hit points", prey->hp));
    Screens(player).Dismiss();
    if (game::Progress().hpValue < kBadlyHurt && player.IsActive("GamePanel/consumable_bt")) {
      Screens(player).Tap("GamePanel/consumable_bt");
    }

    const bool isAiming = hero.currentViewState == game::ViewState::AtkHalf;
    const bool isBusy =
        hero.IsRiding() ? hero.currentMount->isAttack || hero.currentMount->isHurt : hero.isWaitAnimFinish;
    // A flyer is left to come down by itself, unless his gun is already raised.
    const bool isOverhead = !isAiming && prey->navMeshAgent->baseOffset > 2 &&
                            glm::distance(prey->GetNode().Position(), hero.GetNode().Position()) > kBitingMetres;
    if ((isAiming && !Aim()) || isBusy) continue;
    const float reach = isOverhead ? kShootingMetres : Reach();
    if (!isOverhead && engine::GameTime() - lastHit > kFruitlessSeconds) {
      player.StepAside(detours++);
      lastHit = engine::GameTime();
      continue;
    }
    const bool wasFar = Gap() > reach;
    if (wasFar) Approach(reach);
    // A body in the way may keep him a little short, where a blow can still land.
    if (!isOverhead && !prey->IsFallen() && (!wasFar || Gap() > reach)) {
      if (hero.IsRiding()) Face();
      Screens(player).Tap("GamePanel/atk_bt");
    }
  }
}

bool Hunter::IsOwnBlow(int lost) {
  const game::PlayerCtrl& hero = ThePlayer();
  const int blow = hero.IsRiding() ? hero.currentMount->mountAI->atkValue : hero.currentWeaponProp->atkValue;
  // A launcher's rocket, or the flames that a blow kindles, may take less than the weapon's own figure.
  return lost > 0 && lost >= blow / 2;
}

Vec2 Hunter::TurnToPrey() const {
  const engine::Ray sight = game::GameScene::instance->gamePanel->AimRay();
  const engine::Collider& body = *prey->AICollider;
  return TurnBetween(sight.direction, body.GetNode().ToWorld(body.Center()) - sight.origin);
}

bool Hunter::IsTargetWorthAShot() const {
  const EnemyAI* target = ThePlayer().targetObj;
  return target && (target == prey || (!target->IsFallen() && GapTo(target) < Gap()));
}

bool Hunter::Aim() {
  if (glm::length(TurnToPrey()) < kSteadyDegrees || IsTargetWorthAShot()) return true;
  DragCamera(TurnToPrey());
  return false;
}

void Hunter::DragCamera(Vec2 turn) {
  const Vec2 start = engine::ScreenSize() / 2.0F;
  const int finger = player.FreeFinger();
  // Far enough first for the touch to count as a drag, then to where it should end.
  const float pixelsPerDegree = kShareOfTurn / ThePlayer().cameraContrlos->DragDegreesPerPixel();
  const Vec2 end = start + glm::clamp(turn * pixelsPerDegree, -kLongestDragPixels, kLongestDragPixels);
  player.Touch(engine::TouchPhase::Began, finger, start);
  player.Touch(engine::TouchPhase::Moved, finger, end + Vec2(20, 0));
  player.Touch(engine::TouchPhase::Moved, finger, end);
  player.Touch(engine::TouchPhase::Ended, finger, end);
}

// A mount strikes straight ahead, and turns only by being steered.
void Hunter::Face() {
  const engine::Node& mount = ThePlayer().MovingBody();
  player.WalkTowards(prey->GetNode(), [&] {
    return engine::AngleBetween(mount.Forward(), engine::Flat(prey->GetNode().Position() - mount.Position())) <
           kFacingDegrees;
  });
}

}  // namespace playtest
