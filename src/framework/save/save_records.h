// The two saved records. Their fields are written in this order and under these names.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/inventory/knapsack_data.h"
#include "framework/items/prop_table.h"

namespace game {

struct BuildData;
struct MountSaveData;

enum class SaveType { SaveModuleData, SaveSystemData };

/// The state of a mission, an achievement or an entry of the creature book, as the progress record numbers it.
struct RewardState {
  static constexpr int kOpen = 0;
  static constexpr int kWaiting = 1;
  static constexpr int kClaimed = 2;
};

/// The progress record. No entry of its lists is null, and the three lists of states are at least as long as
/// their tables once a game has been started or continued.
struct SaveModuleData {
  static void Describe(engine::Fields<SaveModuleData>& fields);

  int gold = 1000;
  /// The slot of the weapon in hand.
  std::shared_ptr<ItemGridData> saveWeapon;
  int maxHpValue = 100;
  int maxFoodFullValue = 100;
  int maxMoistureValue = 100;
  int hpValue = 90;
  int foodFullValue = 100;
  int moistureValue = 100;
  int defentValue = 10;
  int moveValue = 10;
  int atkValue = 10;
  /// The last container id given out.
  int saveKnapsackSoleID = 0;
  /// Places in the animal pen.
  int mountListCount = 3;
  /// The tutorial's step.
  int guideStep = 0;
  /// Seconds since the last revival.
  int survivalTime = 0;
  KnapsackDataList saveKnapsackDataList;
  std::vector<std::shared_ptr<MountSaveData>> MountSaveDataList;
  std::vector<std::shared_ptr<BuildData>> buildData;
  /// The mounts that are out with the player.
  std::vector<std::shared_ptr<MountSaveData>> CurrentMounts;
  std::vector<PropTypeData> propTypeDataList;
  /// The ids of the main missions on offer.
  std::vector<int> currentMissionList;
  /// A `RewardState` for each main mission.
  std::vector<int> everyDayMissionList;
  /// A `RewardState` for each achievement.
  std::vector<int> achievementMissionList;
  std::array<bool, 6> croplandUnlockArr{};
  /// The buildings that stand from the start, each with its level as the count.
  std::vector<PropTable> nativeBuildList;
  /// A `RewardState` for each creature.
  std::vector<int> zooItemBookList;
};

/// The settings, and what is renewed daily. A new game leaves them alone.
struct SaveSystemData {
  static void Describe(engine::Fields<SaveSystemData>& fields);

  bool isPlayMusic = true;
  bool isPlaySound = true;
  bool isVibrate = true;
  bool isShowShadow = true;
  /// The next sign-in day, 0 to 6.
  int signinDay = 0;
  bool isSignin = false;
  /// The ISO date on which the sign-in last moved on.
  std::string lateDay;
  // The network clock's seconds, in decimal, at which each box's wait for a free draw began.
  std::string weaponMySteryBoxSecond;
  std::string equipmentMySteryBoxSecond;
  std::string lastTime;
  bool getfirstGiftBag = false;
  /// Which of the daily packs were earned today.
  std::array<bool, 4> payGiftBag{};
  /// The device's date at the last start of the game scene, as "yyyy:MM:dd".
  std::string lastEnterGameTime;
  bool isAlreadyTwoMinute = false;
};

}  // namespace game
