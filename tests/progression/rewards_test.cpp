/*
 * Checks what the game pays out and where it lands: reward lists, the daily sign-in, the mail, the
 * timed chest and the award for time away. Gold goes to the purse, other items to the pocket, and
 * what finds no room there to the mail box. Several tests ask for a video, change things while it
 * runs and answer it with CompleteVideo only then, because a payment has to fit the state at the
 * video's end.
 */
#include "engine/platform/platform.h"
#include "progression/progression_test.h"
#include "progression/rewards/ddol.h"
#include "progression/rewards/reward_manager.h"

namespace game {
namespace {

using RewardsTest = ProgressionTest;

TEST_F(RewardsTest, WhatDoesNotFitIsMailedAndSaved) {
  FillPocket(1);
  // The last argument doubles the counts: 6 wood fill the one free slot, 8 rock go to the mail and
  // 10 gold need no slot. Fibre has no count of its own and is left out.
  RewardManager::Instance().RewardMultiple(Pocket(), {M_Wood, M_Rock, C_Gold, M_Fiber}, {3, 4, 5}, 2);
  EXPECT_EQ(Count(M_Wood), 6);
  EXPECT_EQ(Progress().gold, 10);
  EXPECT_EQ(SavedMail(), (Items{{M_Rock, 8}}));

  // Gold reaches the purse even when it is sent to the mail box, so the mail gains only the water
  // that the full pocket turns away.
  RewardManager::Instance().RewardSingle(MailBox(), {C_Gold, 7}, false);
  RewardManager::Instance().RewardSingle(Pocket(), {C_Water, 1}, false);
  EXPECT_EQ(Progress().gold, 17);
  EXPECT_EQ(SavedMail(), (Items{{M_Rock, 8}, {C_Water, 1}}));
}

TEST_F(RewardsTest, ListsWaitForAnUnclaimedOrClosingDialog) {
  UI().ShowRewardPanel({M_Wood, M_Rock, M_Fiber}, {1, 2}, nullptr, true, false);
  UI().ShowRewardPanel({C_Water}, {3}, nullptr, true, false);
  player.WaitFor("RewardPanel");
  EXPECT_FALSE(player.IsActive("RewardPanel/items/#2"));
  // The video is asked for by the first dialog, which is then claimed singly. Its answer comes
  // after that dialog has closed and must neither pay again nor double the water of the list that
  // waited.
  Click("RewardPanel/double_bt");
  player.Tap("RewardPanel/single_bt");
  // This list arrives while the first dialog is closing and has to queue behind the water. It is
  // shown with an OK button and adds nothing to the pocket, which is why no bread turns up at the
  // end.
  UI().ShowRewardPanel({C_Bread}, {9}, nullptr, false, true);
  player.Wait(1);
  CompleteVideo();
  EXPECT_EQ(ItemsIn(Pocket()), (Items{{M_Wood, 1}, {M_Rock, 2}}));

  player.Tap("RewardPanel/double_bt");
  CompleteVideo();
  // The water's own video doubles 3 to 6, and its single entry shows that the two rows of the
  // first list are gone.
  EXPECT_EQ(Label("RewardPanel/items/#0/Text"), "x6");
  EXPECT_FALSE(player.IsActive("RewardPanel/items/#1"));
  player.Tap("RewardPanel/ok_bt");
  player.Wait(1);
  EXPECT_EQ(Label("RewardPanel/items/#0/Text"), "x9");
  player.Tap("RewardPanel/ok_bt");
  EXPECT_EQ(ItemsIn(Pocket()), (Items{{M_Wood, 1}, {M_Rock, 2}, {C_Water, 6}}));
}

// An earlier date moves the sign-in by one cell, whether a day or two months have passed, and cell
// 6 wraps to 0. The same day, a later date or text that is no date moves nothing and keeps the
// claim. A stored cell of 99 is brought back to 6, the last one.
TEST_F(RewardsTest, TheSignInMovesOneCellForAnyLaterDate) {
  const struct {
    const char* lateDay;
    int day, nextDay;
    bool staysClaimed;
  } cases[] = {{"2026-01-31", 2, 2, true}, {"2026-01-30", 2, 3, false}, {"2025-12-01", 6, 0, false},
               {"2026-02-01", 2, 2, true}, {"31/31/31", 2, 2, true},    {"", 99, 6, true}};
  for (const auto& [lateDay, day, nextDay, staysClaimed] : cases) {
    Settings().lateDay = lateDay;
    Settings().signinDay = day;
    Settings().isSignin = true;
    // Opening the panel is what updates the settings. Destroying it at once makes the next case
    // open a new one.
    UI().ShowUIPanel("SigninPanel").DestroyNow();
    EXPECT_EQ(Settings().signinDay, nextDay) << lateDay;
    EXPECT_EQ(Settings().isSignin, staysClaimed) << lateDay;
    EXPECT_EQ(Settings().lateDay, "2026-01-31");
  }
}

TEST_F(RewardsTest, ASignInMadeWhileItsVideoRunsIsNotPaidAgain) {
  player.Tap("GamePanel/signin_bt");
  player.Tap("doubleButton");
  player.Tap("signinButton");
  CompleteVideo();
  EXPECT_EQ(Progress().gold, PropData::signinData[0].count);
  EXPECT_TRUE(SavedSettings().isSignin);
}

TEST_F(RewardsTest, ADoubledMailIsLookedForAndMeasuredAgainWhenItsVideoEnds) {
  for (const PropID id : {C_Gold, M_Wood, M_Rock}) Inventory().AddPropInEail(id, 5);
  player.Tap("GamePanel/mail_bt");
  const auto press = [&](int entry, const char* button) {
    player.Tap(fmt::format("panels/content/#{}/{}", entry, button));
  };

  // Entry 1 is the wood, but taking the gold moves it to entry 0 while the video runs. The request
  // has to find the wood again, and pays 2 x 5 = 10.
  press(1, "doubleGet_bt");
  press(0, "get_bt");
  EXPECT_EQ(SavedMail(), (Items{{M_Wood, 5}, {M_Rock, 5}}));
  CompleteVideo();
  EXPECT_EQ(ItemsIn(Pocket()), (Items{{M_Wood, 10}}));
  EXPECT_EQ(SavedMail(), (Items{{M_Rock, 5}}));

  press(0, "doubleGet_bt");
  // Room is measured when the video ends. With the pocket filled meanwhile, the rock stays in the
  // mail undoubled.
  FillPocket();
  CompleteVideo();
  EXPECT_EQ(ItemsIn(MailBox()), (Items{{M_Rock, 5}}));

  KnapsackManager::DestroyProp(*Pocket().Slot(0));
  // The plain claim takes the 5 rock and empties the mail, so the video's end finds nothing to
  // double.
  press(0, "doubleGet_bt");
  press(0, "get_bt");
  CompleteVideo();
  EXPECT_EQ(Count(M_Rock), 5);
  EXPECT_TRUE(player.IsActive("zwwp"));
}

TEST_F(RewardsTest, TheTimedChestKeepsItsPaceAfterAnEarlyClaim) {
  engine::Node& chest = engine::Instantiate("UI/TimerReward", &UI().Canvas());
  const auto tap = [&] { chest.Require<engine::ui::Button>().onClick(); };
  // Long frames, to get through the five minutes.
  const auto pass = [&](double seconds) {
    // Time runs ten times as fast and the wait is a tenth as long, so the seconds passed in are
    // game seconds.
    engine::World::Current().GetTime().scale = 10;
    player.Wait(seconds / 10);
  };
  // Half a second short of the five minutes a tap pays nothing and must not restart the countdown.
  // One second later the first of two taps pays 300, and 10.5 seconds on the text reads 4 minutes
  // 50.
  pass(299.5);
  tap();
  EXPECT_EQ(Progress().gold, 0);
  pass(1);
  tap();
  tap();
  EXPECT_EQ(Progress().gold, 300);
  pass(10.5);
  EXPECT_EQ(chest.Require<engine::ui::Text>("Text").GetText(), "4分50秒");
}

TEST_F(RewardsTest, TheOfflineAwardGrowsWithTheTimeAway) {
  auto& store = engine::Platform::Current().Store();
  // The award grows from 0 for a short absence to 15 for a morning and 60 for some days. A quit
  // time that lies ahead or cannot be read gives 0.
  const std::pair<const char*, int> cases[] = {{"2026-01-31T09:25:00", 15},
                                               {"2026-01-31T11:51:00", 0},
                                               {"2026-01-28T12:00:00", 60},
                                               {"2026-02-02T12:00:00", 0},
                                               {"yesterday", 0}};
  for (const auto& [quitTime, award] : cases) {
    store.SetString("SetTime", quitTime);
    auto& keeper = engine::Node::Create("keeper").Add<ad::DDOL>();
    keeper.GetDateTime();
    EXPECT_EQ(keeper.offAwardDiamCount, award) << quitTime;
  }

  // The count of 2 is kept when the stored day is today and starts again from 0 on another day.
  for (const auto& [lastDay, count] : {std::pair{31, 2}, {30, 0}}) {
    store.SetInt("lateDay", lastDay);
    store.SetInt("upgradeCount", 2);
    EXPECT_EQ(engine::Node::Create("keeper").Add<ad::DDOL>().upgradeCount, count);
  }
}

TEST_F(RewardsTest, TheKeeperPausesTheGameAndShowsANoteForThreeSeconds) {
  ad::DDOL::instance->CloseAudio();
  ad::DDOL::ShowAwardToast("+5", UI().Canvas());
  const engine::Handle<Node> note = &UI().Canvas().LastChild();
  // The game is paused, so these frames must not use up the note's three seconds. They begin to
  // count after ResetAudio.
  for (int frame = 0; frame < 200; ++frame) player.Step();
  ASSERT_TRUE(note);
  ad::DDOL::instance->ResetAudio();
  player.Wait(3.1);
  EXPECT_FALSE(note);
}

TEST_F(RewardsTest, TakingAllCollectsWhatFitsInOrderAndLeavesTheRest) {
  // Gold needs no room; a weapon takes a slot of its own and the wood stacks on the wood already there.
  FillPocket(2);
  Inventory().AddProp(Pocket(), M_Wood, 1, false, PropGetType::Award);
  for (const auto& [id, count] : Items{{C_Gold, 50}, {W_Iron_Axe, 1}, {M_Wood, 30}, {W_Mack, 1}, {M_Rock, 5}}) {
    Inventory().AddPropInEail(id, count);
  }
  player.Tap("GamePanel/mail_bt");
  player.Tap("panels/getAll_bt");
  EXPECT_EQ(Progress().gold, 50);
  EXPECT_EQ(Count(W_Iron_Axe), 1);
  EXPECT_EQ(Count(M_Wood), 31);
  EXPECT_EQ(SavedMail(), (Items{{W_Mack, 1}, {M_Rock, 5}})) << "the pocket had one slot left";
  player.Wait(1);
  EXPECT_THAT(Toasts(), testing::Contains("背包空间不足！"));
  EXPECT_EQ(Label("panels/mailCount"), "2");

  // Two freed slots are just enough for the weapon and the rock, 1 + 5 = 6 items in all.
  KnapsackManager::DestroyProp(*Pocket().Slot(0));
  KnapsackManager::DestroyProp(*Pocket().Slot(1));
  player.Tap("panels/getAll_bt");
  EXPECT_THAT(SavedMail(), testing::IsEmpty());
  EXPECT_EQ(Count(W_Mack) + Count(M_Rock), 6);
  EXPECT_TRUE(player.IsActive("zwwp"));
  EXPECT_FALSE(player.IsActive("panels/getAll_bt")) << "nothing is left to take";
}

}  // namespace
}  // namespace game
