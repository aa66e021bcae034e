#pragma once

#include "creatures/creature_test.h"
#include "world/camera/camera_controls.h"
#include "world/hud/game_panel.h"
#include "world/player/move_joystick.h"
#include "world/player/weapon_ctrl.h"

namespace game {

/// The player in the empty yard, facing north, with the camera behind him.
class WorldTest : public CreatureTest {
 protected:
  WorldTest() {
    player.WaitUntil([this] { return !player.WhyUntouchable("GamePanel/atk_bt"); }, 5);
  }

  static GameScene& Scene() { return *GameScene::instance; }
  static GamePanel& Hud() { return *Scene().gamePanel; }
  static CameraControls& Rig() { return *ThePlayer().cameraContrlos; }
  static int HpLost() { return kPlayerHp - Progress().hpValue; }

  static ItemGridData& Equip(PropID weapon) {
    ItemGridData& slot = Put(KnapsackManager::kMainWeaponSlot, weapon, 1, EquipmentColumn());
    ThePlayer().SwitchWeapon(EquipmentColumn().Slot(KnapsackManager::kMainWeaponSlot), true);
    return slot;
  }

  Node& Make(std::string_view yaml, Vec3 offset, Node* parent = nullptr) const {
    return engine::Template::FromYaml("node", yaml)->Instantiate(yard + offset, engine::kNoRotation, parent);
  }

  /// A creature that stands still and takes what comes.
  EnemyAI& Dummy(Vec3 offset, int hp = 1000) {
    EnemyAI& creature = Place(Z_CubsWolf, offset);
    player.Step();
    creature.SetEnabled(false);
    creature.hp = creature.maxHp = hp;
    return creature;
  }

  /// Presses a HUD button and waits until the clip that it starts is over.
  void Act(std::string_view button) {
    player.Tap(fmt::format("GamePanel/{}", button));
    ASSERT_TRUE(player.WaitUntil([] { return !ThePlayer().isWaitAnimFinish; }, 3));
    player.Wait(0.1);
  }

  /// Puts finger 0 on the stick and pulls it so far, in pixels.
  void PullStick(engine::Vec2 pull) {
    const engine::Vec2 rest = playtest::CenterOf(*player.Find("Joystick_img"));
    player.Touch(engine::TouchPhase::Began, 0, rest);
    player.Touch(engine::TouchPhase::Moved, 0, rest + pull);
    player.Step();
  }
  void ReleaseStick() { player.Touch(engine::TouchPhase::Ended, 0, playtest::CenterOf(*player.Find("Joystick"))); }

  Vec3 WayMadeIn(double seconds) {
    const Vec3 from = PlayerPosition();
    player.Wait(seconds);
    return engine::Flat(PlayerPosition() - from);
  }
};

}  // namespace game
