/*
 * Binds the column names of the configuration tables to the members of the row structs, one
 * Describe for each struct. A Describe only fills the field list it is handed and touches no
 * shared state, so the order in which they are called does not matter here. The item tables take
 * their common columns through Extends and then add their own. The compiler checks the member
 * pointers but not the quoted names, so a name has to be changed together with the table data.
 */
#include "framework/config/table_rows.h"

namespace game {

void KnapsackJsonData::Describe(engine::Fields<KnapsackJsonData>& fields) {
  fields.Add("name", &KnapsackJsonData::name)
      .Add("row", &KnapsackJsonData::row)
      .Add("maxRow", &KnapsackJsonData::maxRow)
      .Add("line", &KnapsackJsonData::line);
}

// A column added here reaches all five item tables through their Extends call. GetPropData chooses
// the table from the digits of propID, not from propType, so an item has to be listed in the table
// that its ID points to.
void ItemJsonData::Describe(engine::Fields<ItemJsonData>& fields) {
  fields.Add("propType", &ItemJsonData::propType)
      .Add("propID", &ItemJsonData::propID)
      .Add("name", &ItemJsonData::name)
      .Add("message", &ItemJsonData::message)
      .Add("skin", &ItemJsonData::skin)
      .Add("maxCount", &ItemJsonData::maxCount)
      .Add("getText", &ItemJsonData::getText)
      .Add("sPrice", &ItemJsonData::sPrice);
}

// The price added here is a different column from the shared sPrice, and a row may carry both.
void MaterialJsonData::Describe(engine::Fields<MaterialJsonData>& fields) {
  fields.Extends<ItemJsonData>().Add("price", &MaterialJsonData::price);
}

void ConsumablesJsonData::Describe(engine::Fields<ConsumablesJsonData>& fields) {
  fields.Extends<ItemJsonData>()
      .Add("price", &ConsumablesJsonData::price)
      .Add("hpValue", &ConsumablesJsonData::hpValue)
      .Add("mp", &ConsumablesJsonData::mp)
      .Add("foodFullValue", &ConsumablesJsonData::foodFullValue)
      .Add("moistureValue", &ConsumablesJsonData::moistureValue);
}

// hpValue is durability here, while the consumables use the same column name for a separate member
// of their own. The figures are whole numbers, as their members are int.
void WeaponJsonData::Describe(engine::Fields<WeaponJsonData>& fields) {
  fields.Extends<ItemJsonData>()
      .Add("rarity", &WeaponJsonData::rarity)
      .Add("atkValue", &WeaponJsonData::atkValue)
      .Add("atkDis", &WeaponJsonData::atkDis)
      .Add("atkCD", &WeaponJsonData::atkCD)
      .Add("hpValue", &WeaponJsonData::hpValue)
      .Add("atkSpeed", &WeaponJsonData::atkSpeed)
      .Add("animMoveID", &WeaponJsonData::animMoveID)
      .Add("animAtkID", &WeaponJsonData::animAtkID)
      .Add("sound", &WeaponJsonData::sound)
      .Add("weaponDisType", &WeaponJsonData::weaponDisType);
}

void EquipmentJsonData::Describe(engine::Fields<EquipmentJsonData>& fields) {
  fields.Extends<ItemJsonData>()
      .Add("rarity", &EquipmentJsonData::rarity)
      .Add("equipmentType", &EquipmentJsonData::equipmentType)
      .Add("defense", &EquipmentJsonData::defense)
      .Add("moveSpeed", &EquipmentJsonData::moveSpeed)
      .Add("hpValue", &EquipmentJsonData::hpValue);
}

// openPanel is text, and stays empty for a building whose row leaves it out.
void BuildingJsonData::Describe(engine::Fields<BuildingJsonData>& fields) {
  fields.Extends<ItemJsonData>().Add("lv", &BuildingJsonData::lv).Add("openPanel", &BuildingJsonData::openPanel);
}

// propArr and countArr are read side by side, so they need the same length and order: propArr {A,
// B} with countArr {2, 5} means 2 of A and 5 of B.
void MakeData::Describe(engine::Fields<MakeData>& fields) {
  fields.Add("name", &MakeData::name)
      .Add("makePropID", &MakeData::makePropID)
      .Add("propArr", &MakeData::propArr)
      .Add("countArr", &MakeData::countArr)
      .Add("makeCount", &MakeData::makeCount)
      .Add("makePos", &MakeData::makePos)
      .Add("makeTime", &MakeData::makeTime);
}

// getTool is a list of its own, while propArr and countArr pair up by index as the drops.
void MapAssetsGoData::Describe(engine::Fields<MapAssetsGoData>& fields) {
  fields.Add("id", &MapAssetsGoData::id)
      .Add("name", &MapAssetsGoData::name)
      .Add("prop", &MapAssetsGoData::prop)
      .Add("hp", &MapAssetsGoData::hp)
      .Add("resetTime", &MapAssetsGoData::resetTime)
      .Add("getTool", &MapAssetsGoData::getTool)
      .Add("propArr", &MapAssetsGoData::propArr)
      .Add("countArr", &MapAssetsGoData::countArr);
}

// Only walkSpeed is a float among the figures; runSpeed and the distances are int and cannot hold
// a fraction. propArr and countArr pair up by index, and CreateZooAssetsKnapsack adds no loot at
// all when the two lists it gets differ in length.
void MapAssetsZooData::Describe(engine::Fields<MapAssetsZooData>& fields) {
  fields.Add("id", &MapAssetsZooData::id)
      .Add("name", &MapAssetsZooData::name)
      .Add("prop", &MapAssetsZooData::prop)
      .Add("isRiding", &MapAssetsZooData::isRiding)
      .Add("atkType", &MapAssetsZooData::atkType)
      .Add("lv", &MapAssetsZooData::lv)
      .Add("tamePoint", &MapAssetsZooData::tamePoint)
      .Add("hp", &MapAssetsZooData::hp)
      .Add("resetTime", &MapAssetsZooData::resetTime)
      .Add("propArr", &MapAssetsZooData::propArr)
      .Add("countArr", &MapAssetsZooData::countArr)
      .Add("territorialLimits", &MapAssetsZooData::territorialLimits)
      .Add("safeDistance", &MapAssetsZooData::safeDistance)
      .Add("atkValue", &MapAssetsZooData::atkValue)
      .Add("atkDis", &MapAssetsZooData::atkDis)
      .Add("walkSpeed", &MapAssetsZooData::walkSpeed)
      .Add("runSpeed", &MapAssetsZooData::runSpeed)
      .Add("liveFoods", &MapAssetsZooData::liveFoods)
      .Add("message", &MapAssetsZooData::message)
      .Add("skin", &MapAssetsZooData::skin)
      .Add("sound_atk", &MapAssetsZooData::sound_atk)
      .Add("sound_bellow", &MapAssetsZooData::sound_bellow)
      .Add("sound_die", &MapAssetsZooData::sound_die)
      .Add("sound_walk", &MapAssetsZooData::sound_walk)
      .Add("sound_skill", &MapAssetsZooData::sound_skill);
}

// This row does not extend the item columns, so its price is independent of the price in the
// item's own table.
void ShopDataJsonData::Describe(engine::Fields<ShopDataJsonData>& fields) {
  fields.Add("propID", &ShopDataJsonData::propID)
      .Add("count", &ShopDataJsonData::count)
      .Add("price", &ShopDataJsonData::price);
}

// missionPropID and propGetType belong together, since SavePlayerPropData keeps its totals by item
// and by the way it was obtained. awardPropArr and awardCountArr pair up by index.
void MissionData::Describe(engine::Fields<MissionData>& fields) {
  fields.Add("id", &MissionData::id)
      .Add("missionPropID", &MissionData::missionPropID)
      .Add("count", &MissionData::count)
      .Add("awardPropArr", &MissionData::awardPropArr)
      .Add("awardCountArr", &MissionData::awardCountArr)
      .Add("propGetType", &MissionData::propGetType)
      .Add("title", &MissionData::title)
      .Add("message", &MissionData::message)
      .Add("dialog", &MissionData::dialog)
      .Add("startDialog", &MissionData::startDialog);
}

// The materials column is propIDArr here, not propArr as in the recipes; it still pairs with
// countArr by index.
void BuildUpgradeData::Describe(engine::Fields<BuildUpgradeData>& fields) {
  fields.Add("propID", &BuildUpgradeData::propID)
      .Add("lv", &BuildUpgradeData::lv)
      .Add("propIDArr", &BuildUpgradeData::propIDArr)
      .Add("countArr", &BuildUpgradeData::countArr)
      .Add("makeTime", &BuildUpgradeData::makeTime)
      .Add("name", &BuildUpgradeData::name)
      .Add("pos", &BuildUpgradeData::pos);
}

void LotteryData::Describe(engine::Fields<LotteryData>& fields) {
  fields.Add("propID", &LotteryData::propID).Add("probability", &LotteryData::probability);
}

// maxCount is a member of this struct, not the one from the item columns, and goes with minCount.
void MainBoxDataConfigs::Describe(engine::Fields<MainBoxDataConfigs>& fields) {
  fields.Add("propID", &MainBoxDataConfigs::propID)
      .Add("probability", &MainBoxDataConfigs::probability)
      .Add("minCount", &MainBoxDataConfigs::minCount)
      .Add("maxCount", &MainBoxDataConfigs::maxCount);
}

// The price columns are double except goldPrice, which is a whole number.
void PayDataConfigs::Describe(engine::Fields<PayDataConfigs>& fields) {
  fields.Add("id", &PayDataConfigs::id)
      .Add("name", &PayDataConfigs::name)
      .Add("rawPrice", &PayDataConfigs::rawPrice)
      .Add("price", &PayDataConfigs::price)
      .Add("disCounts", &PayDataConfigs::disCounts)
      .Add("propIDArr", &PayDataConfigs::propIDArr)
      .Add("countArr", &PayDataConfigs::countArr)
      .Add("unitPrice", &PayDataConfigs::unitPrice)
      .Add("goldPrice", &PayDataConfigs::goldPrice)
      .Add("message", &PayDataConfigs::message);
}

}  // namespace game
