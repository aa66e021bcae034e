/*
 * Moves missions through open, waiting and claimed in the saved progress record, where two state
 * lists are indexed by mission id. A gain of an item turns an open mission whose count is reached
 * into a waiting one; a claim turns it into a claimed one. Main missions also pass through a short
 * list of current ids, which is refilled from the table after each claim.
 */
#include "progression/missions/mission_manager.h"

#include <algorithm>

#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "progression/tutorial/guidance_mananger.h"

namespace game {

namespace {

constexpr std::size_t kCurrentDuringTutorial = 1;
constexpr std::size_t kCurrentAfterTutorial = 3;

// `state` refers into the progress record. Only an open mission passes, so further gains of the
// same item neither change it nor save again.
void MarkIfDone(const MissionData& mission, int& state, PropID gained) {
  if (mission.missionPropID != gained || state != RewardState::kOpen || !MissionManager::IsReached(mission)) return;
  state = RewardState::kWaiting;
  SaveProgress();
}

void Retire(int id) {
  Progress().everyDayMissionList.at(id) = RewardState::kClaimed;
  MissionManager::instance->RemoveMissionID(id);
}

}  // namespace

void MissionManager::OnCreate() {
  if (!instance) instance = this;
}

void MissionManager::InitMissionData() {
  // Only lengthens: five states against a table of eight gain three open ones, and the five keep
  // their values. It runs before AddMissionID, whose `at` throws for an id without a state.
  const auto pad = [](std::vector<int>& states, const std::vector<MissionData>& table) {
    if (states.size() < table.size()) states.resize(table.size(), RewardState::kOpen);
  };
  pad(Progress().everyDayMissionList, PropData::missionData);
  pad(Progress().achievementMissionList, PropData::achievementData);
  AddMissionID();
}

void MissionManager::AddMissionID() {
  SaveModuleData& progress = Progress();
  std::vector<int>& current = progress.currentMissionList;
  // While the last step itself is running, the limit is still one.
  const auto limit = progress.guideStep > GuidanceMananger::kLastStep ? kCurrentAfterTutorial : kCurrentDuringTutorial;
  for (const MissionData& mission : PropData::missionData) {
    if (current.size() >= limit) return;
    const bool isOpen = progress.everyDayMissionList.at(mission.id) == RewardState::kOpen;
    // A current mission stays open until it is done, so the list is searched too, or it would be
    // added twice. With 4, 5, 6 current, claiming 5 leaves 4, 6, and the next open row, say 7,
    // goes to the end.
    if (isOpen && std::ranges::count(current, mission.id) == 0) current.push_back(mission.id);
  }
}

void MissionManager::RemoveMissionID(int id) {
  std::vector<int>& current = Progress().currentMissionList;
  if (const auto found = std::ranges::find(current, id); found != current.end()) current.erase(found);
}

int MissionManager::IsContainDoneMission(const std::vector<int>& missionIntArr) {
  return static_cast<int>(std::ranges::count(missionIntArr, RewardState::kWaiting));
}

void MissionManager::DetectionMissionDoneState(const std::vector<MissionData>& missionDataArr, PropID getPropID) {
  SaveModuleData& progress = Progress();
  // The table is told by its address, so a copy of either one matches nothing and marks nothing.
  if (&missionDataArr == &PropData::achievementData) {
    for (const MissionData& mission : missionDataArr) {
      MarkIfDone(mission, progress.achievementMissionList.at(mission.id), getPropID);
    }
  } else if (&missionDataArr == &PropData::missionData) {
    for (const int id : progress.currentMissionList) {
      MarkIfDone(missionDataArr.at(id), progress.everyDayMissionList.at(id), getPropID);
    }
  }
}

int MissionManager::ProgressOf(const MissionData& mission) {
  // With a count of 5 and 7 obtained this gives 5, so IsReached holds exactly when the two are
  // equal.
  return std::min(KnapsackManager::GetPropTypeSumCount(mission.missionPropID, mission.propGetType), mission.count);
}

bool MissionManager::IsReached(const MissionData& mission) { return ProgressOf(mission) >= mission.count; }

void MissionManager::Claim(int id) {
  Retire(id);
  AddMissionID();
}

void MissionManager::ClaimFromHud(int id) {
  Retire(id);
  // The tutorial's step decides how many missions are current, so it moves first.
  if (GuidanceMananger::instance) GuidanceMananger::instance->OnMissionClaimed(id);
  AddMissionID();
}

}  // namespace game
