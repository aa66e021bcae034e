// The rows of the configuration tables. A member that a row leaves out is 0, false or empty.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/items/prop_id.h"
#include "framework/items/prop_table.h"

namespace game {

/// The size of one kind of container.
struct KnapsackJsonData {
  static void Describe(engine::Fields<KnapsackJsonData>& fields);

  std::string name;
  int row = 0;
  int maxRow = 0;
  /// Slots in a row.
  int line = 0;
};

/// What the rows of the five item tables share.
struct ItemJsonData {
  static void Describe(engine::Fields<ItemJsonData>& fields);

  PropType propType{};
  PropID propID{};
  std::string name;
  std::string message;
  std::string skin;
  int maxCount = 0;
  std::string getText;
  int sPrice = 0;
};

struct MaterialJsonData : ItemJsonData {
  static void Describe(engine::Fields<MaterialJsonData>& fields);

  int price = 0;
};

struct ConsumablesJsonData : ItemJsonData {
  static void Describe(engine::Fields<ConsumablesJsonData>& fields);

  int price = 0;
  int hpValue = 0;
  int mp = 0;
  int foodFullValue = 0;
  int moistureValue = 0;
};

struct WeaponJsonData : ItemJsonData {
  static void Describe(engine::Fields<WeaponJsonData>& fields);

  int rarity = 0;
  int atkValue = 0;
  int atkDis = 0;
  int atkCD = 0;
  /// Full durability.
  int hpValue = 0;
  int atkSpeed = 0;
  int animMoveID = 0;
  int animAtkID = 0;
  std::string sound;
  int weaponDisType = 0;
};

struct EquipmentJsonData : ItemJsonData {
  static void Describe(engine::Fields<EquipmentJsonData>& fields);

  int rarity = 0;
  EquipmentType equipmentType{};
  int defense = 0;
  int moveSpeed = 0;
  /// Full durability.
  int hpValue = 0;
};

struct BuildingJsonData : ItemJsonData {
  static void Describe(engine::Fields<BuildingJsonData>& fields);

  int lv = 0;
  std::string openPanel;
};

/// A recipe.
struct MakeData {
  static void Describe(engine::Fields<MakeData>& fields);

  std::string name;
  PropID makePropID{};
  std::vector<PropID> propArr;
  std::vector<int> countArr;
  int makeCount = 0;
  /// Where it is made; `B_Knapsack` means by hand.
  std::vector<PropID> makePos;
  int makeTime = 0;
};

/// A world object and its drops.
struct MapAssetsGoData {
  static void Describe(engine::Fields<MapAssetsGoData>& fields);

  int id = 0;
  std::string name;
  PropID prop{};
  int hp = 0;
  int resetTime = 0;
  std::vector<PropID> getTool;
  std::vector<PropID> propArr;
  std::vector<int> countArr;
};

/// A creature. Its place in the table is its place in the creature book.
struct MapAssetsZooData {
  static void Describe(engine::Fields<MapAssetsZooData>& fields);

  int id = 0;
  std::string name;
  PropID prop{};
  bool isRiding = false;
  /// 0 flees, 1 fights back, 2 attacks.
  int atkType = 0;
  int lv = 0;
  int tamePoint = 0;
  int hp = 0;
  int resetTime = 0;
  std::vector<PropID> propArr;
  std::vector<int> countArr;
  int territorialLimits = 0;
  int safeDistance = 0;
  int atkValue = 0;
  int atkDis = 0;
  float walkSpeed = 0;
  int runSpeed = 0;
  std::vector<PropID> liveFoods;
  std::string message;
  std::string skin;
  std::string sound_atk, sound_bellow, sound_die, sound_walk, sound_skill;
};

struct ShopDataJsonData {
  static void Describe(engine::Fields<ShopDataJsonData>& fields);

  PropID propID{};
  int count = 0;
  int price = 0;
};

/// A main mission or an achievement. Its id is its place in its table.
struct MissionData {
  static void Describe(engine::Fields<MissionData>& fields);

  int id = 0;
  PropID missionPropID{};
  int count = 0;
  std::vector<PropID> awardPropArr;
  std::vector<int> awardCountArr;
  PropGetType propGetType{};
  std::string title;
  std::string message;
  /// Said once it is claimed.
  std::vector<std::string> dialog;
  /// Said when it is offered.
  std::vector<std::string> startDialog;
};

/// One level of the animal pen.
struct BuildUpgradeData {
  static void Describe(engine::Fields<BuildUpgradeData>& fields);

  PropID propID{};
  int lv = 0;
  std::vector<PropID> propIDArr;
  std::vector<int> countArr;
  int makeTime = 0;
  std::string name;
  std::vector<int> pos;
};

/// A prize of the mystery box.
struct LotteryData {
  static void Describe(engine::Fields<LotteryData>& fields);

  PropID propID{};
  /// In percent.
  int probability = 0;
};

/// Something that a treasure chest may hold.
struct MainBoxDataConfigs {
  static void Describe(engine::Fields<MainBoxDataConfigs>& fields);

  PropID propID{};
  int probability = 0;
  int minCount = 0;
  int maxCount = 0;
};

/// A pack that is earned by watching videos.
struct PayDataConfigs {
  static void Describe(engine::Fields<PayDataConfigs>& fields);

  int id = 0;
  std::string name;
  double rawPrice = 0;
  double price = 0;
  double disCounts = 0;
  std::vector<PropID> propIDArr;
  std::vector<int> countArr;
  double unitPrice = 0;
  int goldPrice = 0;
  std::string message;
};

}  // namespace game
