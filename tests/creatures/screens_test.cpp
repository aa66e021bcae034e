#include "creature_test.h"
#include "creatures/screens/mount_list.h"
#include "creatures/screens/zoo_item_book_panel.h"
#include "framework/ui/ui_manager.h"

namespace game {
namespace {

int Held(PropID item) { return KnapsackManager::GetPropCount(Pocket(), item); }
void Give(PropID item, int count) { Inventory().AddProp(Pocket(), item, count, false, PropGetType::Null); }

class TamingTest : public CreatureTest {
 protected:
  /// Opens the screen at a fainted bat, which likes berries, with the pocket's first stack in the food slot.
  EnemyAI& StartTaming() {
    EnemyAI& bat = Place(PropID::Z_Bat, {1.5F, 0, 0});
    Progress().zooItemBookList.assign(Progress().zooItemBookList.size(), 2);
    bat.SetHp(-bat.hp);
    play.Tap("GamePanel/tame_bt");
    play.Tap("TameZooPanel/cancel_bt");
    return bat;
  }
  void Feed() { play.Tap("TameZooPanel/okButton"); }
};

TEST_F(TamingTest, LikedFoodTamesWithinTenFeeds) {
  Give(PropID::C_Berry, 10);
  const EnemyAI& bat = StartTaming();
  while (!bat.IsTamed()) {
    const float before = bat.tamePercent;
    Feed();
    ASSERT_THAT(bat.tamePercent - before, testing::AllOf(testing::Ge(10), testing::Le(19)));
  }
  EXPECT_FALSE(play.IsActive("TameZooPanel") || play.IsActive("GamePanel/tame_bt"));
  EXPECT_EQ(ThePlayer().followList.at(0)->prop, PropID::Z_Bat);
  EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::Z_Bat, PropGetType::Tame), 1);
}

TEST_F(TamingTest, AFullPenRefusesOnlyTheFeedThatCouldTame) {
  Give(PropID::C_Berry, 5);
  Progress().mountListCount = 0;
  StartTaming().tamePercent = 80;
  Feed();
  Feed();
  EXPECT_EQ(Held(PropID::C_Berry), 4);
}

TEST_F(TamingTest, WhatLandsInTheEmptiedCellIsNotEaten) {
  Give(PropID::C_Berry, 1);
  StartTaming();
  Feed();
  Give(PropID::M_Wood, 3);
  Feed();
  EXPECT_EQ(Held(PropID::M_Wood), 3);
}

TEST_F(TamingTest, ACreatureFinishedMeanwhileTakesNoFood) {
  Give(PropID::C_Berry, 5);
  StartTaming().SetHp(-1);
  Feed();
  EXPECT_EQ(Held(PropID::C_Berry), 5);
  EXPECT_FALSE(play.IsActive("TameZooPanel"));
}

TEST_F(TamingTest, TheFirstSelectionCanBeSplit) {
  Give(PropID::C_Berry, 5);
  StartTaming();
  UI().currentKnapsackList = nullptr;
  play.Tap("TameZooPanel/separate_bt");
  play.WaitFor("SeparatePanel");
}

using CreatureBookTest = CreatureTest;

TEST_F(CreatureBookTest, ADiscoveryLeadsToItsPageAndPaysOnce) {
  const int gold = Progress().gold;
  Place(PropID::Z_Wolf, {5, 0, 0}).SetHp(-1000);
  play.Tap("ZooMsgPanel/examine_bt");
  play.Wait(0.3);
  EXPECT_EQ(play.Find("ZooItemBookPanel/zooName")->Require<engine::ui::Text>().GetText(), "苍鬃狼");
  play.Tap("ZooItemBookPanel/get_bt");
  auto& book = play.Find("ZooItemBookPanel/body")->Parent()->Require<ZooItemBookPanel>();
  book.OnGetButtonClick();
  book.Select(0);
  book.OnGetButtonClick();
  EXPECT_EQ(Progress().gold, gold + 50);
  EXPECT_EQ(play.Find("ZooItemBookPanel/zooName")->Require<engine::ui::Text>().GetText(), "???");
}

class MountScreenTest : public CreatureTest {
 protected:
  void Open() { play.Tap("GamePanel/mount_bt"); }
};

TEST_F(MountScreenTest, ARestingMountCanBeFedAndThenSentOut) {
  Give(PropID::C_Berry, 1);
  MountAI& bat = Tame(PropID::Z_Bat);
  bat.SetHp(5 - bat.hp);
  Open();
  play.Tap("chosePanel/release_bt");
  play.Tap("chosePanel/follow_bt");
  EXPECT_TRUE(Progress().CurrentMounts.empty());
  EXPECT_TRUE(play.IsActive("chosePanel/StatePanel"));

  play.Tap("chosePanel/feed_bt");
  play.Tap("culturePanel/startFood_bt");
  play.Tap("culturePanel/startFood_bt");
  EXPECT_EQ(bat.hp, 25);
  EXPECT_EQ(Progress().MountSaveDataList[0]->hp, 25);
  play.Tap("culturePanel/rest_bt");
  EXPECT_EQ(Progress().CurrentMounts.size(), 1U);
}

TEST_F(MountScreenTest, AfterAReleaseTheNextMountGetsItsOwnFood) {
  Give(PropID::C_Berry, 1);
  Give(PropID::C_Raw, 1);
  Tame(PropID::Z_Wolf);
  Tame(PropID::Z_Bat);
  Open();
  play.Tap("chosePanel/group/#1");
  play.Tap("chosePanel/feed_bt");
  play.Tap("culturePanel/delete_bt");
  ASSERT_EQ(Progress().MountSaveDataList.size(), 2U);
  play.Tap("culturePanel/rest_bt");
  play.Tap("culturePanel/delete_bt");
  play.Tap("culturePanel/startFood_bt");
  EXPECT_EQ(Held(PropID::C_Berry), 1);
  EXPECT_EQ(Held(PropID::C_Raw), 0);
}

TEST_F(MountScreenTest, OrdersDoNothingOnceTheLastMountIsGone) {
  Tame(PropID::Z_Wolf);
  Open();
  for (const char* order : {"release_bt", "delete_bt", "delete_bt", "release_bt", "feed_bt"}) {
    play.Tap(fmt::format("chosePanel/{}", order));
  }
  play.Find("chosePanel/MountList")->Require<MountList>().OnSetCurrentMountClick();
  EXPECT_TRUE(Progress().MountSaveDataList.empty() && Progress().CurrentMounts.empty());
  EXPECT_TRUE(play.IsActive("chosePanel/wxf"));
  EXPECT_FALSE(GameScene::instance->mountUICameras->Child(0).IsActiveSelf());
}

}  // namespace
}  // namespace game
