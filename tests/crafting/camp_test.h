#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "crafting/building/build_data.h"
#include "crafting/building/build_mananger.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/player.h"
#include "world/camera/camera_controls.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

/// The game at the camp, with the tutorial over, no mission on offer and an empty pocket.
class CampTest : public testing::Test {
 protected:
  using enum PropID;
  using Node = engine::Node;
  using Vec3 = engine::Vec3;

  /// Flat, free ground.
  static constexpr Vec3 kYard{238, 1, 262};

  explicit CampTest(int strategy = 0) : player(OptionsWithSave(strategy)) { player.Wait(0.2); }

  static BuildMananger& Builder() { return *BuildMananger::instance; }
  static int Count(PropID id, const KnapsackData& container = Pocket()) {
    return KnapsackManager::GetPropCount(container, id);
  }

  /// Overwrites a pocket slot.
  static void Put(int slot, PropID id, int count = 1) {
    *Pocket().Slot(slot) = ItemGridData(id, count, slot, KnapsackManager::GetPropData(id)->hp, slot);
  }
  static void FillPocket() {
    for (int i = 0; i < Pocket().SlotCount(); ++i) {
      if (Pocket().Slot(i)->IsEmpty()) Put(i, W_Wood_Spear);
    }
  }

  /// The progress record as it is on disk.
  SaveModuleData Saved() const {
    return engine::Read<SaveModuleData>(engine::ParseJson(engine::ReadFile(SaveFile()).value(), "save.json"));
  }

  void Restart() {
    player.Restart();
    player.Wait(0.2);
  }

  void OpenKnapsack() { player.Tap("GamePanel/knapsack_bt"); }
  void TapCell(std::string_view list, int index) { player.Tap(fmt::format("{}/#0/#{}", list, index)); }
  /// Clicks without a frame passing, as a second finger can.
  void Click(std::string_view path) { player.Find(path)->Require<engine::ui::Button>().onClick(); }
  bool IsLive(std::string_view path) const { return player.Find(path)->Require<engine::ui::Button>().interactable; }
  std::string Label(std::string_view path) const { return player.Find(path)->Require<engine::ui::Text>().GetText(); }

  /// Stands the player some metres south of a point, with the crosshair of the building view on it.
  void AimAt(Vec3 point) {
    ThePlayer().SetPlayerPosition({point.x, kYard.y, point.z - 5}, engine::kZero);
    CameraControls& camera = *ThePlayer().cameraContrlos;
    for (int i = 0; i < 4; ++i) {
      camera.GetNode().SetLocalPosition(camera.cameraStartPos);
      player.Step();
      // The camera hangs a little turned under the pivot, and the crosshair is the middle of its picture.
      const engine::Quat look = engine::LookRotation(point - camera.GetNode().Position());
      camera.CameraPivot->SetRotation(look * glm::inverse(camera.GetNode().LocalRotation()));
    }
    player.Wait(0.1);
  }

  /// Takes a building out of the first pocket slot, by way of the knapsack screen.
  void Carry(PropID building) {
    Put(0, building);
    OpenKnapsack();
    TapCell("pocketList", 0);
    player.Tap("use_bt");
  }
  /// Builds a facility and leaves it as the one in reach.
  BuildData& Place(PropID building, Vec3 point = kYard) {
    Carry(building);
    AimAt(point);
    player.Tap("put_bt");
    Builder().currentObj = &engine::RequireNode("Buildings").LastChild();
    return *Progress().buildData.at(Progress().buildData.size() - 1);
  }

  std::filesystem::path SaveFile() const { return folder.Path() / "json_saveModuleData.json"; }

  engine::TemporaryFolder folder;
  playtest::Player player;

 private:
  playtest::Options OptionsWithSave(int strategy) const {
    EXPECT_FALSE(engine::ReplaceFile(
        SaveFile(), R"({"gold":0,"guideStep":13,"everyDayMissionList":[2],"achievementMissionList":[0]})"));
    playtest::Options options;
    options.dataFolder = folder.Path();
    options.strategy = strategy;
    options.scene = "GameScene";
    return options;
  }
};

}  // namespace game
