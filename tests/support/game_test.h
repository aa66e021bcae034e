#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/panels/toast.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/player.h"

namespace game {

/// The real game, started straight on the island from a small save.
class GameTest : public testing::Test {
 protected:
  using enum PropID;
  using Node = engine::Node;
  using Vec3 = engine::Vec3;

  /// The tutorial is over, no mission is on offer, and purse and pocket are empty.
  static constexpr std::string_view kAfterTutorial =
      R"({"gold":0,"guideStep":13,"everyDayMissionList":[2],"achievementMissionList":[0]})";

  explicit GameTest(std::string_view save = kAfterTutorial, int strategy = 0) : player(OptionsWith(save, strategy)) {}

  static int Count(PropID id, const KnapsackData& container = Pocket()) {
    return KnapsackManager::GetPropCount(container, id);
  }
  /// Overwrites a slot with a new item.
  static ItemGridData& Put(int slot, PropID id, int count = 1, KnapsackData& container = Pocket()) {
    return *container.Slot(slot) = ItemGridData(id, count, slot, KnapsackManager::GetPropData(id)->hp, slot);
  }
  /// Fills the pocket's empty slots, but for the first `slotsLeft` of them.
  static void FillPocket(int slotsLeft = 0) {
    for (int i = 0; i < Pocket().SlotCount(); ++i) {
      if (Pocket().Slot(i)->IsEmpty() && --slotsLeft < 0) Put(i, W_Wood_Spear);
    }
  }

  std::filesystem::path SaveFile() const { return folder.Path() / "json_saveModuleData.json"; }
  /// The records as a game that was killed now would find them.
  SaveModuleData SavedProgress() const { return ReadRecord<SaveModuleData>(SaveFile()); }
  SaveSystemData SavedSettings() const {
    return ReadRecord<SaveSystemData>(folder.Path() / "json_saveSystemData.json");
  }

  void Restart(std::chrono::seconds pause = {}) {
    player.Restart(pause);
    player.Wait(0.2);
  }

  /// Clicks without a frame passing, as a second finger can.
  void Click(std::string_view path) { player.Find(path)->Require<engine::ui::Button>().onClick(); }
  std::string Label(std::string_view path) const { return player.Find(path)->Require<engine::ui::Text>().GetText(); }
  /// Those on the screen, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const Toast* toast : UI().Canvas().GetAllInChildren<Toast>()) {
      texts.push_back(toast->GetNode().Require<engine::ui::Text>("Text").GetText());
    }
    return texts;
  }

  engine::TemporaryFolder folder;
  playtest::Player player;

 private:
  template <class Record>
  static Record ReadRecord(const std::filesystem::path& file) {
    return engine::Read<Record>(engine::ParseJson(engine::ReadFile(file).value(), file.filename().string()));
  }

  playtest::Options OptionsWith(std::string_view save, int strategy) const {
    EXPECT_FALSE(engine::ReplaceFile(SaveFile(), save));
    playtest::Options options;
    options.dataFolder = folder.Path();
    options.strategy = strategy;
    options.scene = "GameScene";
    return options;
  }
};

}  // namespace game
