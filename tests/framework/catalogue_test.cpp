/*
 * Checks that faulty table rows are reported by place and that item numbers lead to the right kind
 * of item. The first part feeds the reader a small JSON text; the second loads the game's own
 * tables with InitDataConfigs and then asks KnapsackManager for items by number.
 */
#include "framework/config/prop_data.h"
#include "framework/save/json_mangaer.h"
#include "framework/scene_fixtures.h"

namespace game {
namespace {

TEST(Tables, AnErrorNamesTheTableAndTheRow) {
  // Rows count from zero: row 0 is good, and row 1 fails because 1.5 is not a whole number.
  const engine::Value configs = engine::ParseJson(R"({"Shop":[{"count":1},{"count":1.5}]})", "configs.json");
  const auto errorOf = [&](std::string_view table) -> std::string {
    try {
      JsonMangaer::AnalysisJsonDataArray<ShopDataJsonData>(configs, table);
    } catch (const engine::DataError& error) {
      return error.what();
    }
    return "no error";
  };
  EXPECT_THAT(errorOf("Shop"), testing::HasSubstr("Shop, row 1"));
  EXPECT_THAT(errorOf("Packs"), testing::HasSubstr("Packs is missing"));
}

TEST(Catalogue, GivesEachIdTheClassOfItsFirstDigit) {
  PropData::InitDataConfigs();
  for (const int number : {0, -1001, 1999, 7001, 9001}) {
    EXPECT_FALSE(KnapsackManager::GetPropData(static_cast<PropID>(number))) << number;
  }
  for (const auto& [id, name] : engine::EnumEntries<PropID>()) {
    if (id == PropID::Null || id >= PropID::D_Coconut_Tree) continue;
    const auto prop = KnapsackManager::GetPropData(id);
    ASSERT_TRUE(prop) << name;
    // The thousands are the type: a number such as 3002 would have type 3.
    EXPECT_EQ(static_cast<int>(prop->propType), static_cast<int>(id) / 1000) << name;
  }

  const WeaponJsonData& fourth = PropData::weaponJsonData[3];
  const auto weapon = KnapsackManager::GetPropData<WeaponProp>(fourth.propID);
  EXPECT_EQ(weapon->weaponType, WeaponType::ROCK_PICKAXE);
  EXPECT_EQ(weapon->hp, fourth.hpValue);
  // Asking for an item as the wrong class gives an empty result, not an error.
  EXPECT_FALSE(KnapsackManager::GetPropData<EquipmentProp>(fourth.propID));
}

}  // namespace
}  // namespace game
