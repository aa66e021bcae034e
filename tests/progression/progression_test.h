#pragma once

#include <vector>

#include "framework/config/prop_data.h"
#include "progression/missions/mission_manager.h"
#include "support/game_test.h"

namespace game {

/// The game on the island with an empty purse and pocket, at one step of the tutorial or past it.
/// Videos wait for the Java side's answer.
class ProgressionTest : public GameTest {
 protected:
  using Items = std::vector<PropTable>;

  static constexpr int kPastTutorial = 13;

  explicit ProgressionTest(int step = kPastTutorial) : GameTest(SaveAt(step), kNormalAdverts) { SendStoryAway(); }

  void SendStoryAway() {
    player.Wait(3);
    while (player.IsActive("DialogPanel")) player.Tap("DialogPanel"), player.Wait(0.4);
  }

  static Items ItemsIn(const KnapsackData& container) {
    Items items;
    for (const auto& slot : container.propDataList) {
      if (!slot->IsEmpty()) items.push_back({slot->propID, slot->count});
    }
    return items;
  }
  /// Counts what the mission asks for as obtained.
  static void Reach(const MissionData& mission) {
    Inventory().SavePlayerPropData(mission.missionPropID, mission.count, mission.propGetType);
  }
  static int GoldOf(const MissionData& mission) { return mission.awardCountArr.front(); }

  Items SavedMail() const {
    return ItemsIn(*KnapsackManager::FindKnapsackByName(SavedProgress().saveKnapsackDataList, "邮箱"));
  }

  void Answer(std::string message) {
    player.Host().Post({"ADManager", std::move(message), std::nullopt});
    player.Step();
  }
  void CompleteVideo() { Answer("onVideoComplete"); }

 private:
  static constexpr int kNormalAdverts = 2;

  static std::string SaveAt(int step) {
    SaveModuleData save;
    save.gold = 0;
    save.guideStep = step;
    save.everyDayMissionList.assign(step, RewardState::kClaimed);
    return engine::ToJson(save);
  }
};

inline void PrintTo(const PropTable& item, std::ostream* out) { *out << PropName(item.propID) << " x" << item.count; }

}  // namespace game
