/*
 * Fills the static tables of PropData from one JSON document and offers lookups by PropID.
 * InitDataConfigs reads and parses the text and ReadTables splits it into tables, so ReadTables
 * can also be given a document directly. The lookups find nothing until the tables have been read.
 */
#include "framework/config/prop_data.h"

#include <fmt/core.h>

#include "creatures/mounts/mount_save_data.h"
#include "engine/core/content.h"
#include "engine/core/json.h"
#include "framework/inventory/knapsack_data.h"
#include "framework/save/json_mangaer.h"

namespace game {

void PropData::InitDataConfigs() {
  ReadTables(engine::ParseJson(engine::content::ReadText("Data/configs", ".json"), "Data/configs.json"));
}

void PropData::ReadTables(const engine::Value& configs) {
  // The row type is deduced from the vector, so a table's declaration decides how its rows are
  // parsed. The assignment replaces earlier rows, which makes pointers from previous lookups
  // invalid.
  const auto read = [&]<class Row>(std::vector<Row>& table, std::string_view tabName) {
    table = JsonMangaer::AnalysisJsonDataArray<Row>(configs, tabName);
  };
  // A draw goes on until it keeps a row.
  const auto readPrizes = [&]<class Row>(std::vector<Row>& table, std::string_view tabName) {
    read(table, tabName);
    // An empty table fails as well, since none_of is true for it. Probabilities of -1 and -1 are
    // rejected; -1 and 0 pass.
    if (std::ranges::none_of(table, [](const Row& row) { return row.probability >= 0; })) {
      configs.Fail(fmt::format("{} needs a row whose probability is 0 or more", tabName));
    }
  };
  read(knapsackJsonData, "KnapsackDataConfigs");
  read(materialJsonData, "MaterialDataConfigs");
  read(consumablesJsonData, "ConsumablesDataConfigs");
  read(weaponJsonData, "WeaponDataConfigs");
  read(equipmentJsonData, "EquipmentDataConfigs");
  read(bulidingJsonData, "BuildingDataConfigs");
  read(signinData, "SigninDataConfigs");
  read(makeData, "MakeDataConfigs");
  read(mapAssetsGoData, "MapAssetsGoConfigs");
  read(mapAssetsZooData, "MapAssetsZooConfigs");
  read(shopData, "ShopDataConfigs");
  read(missionData, "MissionDataConfigs");
  read(achievementData, "AchievementDataConfigs");
  read(buildUpgradeData, "BuildUpgradeDataConfigs");
  readPrizes(lotteryWeaponData, "LotteryWeaponDataConfigs");
  readPrizes(lotteryEquipmentData, "LotteryEquipmentDataConfigs");
  readPrizes(mainBoxDataConfigs, "MainBoxDataConfigs");
  read(payDataConfigs, "PayDataConfigs");

  // The count is the value of Make plus one, so it covers every kind only while Make is the last.
  // If Make were 5, six rows would be needed; more rows are accepted.
  constexpr std::size_t kContainerKinds = static_cast<std::size_t>(KnapsackType::Make) + 1;
  if (knapsackJsonData.size() < kContainerKinds) {
    configs.Fail(fmt::format("KnapsackDataConfigs needs a row for each of the {} kinds of container", kContainerKinds));
  }
}

const MapAssetsZooData* PropData::GetMountData(const MountSaveData& mountSaveData) {
  // Only the kind matters here, so two saved mounts with the same propID share one row.
  return GetZooData(mountSaveData.propID);
}

const MapAssetsZooData* PropData::GetZooData(PropID propID) {
  return FindRow(mapAssetsZooData, &MapAssetsZooData::prop, propID);
}

const MapAssetsGoData* PropData::GetGoData(PropID propID) {
  return FindRow(mapAssetsGoData, &MapAssetsGoData::prop, propID);
}

const MainBoxDataConfigs* PropData::GetMainBoxData(PropID propID) {
  // A null result means that the table has no such row, so callers have to check before they read
  // it.
  return FindRow(mainBoxDataConfigs, &MainBoxDataConfigs::propID, propID);
}

const MakeData* PropData::GetMakeData(PropID propID) { return FindRow(makeData, &MakeData::makePropID, propID); }

}  // namespace game
