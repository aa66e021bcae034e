// Holds the configuration tables against each other and against the rest of the content.
#include <numeric>

#include "engine/audio/audio.h"
#include "engine/core/content_folders.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "framework/config/prop_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::Each;

// Looks through the five item tables in the order given and returns the first row with this id, or
// null if none has it. A null is no failure by itself: creatures and world objects have their rows
// in other tables, and each caller decides what null means.
const ItemJsonData* ItemRow(PropID id) {
  const ItemJsonData* found = nullptr;
  // The fold runs over the tables from left to right, and once a row is found the conditional
  // keeps it and skips the remaining lookups.
  const auto search = [&](const auto&... tables) {
    ((found = found ? found : FindRow(tables, &ItemJsonData::propID, id)), ...);
  };
  search(PropData::materialJsonData, PropData::consumablesJsonData, PropData::equipmentJsonData,
         PropData::weaponJsonData, PropData::bulidingJsonData);
  return found;
}

/// Names the row in every failure within its scope.
#define IN_ROW(table, name) SCOPED_TRACE(fmt::format("Data/configs.json, {}, {}", table, name))

// The two lists are parallel, one count for each id. Two empty lists pass, so a caller that needs
// at least one item must check that itself.
void ExpectItems(const std::vector<PropID>& ids, const std::vector<int>& counts) {
  EXPECT_EQ(ids.size(), counts.size());
  for (const PropID id : ids) EXPECT_TRUE(ItemRow(id)) << PropName(id) << " is no item";
  EXPECT_THAT(counts, Each(testing::Gt(0)));
}

void ExpectDocument(const std::string& path) {
  EXPECT_TRUE(engine::content::FindDocument(path)) << path << " is missing";
}

void ExpectSound(const std::string& name) {
  EXPECT_TRUE(engine::AudioClip::Find("Audio/" + name)) << "no sound " << name;
}

class Tables : public engine::EngineTest {
 protected:
  // The test framework builds a new fixture for each test, so the tables are loaded before any
  // test body reads them.
  Tables() { PropData::InitDataConfigs(); }
};

TEST_F(Tables, EveryIdHasItsRowIconAndModel) {
  // Indexed by the kind digit of the id, so digit 3 looks in Models/Armour. A further kind of id
  // needs its own entry here, or the index runs past the end.
  constexpr const char* kModelFolders[] = {"",        "Items",     "Items",     "Armour",
                                           "Weapons", "Buildings", "Creatures", "Props"};
  for (const auto& [id, name] : engine::EnumEntries<PropID>()) {
    if (id == PropID::Null) continue;
    IN_ROW("id", name);
    ExpectDocument(fmt::format("Models/{}/{}", kModelFolders[KindDigit(id)], name));
    EXPECT_TRUE(engine::Sprite::Find(fmt::format("Sprite2D/{}", name)));
    if (const ItemJsonData* item = ItemRow(id)) {
      EXPECT_TRUE(engine::Sprite::Find(item->skin));
      EXPECT_THAT((std::array{item->name, item->message, item->getText}), Each(testing::Ne("")));
      EXPECT_GT(item->maxCount, 0);
    } else {
      // An id that is no item must be a creature or a world object.
      EXPECT_TRUE(PropData::GetZooData(id) || PropData::GetGoData(id)) << "no row";
    }
  }
}

/// The baked picture of that name, from the first content folder that holds it.
std::optional<engine::Image> BakedPicture(const std::string& name) {
  for (const auto& folder : engine::content::Folders()) {
    // The first folder that has the file settles the result; later folders are not tried, even for
    // a picture that does not decode.
    if (const auto bytes = engine::ReadFile(folder / name)) return engine::Image::Decode(*bytes);
  }
  return std::nullopt;
}

// A model that the icon's frame cuts off shows up as ink or colour on the picture's edge.
TEST_F(Tables, EveryIconShowsAllOfItsModelWithItsOutline) {
  constexpr int kClearRing = 2;
  for (const auto& [id, name] : engine::EnumEntries<PropID>()) {
    if (id == PropID::Null) continue;
    const auto icon = BakedPicture(fmt::format("Sprite2D/{}.png", name));
    ASSERT_TRUE(icon) << name;
    int touching = 0;
    for (int y = 0; y < icon->size.y; ++y) {
      for (int x = 0; x < icon->size.x; ++x) {
        // The distance to the nearest edge, counted from 0. In a picture 64 wide, columns 0, 1, 62
        // and 63 are in the ring, while 2 and 61 are clear.
        const bool isEdge = std::min({x, y, icon->size.x - 1 - x, icon->size.y - 1 - y}) < kClearRing;
        // Channel 3 is alpha, so even a faint pixel in the ring counts.
        touching += isEdge && icon->At(x, y)[3] > 0 ? 1 : 0;
      }
    }
    EXPECT_EQ(touching, 0) << "the icon of " << name << " is cut off at its edge";
  }
}

