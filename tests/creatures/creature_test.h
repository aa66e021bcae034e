/*
 * Gives creature tests a quiet scene and short ways to place, spawn, tame and ride creatures and
 * to wait for what they do. The constructor clears the island and stores the player's position in
 * `yard`, from which later offsets are measured. Waiting helpers let the game run and return false
 * when the time is up, so a test has to check their result.
 */
#pragma once

#include "creatures/ai/enemy_ai.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "creatures/mounts/mount_manager.h"
#include "creatures/spawning/enemy_born.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "framework/assets/assets_manager.h"
#include "support/game_test.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

/// The player stands in the camp's flat yard, too sturdy to die, and the island's own spawners are switched off.
class CreatureTest : public GameTest {
 protected:
  static constexpr int kPlayerHp = 10000;

  CreatureTest() {
    player.Wait(0.5);
    GameScene::instance->enemyBornPointList->SetActive(false);
    // The list is emptied before its creatures are destroyed, so the loop runs over its own copy
    // and no destroyed creature stays listed.
    for (const auto& creature : std::exchange(GameScene::instance->bigMapEnemyList, {})) creature->DestroyNow();
    Progress().hpValue = Progress().maxHpValue = kPlayerHp;
    yard = PlayerPosition();
  }

  static Vec3 PlayerPosition() { return ThePlayer().GetNode().Position(); }
  static void PutPlayerAt(Vec3 position) { ThePlayer().SetPlayerPosition(position, engine::kZero); }
  static void Hold(PropID weapon) { ThePlayer().currentWeaponProp = KnapsackManager::GetPropData<WeaponProp>(weapon); }
  static int Kills(PropID kind) { return KnapsackManager::GetPropTypeSumCount(kind, PropGetType::Hunting); }

  /// A creature placed by hand, which the view rule leaves alone.
  template <class AI = EnemyAI>
  AI& Place(PropID kind, Vec3 offset) {
    const auto form = engine::Load<engine::Template>(fmt::format("Enemy/{}", PropName(kind)));
    return form->Instantiate(yard + offset, engine::kNoRotation, GameScene::instance->enemyList).Require<AI>();
  }

  EnemyBorn& MakeSpawner(PropID kind, int quota, Vec3 offset = engine::kZero) {
    // Doubled braces are fmt's way of writing a single one, so the YAML keeps its own braces round
    // the two filled-in values.
    const std::string yaml =
        fmt::format("{{extends: Creatures/Spawner, with: {{radius: 6, rows: [{{propID: {}, maxCount: {}}}]}}}}",
                    PropName(kind), quota);
    return engine::Template::FromYaml("spawner", yaml)
        ->Instantiate(yard + offset, engine::kNoRotation)
        .Require<EnemyBorn>();
  }

  /// One creature of a new spawner around the player, which comes back soon after it falls.
  EnemyAI& Spawn(PropID kind) {
    MakeSpawner(kind, 1);
    player.Wait(0.2);
    // The newest creature is the last in the list, and the wait above gives the spawner time to
    // add it.
    auto& creature = GameScene::instance->bigMapEnemyList.back()->Require<EnemyAI>();
    creature.resetTime = 5;
    // It may have appeared out of view.
    creature.GetNode().SetActive(true);
    return creature;
  }

  static MountAI& Tame(PropID kind) {
    MountManager::Instance().AddMount(kind, false);
    // The record of the mount just added is the last one.
    return BodyOf(*Progress().MountSaveDataList.back());
  }

  static MountAI& BodyOf(const MountSaveData& record) {
    const int slot = MountManager::Instance().GetClickMount(record.soleID);
    return GameScene::instance->mountPointList->Child(slot).Child(0).Require<MountAI>();
  }

  MountCtrl& Ride(MountAI& mount) {
    auto& riding = mount.GetNode().Require<MountCtrl>();
    mount.navMeshAgent->Warp(yard + engine::kRight);
    ThePlayer().currentMount = &riding;
    riding.InitRideState();
    return riding;
  }

  // `state` is a reference, so each check sees the creature's present state; a copy would never
  // change.
  bool Becomes(const AIState& state, AIState wanted, double seconds) {
    return player.WaitUntil([&] { return state == wanted; }, seconds);
  }

  bool PlayerIsHurtWithin(double seconds) {
    // The health is noted at the call, so only harm done after it counts.
    return player.WaitUntil([before = Progress().hpValue] { return Progress().hpValue < before; }, seconds);
  }

  Vec3 yard = engine::kZero;
};

}  // namespace game
