#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/items/prop_id.h"

namespace game {

struct MissionData;

/// Keeps the mission lists of the progress record. Main missions are taken in table order, one at a time during
/// the tutorial and three after it; achievements are all open from the start. Progress is never stored:
/// it is the running count of the mission's item, obtained in the mission's way.
class MissionManager : public engine::Component {
 public:
  void OnCreate() override;

  /// For a new game. Saves nothing.
  void InitMissionData();
  /// Tops up the current main missions. Saves nothing.
  void AddMissionID();
  void RemoveMissionID(int id);
  /// How many of the states are done but not claimed.
  static int IsContainDoneMission(const std::vector<int>& missionIntArr);
  /// Marks and saves the missions of one of the two tables that a gain of `getPropID` has completed.
  void DetectionMissionDoneState(const std::vector<MissionData>& missionDataArr, PropID getPropID);

  /// Capped at the mission's count.
  static int ProgressOf(const MissionData& mission);
  static bool IsReached(const MissionData& mission);

  /// Marks a main mission as claimed and tops up the current missions. Saves nothing.
  void Claim(int id);
  /// The same, and also moves the tutorial on.
  void ClaimFromHud(int id);

  static inline engine::Handle<MissionManager> instance;
};

}  // namespace game
