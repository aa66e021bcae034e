/*
 * Exercises the pocket, boxes, mail box and gold through the inventory calls that the game uses.
 * Most tests fill the pocket with amounts worked out from the stack size, act on it, and then read
 * slots or totals. Two of them run InitGameModuleData(false) before the final checks, so that what
 * they read has to outlast it.
 */
#include "framework/framework_test.h"

namespace game {
namespace {

class InventoryTest : public FrameworkTest {
 protected:
  // The result is null when the addition is refused, and otherwise gives access to the added prop,
  // as the axe's hp shows.
  static auto Add(KnapsackData& container, PropID id, int count, PropGetType way = PropGetType::Null) {
    return Inventory().AddProp(container, id, count, false, way);
  }
  static int Gathered(PropID id) { return KnapsackManager::GetPropTypeSumCount(id, PropGetType::Gether); }

  // Taken from the prop's own data, so the expected counts follow a change of the configured
  // limit.
  const int stack = KnapsackManager::GetPropData(M_Wood)->maxCount;
};

TEST_F(InventoryTest, StacksFillBeforeEmptySlotsAndAnAdditionIsAllOrNothing) {
  Add(Pocket(), M_Rock, 1);
  Add(Pocket(), M_Wood, stack - 1);
  // Emptying slot 0 leaves a gap ahead of the wood in slot 1. Of the 3 added next, 1 completes
  // slot 1 and 2 go into the gap.
  KnapsackManager::DestroyProp(*Pocket().Slot(0));
  Add(Pocket(), M_Wood, 3);
  EXPECT_EQ(Pocket().Slot(1)->count, stack);
  EXPECT_EQ(Pocket().Slot(0)->count, 2);

  const std::string before = engine::ToJson(Pocket());
  // The whole pocket's capacity in wood, less the stack + 2 it already holds.
  const int room = Pocket().SlotCount() * stack - (stack + 2);
  // One piece too many, zero, a negative count and two ids that the pocket does not take: each
  // must be refused without a partial change, which the comparison of the JSON proves.
  for (const auto& [id, count] :
       {std::pair(M_Wood, room + 1), {M_Wood, 0}, {M_Wood, -4}, {D_Bush, 1}, {PropID{42}, 1}}) {
    EXPECT_EQ(Add(Pocket(), id, count), nullptr);
  }
  EXPECT_EQ(engine::ToJson(Pocket()), before);
  EXPECT_NE(Add(Pocket(), M_Wood, room), nullptr);
  Add(Pocket(), C_Gold, 9);
  EXPECT_EQ(Progress().gold, 9) << "gold needs no room";
}

TEST_F(InventoryTest, ATripThroughABoxNeitherRepairsNorCountsAgainNorDoubles) {
  const auto box = Inventory().CreateKnapsack(KnapsackType::SaveBox, "box", &Progress().saveKnapsackDataList);
  // The odd hp marks this axe as worn, so a move that made a new one would show.
  Add(Pocket(), W_Rock_Axe, 1)->hp = 7;
  Add(Pocket(), M_Wood, stack + 1, PropGetType::Gether);
  Inventory().PutinKnapsackAllProp(Pocket(), *box);
  Inventory().PutinKnapsackAllProp(*box, Pocket());
  // Only the first addition was gathered. Counting either move as well would raise the sum.
  EXPECT_EQ(Gathered(M_Wood), stack + 1);

  ASSERT_TRUE(Data().InitGameModuleData(false));
  EXPECT_EQ(KnapsackManager::IsContainProp(Pocket(), W_Rock_Axe)->hp, 7);
  EXPECT_EQ(KnapsackManager::GetPropCount(Pocket(), M_Wood), stack + 1);
  EXPECT_EQ(KnapsackManager::GetPropCount(*Progress().saveKnapsackDataList.back(), M_Wood), 0);
}

TEST_F(InventoryTest, ExchangesMergeOrSwapAndIgnoreImpossibleSlots) {
  Add(Pocket(), M_Wood, stack + 2);
  // The same slot, a negative index and one past the end change nothing. Only the last pair acts,
  // turning stack and 2 into 2 and stack.
  for (const auto& [a, b] : {std::pair(0, 0), {0, -1}, {999, 0}, {0, 1}})
    Inventory().ExchangePropData(Pocket(), a, Pocket(), b);
  EXPECT_EQ(Pocket().Slot(0)->count, 2) << "too many for one stack: swapped";
  // Now 2 and 3 fit in one stack, so the exchange merges them into the second slot and empties the
  // first.
  Pocket().Slot(1)->count = 3;
  Inventory().ExchangePropData(Pocket(), 0, Pocket(), 1);
  EXPECT_TRUE(Pocket().Slot(0)->IsEmpty());
  EXPECT_EQ(Pocket().Slot(1)->count, 5);
}

TEST_F(InventoryTest, ARecipeIsPaidWholeOrNotAtAllAndMailIsSavedAtOnce) {
  Add(Pocket(), M_Wood, stack + 2);
  // There is no rock, so the wood must not be taken either. The next call spends stack + 1 across
  // two slots and leaves 1; a partly paid recipe would leave less.
  Inventory().DeductKnapsackProp({M_Wood, M_Rock}, {1, 1});
  Inventory().DeductKnapsackProp({M_Wood}, {stack + 1});
  Inventory().AddPropInEail(M_Rock, 4);
  ASSERT_TRUE(Data().InitGameModuleData(false));
  EXPECT_EQ(KnapsackManager::GetPropCount(Pocket(), M_Wood), 1);
  EXPECT_EQ(KnapsackManager::GetPropCount(MailBox(), M_Rock), 4);
}

TEST_F(InventoryTest, GoldNeverGoesBelowZeroAndTheRefusalOffersAGiftBag) {
  Data().UpdateGold(10);
  // Spending down to exactly zero is allowed; only the step below it is refused.
  EXPECT_TRUE(Data().UpdateGold(-10));
  EXPECT_FALSE(Data().UpdateGold(-1));
  EXPECT_EQ(Progress().gold, 0);
  player->WaitFor("GiftBagPanel", 1.1);
}

}  // namespace
}  // namespace game
