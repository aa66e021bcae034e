/*
 * Plays the creature screens the way a player would, tapping buttons by path, then checks labels,
 * node states, the pocket and the saved progress. The taming tests feed a fainted bat through the
 * taming panel, the book tests open pages in different states of discovery, and the mount tests
 * give orders to tamed creatures. The pocket is filled before the taming panel opens, because the
 * panel takes its first food from there. Some tests also call a panel's handler or write progress
 * directly, then go on through the same widgets.
 */
#include "creature_test.h"
#include "creatures/screens/mount_list.h"
#include "creatures/screens/zoo_item_book_panel.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/ui/ui_manager.h"
#include "world/display/head_hp_panel.h"

namespace game {
namespace {

void Give(PropID item, int count) { Inventory().AddProp(Pocket(), item, count, false, PropGetType::Null); }

class TamingTest : public CreatureTest {
 protected:
  /// Opens the screen at a fainted bat, which likes berries, with the pocket's first stack in the food slot.
  EnemyAI& StartTaming() { return StartTaming(Place(Z_Bat, {1.5F, 0, 0})); }
  // Book entries are set to 2, the state that the book shows as already claimed, before the bat
  // faints. The panel stays open after cancel_bt, and the tests go on to use its food slot and
  // okButton.
  EnemyAI& StartTaming(EnemyAI& bat) {
    Progress().zooItemBookList.assign(Progress().zooItemBookList.size(), 2);
    // SetHp takes a change, not a new value, so this leaves exactly 0 health. That is a faint, in
    // which the bat can still be tamed; one point less finishes it.
    bat.SetHp(-bat.hp);
    player.Tap("GamePanel/tame_bt");
    player.Tap("TameZooPanel/cancel_bt");
    return bat;
  }
  void Feed() { player.Tap("TameZooPanel/okButton"); }
};

TEST_F(TamingTest, LikedFoodTamesWithinTenFeeds) {
  Give(C_Berry, 10);
  const EnemyAI& bat = StartTaming();
  // The ten berries bound this loop: at 10 percent or more a feed, ten feeds bring at least 100.
  // The last feed must show its full gain too, so the percentage may not be cut off at 100.
  while (!bat.IsTamed()) {
    const float before = bat.tamePercent;
    Feed();
    ASSERT_THAT(bat.tamePercent - before, testing::AllOf(testing::Ge(10), testing::Le(19)));
  }
  EXPECT_FALSE(player.IsActive("TameZooPanel") || player.IsActive("GamePanel/tame_bt"));
  EXPECT_EQ(ThePlayer().followList.at(0)->prop, Z_Bat);
  EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(Z_Bat, PropGetType::Tame), 1);
}

// The body of a tamed bat waits out of the world for its spawner's next bat, and leaves no countdown on the screen.
TEST_F(TamingTest, ATamedBodyTakesItsCountdownAlong) {
  Give(C_Berry, 10);
  EnemyAI& bat = Spawn(Z_Bat);
  // Puts the spawned bat at the same offset of 1.5 that the default StartTaming uses.
  bat.navMeshAgent->Warp(yard + Vec3(1.5F, 0, 0));
  StartTaming(bat);
  // Without this check the last expectation would also hold for a countdown that was never shown.
  ASSERT_TRUE(bat.hpPanel->GetNode().IsActiveInScene());
  while (!bat.IsTamed()) Feed();
  player.Wait(0.5);
  EXPECT_FALSE(bat.hpPanel->GetNode().IsActiveInScene());
}

TEST_F(TamingTest, AFullPenRefusesOnlyTheFeedThatCouldTame) {
  Give(C_Berry, 5);
  Progress().mountListCount = 0;
  // A feed adds at most 19, so the first one ends at 99 or less and is eaten even though the pen
  // has no room. It leaves at least 90, from where the next could pass 100, so that one is refused
  // and 4 of the 5 berries remain.
  StartTaming().tamePercent = 80;
  Feed();
  Feed();
  EXPECT_EQ(Count(C_Berry), 4);
}

// The food slot empties with the stack that it was filled from, and 投喂 waits for the next.
TEST_F(TamingTest, WhatLandsInTheEmptiedCellIsNotEaten) {
  Give(C_Berry, 1);
  StartTaming();
  ASSERT_TRUE(player.IsActive("TameZooPanel/foodSlot/img"));
  Feed();
  EXPECT_FALSE(player.IsActive("TameZooPanel/foodSlot/img"));
  // The wood takes the cell that the berry left. A food slot that still pointed at that cell would
  // eat one piece and leave 2.
  Give(M_Wood, 3);
  Feed();
  EXPECT_EQ(Count(M_Wood), 3);
}

TEST_F(TamingTest, ACreatureFinishedMeanwhileTakesNoFood) {
  Give(C_Berry, 5);
  // The bat is already at 0, so one more point finishes it while the panel is open. The next feed
  // has to notice this, keep the berry and close the panel.
  StartTaming().SetHp(-1);
  Feed();
  EXPECT_EQ(Count(C_Berry), 5);
  EXPECT_FALSE(player.IsActive("TameZooPanel"));
}

TEST_F(TamingTest, TheFirstSelectionCanBeSplit) {
  Give(C_Berry, 5);
  StartTaming();
  // With no current list, the split has to work from the stack that the panel selected by itself
  // on opening.
  UI().currentKnapsackList = nullptr;
  player.Tap("TameZooPanel/separate_bt");
  player.WaitFor("SeparatePanel");
}

TEST_F(TamingTest, MoreLikedFoodsThanCellsFillThemAll) {
  // The foods change after the panel has been filled, so it must be closed and opened again to
  // show them. Twenty is meant to exceed the cells, and filling must stop at the last one.
  StartTaming().likeFoods.assign(20, C_Berry);
  player.Tap("TameZooPanel/close_bt");
  player.Tap("GamePanel/tame_bt");
  EXPECT_THAT(player.Find("TameZooPanel/likesFoods")->Children(),
              testing::Each(testing::Property(&Node::IsActiveSelf, true)));
}

using CreatureBookTest = CreatureTest;

TEST_F(CreatureBookTest, ADiscoveryLeadsToItsPageAndPaysOnce) {
  const int gold = Progress().gold;
  Place(Z_Wolf, {5, 0, 0}).SetHp(-1000);
  player.Tap("ZooMsgPanel/examine_bt");
  player.Wait(0.3);
  EXPECT_EQ(Label("ZooItemBookPanel/zooName"), "苍鬃狼");
  player.Tap("ZooItemBookPanel/get_bt");
  auto& book = player.Find("ZooItemBookPanel/body")->Parent()->Require<ZooItemBookPanel>();
  // The handler is called directly because the button of a claimed page is not interactable.
  // Neither this second claim nor the one on the undiscovered first page may add to the single
  // reward of 50.
  book.OnGetButtonClick();
  book.Select(0);
  book.OnGetButtonClick();
  EXPECT_EQ(Progress().gold, gold + 50);
  EXPECT_EQ(Label("ZooItemBookPanel/zooName"), "???");
}

TEST_F(CreatureBookTest, APageShowsWhatIsKnownAndWhetherItsGoldWaits) {
  const MapAssetsZooData& row = PropData::mapAssetsZooData.front();
  struct Case {
    // The saved state of the page: 0 is undiscovered, 1 is discovered with the gold waiting, 2 is
    // discovered and claimed.
    int entry;
    std::string name, attack, health, message, reward, button;
    bool canClaim, isClaimed, isSilhouette;
  };
  const std::string attack = std::to_string(row.atkValue);
  const std::string health = std::to_string(row.hp);
  const Case cases[] = {
      {0, "???", "???", "???", "---暂无信息---", "x??", "未达成", false, false, true},
      {1, row.name, attack, health, row.message, "x50", "领 取", true, false, false},
      {2, row.name, attack, health, row.message, "x50", "已领取", false, true, false},
  };
  UI().ShowCoreSystemPanel(PathData::ZooItemBookPanel);
  player.Wait(0.3);
  auto& book = player.Find("ZooItemBookPanel/body")->Parent()->Require<ZooItemBookPanel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The first entry belongs to the first row of the table, from which the expected texts are
    // taken. It must be written before Select, which redraws the page from it.
    Progress().zooItemBookList.front() = c.entry;
    book.Select(0);
    const auto text = [&](std::string_view path) { return Label(fmt::format("ZooItemBookPanel/{}", path)); };
    EXPECT_EQ(std::tuple(text("zooName"), text("attack/value"), text("health/value"), text("msgText")),
              std::tuple(c.name, c.attack, c.health, c.message));
    EXPECT_EQ(std::pair(text("reward/value"), text("get_bt/Text")), std::pair(c.reward, c.button));
    EXPECT_EQ(player.Find("ZooItemBookPanel/get_bt")->Require<engine::ui::Button>().interactable, c.canClaim);
    EXPECT_EQ(player.IsActive("ZooItemBookPanel/get_bt/redPoint"), c.canClaim);
    EXPECT_EQ(player.IsActive("ZooItemBookPanel/gou"), c.isClaimed);
    const auto& picture = player.Find("ZooItemBookPanel/portrait/picture")->Require<engine::ui::Image>();
    // An undiscovered creature is drawn partly transparent, a known one fully opaque.
    EXPECT_EQ(picture.color.a < 1, c.isSilhouette);
  }
}

