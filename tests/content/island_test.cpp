// Walks the real island: all that is placed must be reachable, and must be enough for every recipe and mission.
#include <set>

#include "creatures/ai/enemy_ai.h"
#include "creatures/spawning/enemy_born.h"
#include "engine/nav/navigation.h"
#include "framework/config/prop_data.h"
#include "playtest/player.h"
#include "support/engine_test.h"
#include "world/props/prop3d.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr const char* kAreas[] = {"Long_Hall", "Crystal_Caves", "Goblin_Cave"};

class Island : public testing::Test {
 protected:
  Island() { player.Wait(0.1); }

  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> all;
    for (const Node* root : engine::World::Current().Roots())
      std::ranges::copy(root->GetAllInChildren<T>(true), std::back_inserter(all));
    return all;
  }

  /// The kinds of world object and creature that stand on the island or in a boss area.
  static std::set<PropID> Placed() {
    std::set<PropID> kinds;
    for (const auto* object : All<Prop3D>()) kinds.insert(object->propID);
    for (const auto* spawner : All<EnemyBorn>()) {
      for (const auto& quota : spawner->enemyBorn) kinds.insert(quota.propID);
    }
    for (const char* area : kAreas) {
      engine::Load<engine::Template>(std::string("Scene/") + area)->Check([&](const Node& root) {
        for (const auto* boss : root.GetAllInChildren<EnemyAI>(true)) kinds.insert(boss->prop);
      });
    }
    return kinds;
  }

  playtest::Player player{{.scene = "GameScene"}};
};

TEST_F(Island, EverythingPlacedCanBeWalkedTo) {
  // The largest rocks keep the player this far from their middle.
  constexpr float kReach = 2.6F;
  std::vector<const Node*> places;
  for (const auto* object : All<Prop3D>()) places.push_back(&object->GetNode());
  for (const char* area : kAreas) places.push_back(player.Find(std::string("BossScenes/") + area));
  const Vec3 camp = player.WaitFor("Player").Position();
  const auto expectReached = [&](const Node& place, float reach) {
    const Vec3 at = place.Position();
    const auto path = engine::FindNavPath(camp, at);
    EXPECT_TRUE(!path.empty() && glm::length(engine::Flat(path.back() - at)) <= reach)
        << fmt::format("{} at ({:.0f}, {:.1f}, {:.0f})", place.Path(), at.x, at.y, at.z);
  };
  for (const Node* place : places) expectReached(*place, kReach);
  for (const auto* spawner : All<EnemyBorn>()) expectReached(spawner->GetNode(), spawner->radius / 2);
}

TEST_F(Island, EveryKindIsPlacedAndEveryIngredientAndGoalCanBeHad) {
  const auto placed = Placed();
  for (const auto& [id, name] : engine::EnumEntries<PropID>()) {
    EXPECT_TRUE(KindDigit(id) < 6 || placed.contains(id)) << name << " is nowhere on the island";
  }

  // What bare hands, the camp's own plots and pen, and the water collector lead to, with no purchase or reward.
  std::set<PropID> had{PropID::W_Fist, PropID::B_Knapsack, PropID::B_Cropland, PropID::B_Rail};
  std::set<std::pair<PropGetType, PropID>> goals{{PropGetType::Build, PropID::B_Cropland},
                                                 {PropGetType::Build, PropID::B_Rail}};
  const auto has = [&](PropID id) { return had.contains(id); };
  const auto gain = [&](PropGetType way, const std::vector<PropID>& ids) {
    had.insert(ids.begin(), ids.end());
    for (const PropID id : ids) goals.insert({way, id});
  };
  for (std::size_t before = 0; std::exchange(before, goals.size()) != goals.size();) {
    for (const auto& row : PropData::mapAssetsGoData) {
      if (!placed.contains(row.prop) || std::ranges::none_of(row.getTool, has)) continue;
      gain(PropGetType::Gether, row.propArr);
      gain(PropGetType::Gether, {row.prop});
    }
    for (const auto& row : PropData::mapAssetsZooData) {
      if (!placed.contains(row.prop)) continue;
      gain(PropGetType::Gether, row.propArr);
      gain(PropGetType::Hunting, {row.prop});
      if (row.tamePoint > 0 && std::ranges::any_of(row.liveFoods, has)) gain(PropGetType::Tame, {row.prop});
    }
    for (const auto& row : PropData::makeData) {
      if (!std::ranges::all_of(row.propArr, has) || std::ranges::none_of(row.makePos, has)) continue;
      gain(PropGetType::Make, {row.makePropID});
      if (KindDigit(row.makePropID) == static_cast<int>(PropType::Bulidng)) gain(PropGetType::Build, {row.makePropID});
    }
    if (has(PropID::B_WaterDevice)) had.insert(PropID::C_Water);
  }

  for (const auto& row : PropData::makeData) {
    EXPECT_TRUE(goals.contains({PropGetType::Make, row.makePropID})) << "MakeDataConfigs, " << PropName(row.makePropID);
  }
  for (const auto& row : PropData::buildUpgradeData) {
    EXPECT_TRUE(std::ranges::all_of(row.propIDArr, has)) << "BuildUpgradeDataConfigs, level " << row.lv;
  }
  for (const auto* table : {&PropData::missionData, &PropData::achievementData}) {
    for (const auto& row : *table) {
      EXPECT_TRUE(goals.contains({row.propGetType, row.missionPropID})) << "mission " << row.id << ", " << row.title;
    }
  }
}

}  // namespace
}  // namespace game