TEST_F(Tables, WorldObjectsAndCreaturesAreComplete) {
  for (const auto& row : PropData::mapAssetsGoData) {
    IN_ROW("MapAssetsGoConfigs", PropName(row.prop));
    ExpectItems(row.propArr, row.countArr);
    ExpectDocument("Prop/" + PropName(row.prop));
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(row.getTool.empty());
    // Where the first tool listed is not W_Fist, the counts must add up to 5 or more: 3 and 2
    // pass, 2 and 2 do not.
    if (row.getTool.front() != PropID::W_Fist) {
      EXPECT_GE(std::reduce(row.countArr.begin(), row.countArr.end()), 5);
    }
  }
  for (const auto& row : PropData::mapAssetsZooData) {
    const std::string name = PropName(row.prop);
    IN_ROW("MapAssetsZooConfigs", name);
    ExpectItems(row.propArr, row.countArr);
    EXPECT_TRUE(engine::Sprite::Find(row.skin));
    for (const auto& sound : {row.sound_atk, row.sound_bellow, row.sound_die, row.sound_walk, row.sound_skill})
      ExpectSound(sound);
    ExpectDocument("Enemy/" + name);
    // Only creatures with a positive tamePoint need the mount documents and foods below.
    if (row.tamePoint <= 0) continue;
    ExpectDocument("Mount/" + name);
    ExpectDocument("MountUICamera/" + name);
    // Each passes on an empty list, hence the separate check that there is some food.
    EXPECT_THAT(row.liveFoods, AllOf(testing::Not(testing::IsEmpty()), Each(testing::Truly(ItemRow))));
  }
  for (const auto& row : PropData::weaponJsonData) {
    IN_ROW("WeaponDataConfigs", PropName(row.propID));
    ExpectSound(row.sound);
  }
}

TEST_F(Tables, CostsAndRewardsAreListsOfItems) {
  for (const auto& row : PropData::makeData) {
    IN_ROW("MakeDataConfigs", PropName(row.makePropID));
    ExpectItems(row.propArr, row.countArr);
    EXPECT_TRUE(ItemRow(row.makePropID));
    EXPECT_FALSE(row.makePos.empty());
  }
  for (const auto& row : PropData::buildUpgradeData) {
    IN_ROW("BuildUpgradeDataConfigs", row.lv);
    ExpectItems(row.propIDArr, row.countArr);
  }
  for (const auto* table : {&PropData::missionData, &PropData::achievementData}) {
    // Both tables go through one loop, so the table's address tells which name to report and
    // whether dialogs are required.
    const bool isMain = table == &PropData::missionData;
    for (const auto& row : *table) {
      IN_ROW(isMain ? "MissionDataConfigs" : "AchievementDataConfigs", row.id);
      // A row's id must equal its index, so the third row has id 2. The loop has to bind row by
      // reference for this pointer difference to hold.
      EXPECT_EQ(row.id, &row - table->data());
      EXPECT_NE(row.missionPropID, PropID::C_Gold) << "gold is never counted";
      EXPECT_FALSE(row.awardPropArr.empty());
      ExpectItems(row.awardPropArr, row.awardCountArr);
      EXPECT_FALSE(isMain && (row.dialog.empty() || row.startDialog.empty()));
    }
  }
  for (const auto& row : PropData::payDataConfigs) {
    IN_ROW("PayDataConfigs", row.id);
    ExpectItems(row.propIDArr, row.countArr);
  }
  for (const auto& row : PropData::shopData) ExpectItems({row.propID}, {row.count});
  for (const auto& row : PropData::signinData) ExpectItems({row.propID}, {row.count});
  // Only the lower bound of the count is checked here.
  for (const auto& row : PropData::mainBoxDataConfigs) ExpectItems({row.propID}, {row.minCount});
}

}  // namespace
}  // namespace game