class MountScreenTest : public CreatureTest {
 protected:
  void Open() { player.Tap("GamePanel/mount_bt"); }
};

TEST_F(MountScreenTest, ARestingMountCanBeFedAndThenSentOut) {
  Give(C_Berry, 1);
  MountAI& bat = Tame(Z_Bat);
  // Leaves the bat at 5 health, too weak to follow: the follow order below brings up StatePanel
  // and sends nothing out.
  bat.SetHp(5 - bat.hp);
  Open();
  player.Tap("chosePanel/release_bt");
  player.Tap("chosePanel/follow_bt");
  EXPECT_TRUE(Progress().CurrentMounts.empty());
  EXPECT_TRUE(player.IsActive("chosePanel/StatePanel"));

  player.Tap("chosePanel/feed_bt");
  player.Tap("culturePanel/startFood_bt");
  // The only berry went with the first tap and healed 20, from 5 to 25. The second tap finds no
  // food and must change nothing, and the saved record has to agree with the live mount.
  player.Tap("culturePanel/startFood_bt");
  EXPECT_EQ(bat.hp, 25);
  EXPECT_EQ(Progress().MountSaveDataList[0]->hp, 25);
  // The button works both ways: here it sends out a resting mount, while in the next test it calls
  // a following one in.
  player.Tap("culturePanel/rest_bt");
  EXPECT_EQ(Progress().CurrentMounts.size(), 1U);
}

