/*
 * Checks how containers are numbered and enlarged and what a dead creature leaves behind. The
 * fixture takes the inventory of a new record, and StacksOf turns a container's slots into plain
 * item and count pairs that can be compared.
 */
#include <set>

#include "creatures/ai/enemy_ai.h"
#include "framework/scene_fixtures.h"

namespace game {
namespace {

using testing::ElementsAre;
using Stacks = std::vector<PropTable>;

constexpr PropID kWood = PropID::M_Wood;
constexpr PropID kRock = PropID::M_Rock;
constexpr PropTable kBlank;

class Knapsacks : public NewRecordTest {
 protected:
  static Stacks StacksOf(const KnapsackData& container) {
    Stacks stacks;
    for (const auto& slot : container.propDataList) stacks.push_back({slot->propID, slot->count});
    return stacks;
  }

  KnapsackManager& inventory = Inventory();
};

TEST_F(Knapsacks, ContainersTakeTheNextIdAndGrowRowByRow) {
  KnapsackDataList list;
  const auto listed = inventory.CreateKnapsack(KnapsackType::Pocket, "", &list);
  EXPECT_EQ(listed->name, "4");
  EXPECT_EQ(inventory.CreateKnapsack(KnapsackType::GAMBox, "宝箱")->id, 0);
  // Turned back, the counter hands out 4 once more. The list already holds that id, so no
  // container is made.
  Progress().saveKnapsackSoleID = 3;
  EXPECT_FALSE(inventory.CreateKnapsack(KnapsackType::Pocket, "", &list));

  while (inventory.ExpansionKnapsackRow(*listed)) continue;
  EXPECT_EQ(listed->SlotCount(), listed->maxRow * listed->lineNum);
  EXPECT_EQ(listed->propDataList.back()->rawIndex, listed->SlotCount() - 1);
}

TEST_F(Knapsacks, LootIsTheListedCountOrOneLess) {
  EnemyAI creature;
  creature.propArr = {kWood, kRock};
  // A count of 3 gives 2 or 3 at random, hence the many kills. A count of 0 must give none, not
  // one less.
  creature.countArr = {3, 0};
  std::set<int> woodCounts;
  for (int kill = 0; kill < 30; ++kill) {
    const auto loot = inventory.CreateZooAssetsKnapsack(creature);
    woodCounts.insert(inventory.GetPropCount(*loot, kWood));
    EXPECT_FALSE(inventory.IsContainProp(*loot, kRock));
  }
  EXPECT_THAT(woodCounts, ElementsAre(2, 3));

  // Two items with one count do not match, and the loot is left wholly blank.
  creature.countArr = {3};
  EXPECT_THAT(StacksOf(*inventory.CreateZooAssetsKnapsack(creature)), testing::Each(kBlank));
}

}  // namespace
}  // namespace game
