#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/player.h"
#include "progression/missions/mission_manager.h"

namespace game {

/// The game on the island with an empty purse and pocket, at one step of the tutorial or past it.
/// Videos wait for the Java side's answer.
class ProgressionTest : public testing::Test {
 protected:
  using enum PropID;
  using Items = std::vector<PropTable>;

  static constexpr int kPastTutorial = 13;

  explicit ProgressionTest(int step = kPastTutorial) : player(OptionsAt(step)) { SendStoryAway(); }

  void SendStoryAway() {
    player.Wait(3);
    while (player.IsActive("DialogPanel")) player.Tap("DialogPanel"), player.Wait(0.4);
  }

  static int Count(PropID id) { return KnapsackManager::GetPropCount(Pocket(), id); }
  static Items ItemsIn(const KnapsackData& container) {
    Items items;
    for (const auto& slot : container.propDataList) {
      if (!slot->IsEmpty()) items.push_back({slot->propID, slot->count});
    }
    return items;
  }
  static void FillPocket(int slotsLeft = 0) {
    for (int i = slotsLeft; i < Pocket().SlotCount(); ++i) *Pocket().Slot(i) = ItemGridData(W_Wood_Spear, 1, i, 1, i);
  }
  /// Counts what the mission asks for as obtained.
  static void Reach(const MissionData& mission) {
    Inventory().SavePlayerPropData(mission.missionPropID, mission.count, mission.propGetType);
  }
  static int GoldOf(const MissionData& mission) { return mission.awardCountArr.front(); }

  /// The records as a game that was killed now would find them.
  SaveModuleData SavedProgress() const { return Saved<SaveModuleData>("json_saveModuleData.json"); }
  SaveSystemData SavedSettings() const { return Saved<SaveSystemData>("json_saveSystemData.json"); }
  Items SavedMail() const {
    return ItemsIn(*KnapsackManager::FindKnapsackByName(SavedProgress().saveKnapsackDataList, "邮箱"));
  }

  /// Clicks without a frame passing, as a second finger can.
  void Click(std::string_view path) { player.Find(path)->Require<engine::ui::Button>().onClick(); }
  std::string Label(std::string_view path) const { return player.Find(path)->Require<engine::ui::Text>().GetText(); }
  void Answer(std::string message) {
    player.Host().Post({"ADManager", std::move(message), std::nullopt});
    player.Step();
  }
  void CompleteVideo() { Answer("onVideoComplete"); }

  engine::TemporaryFolder folder;
  playtest::Player player;

 private:
  template <class Record>
  Record Saved(const char* file) const {
    return engine::Read<Record>(engine::ParseJson(engine::ReadFile(folder.Path() / file).value(), file));
  }

  playtest::Options OptionsAt(int step) const {
    SaveModuleData save;
    save.gold = 0;
    save.guideStep = step;
    save.everyDayMissionList.assign(step, RewardState::kClaimed);
    EXPECT_FALSE(engine::ReplaceFile(folder.Path() / "json_saveModuleData.json", engine::ToJson(save)));
    playtest::Options options;
    options.dataFolder = folder.Path();
    options.strategy = 2;
    options.scene = "GameScene";
    return options;
  }
};

inline void PrintTo(const PropTable& item, std::ostream* out) { *out << PropName(item.propID) << " x" << item.count; }

}  // namespace game