TEST_F(MountScreenTest, AfterAReleaseTheNextMountGetsItsOwnFood) {
  Give(C_Berry, 1);
  Give(C_Raw, 1);
  Tame(Z_Wolf);
  Tame(Z_Bat);
  Open();
  player.Tap("chosePanel/group/#1");
  player.Tap("chosePanel/feed_bt");
  player.Tap("culturePanel/delete_bt");
  // The bat is still following, so the first delete is refused. Once it rests, the second removes
  // it, and the food button must then serve the wolf, which eats the raw meat and leaves the
  // berry.
  ASSERT_EQ(Progress().MountSaveDataList.size(), 2U);
  player.Tap("culturePanel/rest_bt");
  player.Tap("culturePanel/delete_bt");
  player.Tap("culturePanel/startFood_bt");
  EXPECT_EQ(Count(C_Berry), 1);
  EXPECT_EQ(Count(C_Raw), 0);
}

TEST_F(MountScreenTest, ARowShowsOnlyWhatItsCellsAndCountsHold) {
  // This is a reference into the shared table, so the changes reach the screen and must be undone
  // at the end. Only EXPECT is used in between, since a failed ASSERT would return before the row
  // is restored.
  MapAssetsZooData& row = *std::ranges::find(PropData::mapAssetsZooData, Z_Wolf, &MapAssetsZooData::prop);
  const MapAssetsZooData shipped = row;
  row.liveFoods.assign(20, C_Raw);
  row.propArr.assign(20, M_Bone);
  // Twenty materials but one count: only the material that has a count may get a visible cell.
  row.countArr = {1};
  Tame(Z_Wolf);
  Open();
  player.Tap("chosePanel/feed_bt");
  EXPECT_THAT(player.Find("culturePanel/likesFoods")->Children(),
              testing::Each(testing::Property(&Node::IsActiveSelf, true)));
  const auto materials = player.Find("culturePanel/materials")->Children();
  EXPECT_EQ(std::ranges::count_if(materials, &Node::IsActiveSelf), 1);
  row = shipped;
}

TEST_F(MountScreenTest, OrdersDoNothingOnceTheLastMountIsGone) {
  Tame(Z_Wolf);
  Open();
  // The first release lets the mount rest so that the first delete can remove it. The orders after
  // that meet an empty list.
  for (const char* order : {"release_bt", "delete_bt", "delete_bt", "release_bt", "feed_bt"}) {
    player.Tap(fmt::format("chosePanel/{}", order));
  }
  player.Find("chosePanel/MountList")->Require<MountList>().OnSetCurrentMountClick();
  EXPECT_TRUE(Progress().MountSaveDataList.empty() && Progress().CurrentMounts.empty());
  EXPECT_TRUE(player.IsActive("chosePanel/wxf"));
  EXPECT_FALSE(GameScene::instance->mountUICameras->Child(0).IsActiveSelf());
}

}  // namespace
}  // namespace game
