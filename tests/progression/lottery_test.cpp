/*
 * Covers the prize draws, the two mystery boxes, the prize list and the chests. Most tests go
 * through the panels as a player would, then compare the pocket, the gold and the saved time of
 * the last free draw. Draws are random, so checks use kinds, shares with a tolerance or the set of
 * totals over many tries.
 */
#include <set>

#include "framework/app/game_manager.h"
#include "framework/time/net_work_time.h"
#include "progression/lottery/main_box_assets.h"
#include "progression/lottery/prize_draw.h"
#include "progression/progression_test.h"

namespace game {
namespace {

class LotteryTest : public ProgressionTest {
 protected:
  static std::int64_t Now() { return GameManager::instance->networkTime->currentTimeToSeconds; }

  void ChooseBox(std::string_view button) {
    player.Tap("GamePanel/lottery_bt");
    player.Tap(button);
  }
  /// The kinds of all prizes that arrive.
  std::vector<int> ClaimAll() {
    // Prizes come one panel after another, and four seconds without a panel mean that the last was
    // claimed. The pause lets the tapped panel close before the next look.
    while (player.WaitUntil([&] { return player.IsActive("RewardPanel"); }, 4)) {
      player.Tap("RewardPanel/single_bt");
      player.Wait(0.5);
    }
    std::vector<int> kinds;
    // Counts everything in the pocket, so a test must begin without other items there.
    for (const auto& [id, count] : ItemsIn(Pocket())) kinds.insert(kinds.end(), count, KindDigit(id));
    return kinds;
  }
};

// Wood is kept in 1 percent of its picks and rock in 9, so wood makes up 1 in 10 of the prizes,
// about 1000 of 10000. The tolerance is four standard deviations. A probability of -1 leaves 0
// percent, so fiber never comes.
TEST_F(LotteryTest, ARowIsKeptWithOnePercentMoreThanItsProbability) {
  const auto prizes = GetMysteryProp(10000, std::vector<LotteryData>{{M_Wood, 0}, {M_Rock, 8}, {M_Fiber, -1}});
  EXPECT_NEAR(static_cast<double>(std::ranges::count(prizes, M_Wood)), 1000, 120);
  EXPECT_EQ(std::ranges::count(prizes, M_Fiber), 0);
}

// An empty table and one whose only row can never be kept would both make a draw go on forever.
// The error has to name the table.
TEST(PrizeTablesTest, OneThatNoDrawCanEndOnIsRefused) {
  for (const char* table : {"LotteryWeaponDataConfigs", "LotteryEquipmentDataConfigs", "MainBoxDataConfigs"}) {
    for (const char* rows : {"[]", R"([{"propID": 4002, "probability": -1}])"}) {
      // Parsed anew for each case, so that only one table is broken at a time.
      engine::Value configs = engine::ParseJson(engine::content::ReadText("Data/configs", ".json"), "configs.json");
      configs.Set(table, engine::ParseJson(rows, "configs.json"));
      EXPECT_THAT([&] { PropData::ReadTables(configs); },
                  testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(table)));
    }
  }
}

TEST_F(LotteryTest, WhileABoxOpensNoButtonActs) {
  Progress().gold = 600;
  Settings().weaponMySteryBoxSecond = std::to_string(Now() - 1000);
  ChooseBox("weaponBox_bt");
  // The first tap starts the free draw; the others arrive while the box opens. One prize,
  // unchanged gold and the panel still open show that they did nothing.
  for (const char* button : {"freeLootery_bt", "freeLootery_bt", "coin_bt", "video_bt", "back_bt"}) {
    player.Tap(std::string("MysteryBoxPanel/") + button);
  }
  CompleteVideo();
  EXPECT_THAT(ClaimAll(), testing::ElementsAre(4));
  EXPECT_EQ(Progress().gold, 600);
  EXPECT_TRUE(player.IsActive("SingleBox"));
  EXPECT_LT(Now() - std::stoll(SavedSettings().weaponMySteryBoxSecond), 10);
}

TEST_F(LotteryTest, TheEquipmentBoxHasItsOwnPrizesAndClock) {
  Progress().gold = 300;
  Settings().weaponMySteryBoxSecond = "1";
  Settings().equipmentMySteryBoxSecond = std::to_string(Now() - 800);
  ChooseBox("equipmentBox_bt");
  player.Tap("freeLootery_bt");
  player.Tap("MysteryBoxPanel/coin_bt");
  EXPECT_THAT(ClaimAll(), testing::ElementsAre(3, 3, 3));
  EXPECT_EQ(Progress().gold, 0);
  // The boxes keep separate times, so the weapon box's stays as it was set.
  EXPECT_EQ(SavedSettings().weaponMySteryBoxSecond, "1");
  EXPECT_LT(Now() - std::stoll(SavedSettings().equipmentMySteryBoxSecond), 10);
}

TEST_F(LotteryTest, AVideoThatEndsAfterTheScreenWasLeftStillPays) {
  ChooseBox("weaponBox_bt");
  // The second tap on back leaves for the game screen while the video is still running.
  for (const char* button : {"video_bt", "back_bt", "back_bt"}) player.Tap(std::string("MysteryBoxPanel/") + button);
  EXPECT_TRUE(player.IsActive("GamePanel"));
  CompleteVideo();
  EXPECT_THAT(ClaimAll(), testing::ElementsAre(4, 4, 4));
}

TEST_F(LotteryTest, ThePrizeListShowsTheSelectedPrize) {
  UI().ShowJackpotPanel(PropData::lotteryEquipmentData);
  EXPECT_EQ(Label("propertyBg/caption"), "防御");
  UI().ShowJackpotPanel({{W_Wood_Spear, 50}, {W_Rifle_Gun, 20}});
  player.Tap("JackpotPanel/content/#1");

  const auto width = [&](int row) {
    return player.Find(fmt::format("propertyBg/#{}/value", row))->Require<engine::ui::Rect>().Size().x;
  };
  EXPECT_FLOAT_EQ(width(0),
                  3.94F * static_cast<float>(KnapsackManager::GetPropData<WeaponProp>(W_Rifle_Gun)->atkValue));
  EXPECT_FLOAT_EQ(width(2), 315.2F);
  // The list was filled with the equipment table before, so rows beyond the two weapons must be
  // hidden.
  EXPECT_FALSE(player.IsActive("JackpotPanel/content/#2"));
  EXPECT_TRUE(player.IsActive("UI3DCamera/weaponList/W_Rifle_Gun"));
  EXPECT_FALSE(player.IsActive("UI3DCamera/weaponList/W_Wood_Spear"));
  EXPECT_FALSE(player.IsActive("UI3DCamera/equipmentList"));
}

TEST_F(LotteryTest, AChestHoldsTwoToFiveDrawsBelowTheirMaximum) {
  auto& chest = engine::Node::Create("chest").Add<MainBoxAssets>();
  const auto totalsOf = [&](int minCount, int maxCount) {
    PropData::mainBoxDataConfigs = {{M_Wood, 50, minCount, maxCount}};
    std::set<int> totals;
    // Forty chests make it very unlikely that one of four equally likely totals is missed.
    for (int i = 0; i < 40; ++i) {
      chest.InitMainBoxData();
      totals.insert(KnapsackManager::GetPropCount(*chest.knapsackData, M_Wood));
    }
    return totals;
  };
  EXPECT_THAT(totalsOf(1, 1), testing::ElementsAre(2, 3, 4, 5));
  // The upper bound is left out, so each draw gives 3, and two to five draws give 6, 9, 12 or 15.
  // With equal bounds, as above, the count is that number.
  EXPECT_THAT(totalsOf(3, 4), testing::ElementsAre(6, 9, 12, 15));
  EXPECT_THAT(Progress().propTypeDataList, testing::IsEmpty());
}

}  // namespace
}  // namespace game
