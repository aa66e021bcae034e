/*
 * Plays the camp's facilities through their own screens and checks what is left in the pocket, the
 * mailbox, the saved progress and the scene. Each facility test places or selects a building as
 * `Builder().currentObj` before opening a panel. Buttons are often pressed twice in a row, so that
 * a repeated press would show up as a second yield or a second payment. Restarts in between show
 * which results are read back from the save.
 */
#include <algorithm>

#include "crafting/camp_test.h"
#include "framework/config/prop_data.h"
#include "framework/ui/ui_ctrl.h"

namespace game {
namespace {

using FacilitiesTest = CampTest;

TEST_F(FacilitiesTest, TheCollectorGivesOneWaterForEachFilling) {
  auto& slots = Place(B_WaterDevice).AutoYieldDataArr;
  UI().ShowUIPanel("AutoYieldPanel");
  Click("slot0/get_bt");
  EXPECT_EQ(Count(C_Water), 0);

  slots[0].time = slots[1].time = 1;
  player.WaitFor("slot0/get_bt");
  // Three presses over two slots must yield one water in all, and slot 0 must then show a full
  // three minutes again.
  for (const char* button : {"slot0/get_bt", "slot0/get_bt", "slot1/get_bt"}) Click(button);
  EXPECT_EQ(Count(C_Water), 1);
  EXPECT_EQ(Label("slot0/time"), "3分00秒");

  player.Tap("PopUpPanel/ok_bt");
  player.Tap("slot1/add");
  // With the pocket filled, the water has to turn up in the mailbox instead.
  FillPocket();
  Put(0, W_Wood_Spear);
  player.Tap("slot1/get_bt");
  EXPECT_EQ(Count(C_Water, MailBox()), 1);
}

TEST_F(FacilitiesTest, APlotIsBoughtOnceAndKeepsItsRecordAndCrop) {
  // Looks the child up on each call, so that a check after `Restart` does not use a node from
  // before it.
  const auto plot = [] { return &GameScene::instance->croplands->Child(3); };
  Progress().gold = 249;
  Builder().UnLockCropland(3);
  EXPECT_TRUE(Progress().buildData.empty());

  // The question can be answered in the middle of a carry.
  Progress().gold = 600;
  Carry(B_Bed);
  // Of these four calls one may charge: 600 - 250 = 350. The repeated 3 and the indices -1 and 6
  // must cost nothing, just as 249 gold, one short, bought nothing above.
  for (const int index : {3, 3, -1, 6}) Builder().UnLockCropland(index);
  Builder().CancelClick();
  EXPECT_EQ(SavedProgress().gold, 350);
  EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(B_Cropland, PropGetType::Build), 1);

  Put(1, M_CarrotSeed);
  Builder().currentObj = plot();
  UI().ShowUIPanel("ForgePanel");
  player.Tap("okBtn");
  Restart();
  ASSERT_EQ(Progress().buildData.size(), 1U);
  EXPECT_EQ(Progress().buildData[0]->propID, B_Cropland);
  EXPECT_EQ(plot()->Name(), "B_Cropland");
  EXPECT_EQ(plot()->Require("C_Carrot").LocalPosition(), Vec3(-0.8F, 0.89F, 0.6F));

  Builder().currentObj = plot();
  UI().ShowUIPanel("ForgePanel");
  player.Tap("slot0/done_bt");
  player.Tap("slot0/done_bt");
  player.Tap("PopUpPanel/ok_bt");
  EXPECT_EQ(Count(C_Carrot), 1);
  EXPECT_FALSE(plot()->Find("C_Carrot"));
}

TEST_F(FacilitiesTest, APenUpgradeIsWholeAtThePressAndRisesOneLevel) {
  const auto open = [] {
    Builder().currentObj = &engine::RequireNode("B_Rail_Upgrade");
    UI().ShowUpgradePanel();
  };
  open();
  player.Tap("upgrade_bt");
  EXPECT_EQ(Builder().GetNativeBuildLv(B_Rail), 1);

  for (const int level : {2, 3}) {
    // A copy, so the row still describes this step's cost and name after the upgrade and the
    // restart.
    const BuildUpgradeData row = *Builder().GetNativeBuildUpgradeData(B_Rail, true);
    for (std::size_t i = 0; i < row.propIDArr.size(); ++i) {
      // Twice the price is handed out, so after two presses exactly one price must remain; a
      // second charge would leave nothing.
      Inventory().AddProp(Pocket(), row.propIDArr[i], 2 * row.countArr[i], false, PropGetType::Null);
    }
    open();
    EXPECT_EQ(Label("UpgradeBuildPanel/title/Text"), fmt::format("{}级兽栏", level - 1));
    Click("upgrade_bt");
    Click("upgrade_bt");

    // Read before any waiting: level, mounts (6 at level 2, 9 at level 3) and payment must already
    // be saved together.
    const SaveModuleData saved = SavedProgress();
    EXPECT_EQ(std::pair(saved.nativeBuildList[0].count, saved.mountListCount), std::pair(level, level * 3));
    EXPECT_EQ(Count(row.propIDArr[0], *saved.saveKnapsackDataList[0]), row.countArr[0]);
    // Level 2 is left to finish in play, level 3 is cut off by a restart; both must end with the
    // new pen standing.
    level == 2 ? player.Wait(4.6) : Restart();
    EXPECT_EQ(engine::FindNodeWithTag("B_Rail")->Name(), row.name);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(B_Rail, PropGetType::Build), level - 1);
  }
  open();
  EXPECT_TRUE(player.IsActive("ymj"));
  EXPECT_FALSE(player.IsActive("upgrade_bt"));
}

TEST_F(FacilitiesTest, WhatComesByItselfWaitsForTheLootWindowAndTheBuildingsWindows) {
  const struct {
    const char* window;
    std::function<void()> open;
  } cases[] = {
      {"PickupAssetsPanel", [] { UI().ShowPickupAssetsPanel(D_MainBox); }},
      {"ForgePanel",
       [this] {
         Place(B_CampingFrame);
         UI().ShowUIPanel("ForgePanel");
       }},
      {"AutoYieldPanel",
       [this] {
         // Set 6 m aside because the campfire of the case before still stands at `kYard`.
         Place(B_WaterDevice, kYard + Vec3(6, 0, 0));
         UI().ShowUIPanel("AutoYieldPanel");
       }},
  };
  const auto anyModal = [] {
    return std::ranges::any_of(UI().Canvas().Children(), [](const Node* panel) {
      const auto* ctrl = panel->IsActiveSelf() ? panel->Get<UI_Ctrl>() : nullptr;
      return ctrl && ctrl->modal;
    });
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    c.open();
    player.Wait(0.5);
    ASSERT_TRUE(player.IsActive(c.window));
    UI().ShowRewardPanel({M_Wood}, {3}, nullptr, false, true);
    player.Step();  // A reward is asked for once its delay is over.
    UI().ShowDialogPanel({"after the window"});
    UI().ShowZooMsgPanel(Z_Bat, true);
    player.Wait(2);
    EXPECT_FALSE(anyModal()) << "a panel came over the window";

    // Closing the window releases the held panels one by one, in the order they were asked for,
    // each after the one before is dismissed.
    player.Tap(fmt::format("{}/close_bt", c.window));
    player.WaitFor("RewardPanel", 3);
    player.Tap("RewardPanel/ok_bt");
    player.WaitFor("DialogPanel", 3);
    player.Tap("DialogPanel");
    player.WaitFor("ZooMsgPanel", 3);
    player.Tap("ZooMsgPanel/close_bt");
    player.Wait(1);
  }
}

}  // namespace
}  // namespace game
