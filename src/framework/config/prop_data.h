#pragma once

#include <algorithm>
#include <vector>

#include "framework/config/table_rows.h"

namespace game {

struct MountSaveData;

/// The first row whose `key` member is `id`, or null: `FindRow(PropData::shopData, &ShopDataJsonData::propID, id)`.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& table, Key key, PropID id) {
  const auto found = std::ranges::find(table, id, key);
  return found == table.end() ? nullptr : &*found;
}

/// The configuration tables of "Data/configs". They are read once at start and only looked at from then on.
class PropData {
 public:
  /// Throws `engine::DataError`, naming the table and the row, for whatever cannot be read.
  static void InitDataConfigs();
  static void ReadTables(const engine::Value& configs);

  // Each gives the first row that matches, or null.
  static const MapAssetsZooData* GetMountData(const MountSaveData& mountSaveData);
  static const MapAssetsZooData* GetZooData(PropID propID);
  static const MapAssetsGoData* GetGoData(PropID propID);
  static const MainBoxDataConfigs* GetMainBoxData(PropID propID);
  static const MakeData* GetMakeData(PropID propID);

  /// One row for each `KnapsackType`, in its order.
  static inline std::vector<KnapsackJsonData> knapsackJsonData;
  static inline std::vector<MaterialJsonData> materialJsonData;
  static inline std::vector<ConsumablesJsonData> consumablesJsonData;
  static inline std::vector<WeaponJsonData> weaponJsonData;
  static inline std::vector<EquipmentJsonData> equipmentJsonData;
  static inline std::vector<BuildingJsonData> bulidingJsonData;
  static inline std::vector<PropTable> signinData;
  static inline std::vector<MakeData> makeData;
  static inline std::vector<MapAssetsGoData> mapAssetsGoData;
  static inline std::vector<MapAssetsZooData> mapAssetsZooData;
  static inline std::vector<ShopDataJsonData> shopData;
  static inline std::vector<MissionData> missionData;
  static inline std::vector<MissionData> achievementData;
  static inline std::vector<BuildUpgradeData> buildUpgradeData;
  static inline std::vector<LotteryData> lotteryWeaponData;
  static inline std::vector<LotteryData> lotteryEquipmentData;
  static inline std::vector<MainBoxDataConfigs> mainBoxDataConfigs;
  static inline std::vector<PayDataConfigs> payDataConfigs;
};

}  // namespace game
