/*
 * Moves stacks between the pocket and a storage box, a chest or no source at all, and checks that
 * nothing is lost, doubled or counted twice. The panel's cancelButton deposits the selected pocket
 * stack when a box is open and deletes it otherwise, while getButton and getAllButton take from
 * the source. Results are read from the live containers, and from a reloaded save where a transfer
 * must be stored at once.
 */
#include "crafting/camp_test.h"
#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/knapsack_list_group.h"
#include "progression/lottery/main_box_assets.h"
#include "world/props/prop3d.h"

namespace game {
namespace {

class TransferTest : public CampTest {
 protected:
  void Open() { UI().ShowPickupAssetsPanel(B_Storage); }
  void Deposit(int cell) {
    TapCell("PickupAssetsPanel/pocketList", cell);
    player.Tap("cancelButton");
  }
  /// In the saved pocket and in the saved box.
  std::pair<int, int> OnDisk(PropID id) const {
    const SaveModuleData saved = SavedProgress();
    return {Count(id, *saved.saveKnapsackDataList[0]), Count(id, *saved.buildData[0]->knapsackData)};
  }

  // Placed while the fixture is being built, so the box stands before a test body runs. The
  // reference follows that building's own container.
  KnapsackData& box = *Place(B_Storage).knapsackData;
};

TEST_F(TransferTest, AStackKeepsItsWearIsSavedOnceAndCountsForNoMission) {
  // Each round starts with a fresh axe in slot 0, with 12 durability left and marked as gathered.
  // Both ways of taking it back must end the same.
  for (const char* button : {"getButton", "getAllButton"}) {
    SCOPED_TRACE(button);
    *Pocket().Slot(0) = ItemGridData(W_Rock_Axe, 1, 0, 12, 0, PropGetType::Gether);
    Open();
    Deposit(0);
    EXPECT_EQ(OnDisk(W_Rock_Axe), std::pair(0, 1));
    player.Tap(button);
    EXPECT_EQ(OnDisk(W_Rock_Axe), std::pair(1, 0));
    EXPECT_EQ(Pocket().Slot(0)->hp, 12);
    // Although it was gathered once, an axe that has been through the box no longer counts towards
    // a mission; otherwise storing and taking it would count again.
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(W_Rock_Axe, PropGetType::Gether), 0);
  }
}

TEST_F(TransferTest, WhatDoesNotFitStaysWhereItIs) {
  // One axe for each slot fills the box, and FillPocket does the same to the pocket with spears,
  // so neither direction has room.
  Inventory().AddProp(box, W_Rock_Axe, box.SlotCount(), false, PropGetType::Null);
  FillPocket();
  Open();
  Deposit(0);
  player.Tap("getButton");
  EXPECT_EQ(std::pair(Count(W_Wood_Spear), Count(W_Rock_Axe)), std::pair(Pocket().SlotCount(), 0));

  KnapsackManager::DestroyProp(*Pocket().Slot(3));
  // Asks for everything, but the one freed slot takes one axe. The gap in the box then shows at
  // its last slot.
  player.Tap("getAllButton");
  EXPECT_EQ(Count(W_Rock_Axe), 1);
  EXPECT_TRUE(box.propDataList.back()->IsEmpty());
}

// The box is opened and closed before each of these, so a panel that still remembered it would let
// its wood be taken or the rock be put in.
TEST_F(TransferTest, WithoutASourceTheLastOneIsOutOfReach) {
  Inventory().AddProp(box, M_Wood, 5, false, PropGetType::Null);
  Put(0, M_Rock, 5);
  const std::function<void()> openings[] = {
      [] { UI().ShowUIPanel("PickupAssetsPanel"); },
      [] { UI().ShowPickupAssetsPanel(D_MainBox); },
      [] { UI().ShowPickupAssetsPanel(Z_Bat); },
  };
  for (const auto& open : openings) {
    Open();
    player.Tap("PickupAssetsPanel/close_bt");
    open();
    TapCell("PickupAssetsPanel/pocketList", 0);
    EXPECT_FALSE(IsLive("getButton") || IsLive("getAllButton"));
    // Without a container the button may be live only as a deletion, and its label has to say so.
    EXPECT_EQ(IsLive("cancelButton"), Label("cancelButton/Text") == "删除");
    Click("getAllButton");
    player.Tap("PickupAssetsPanel/close_bt");
  }
  EXPECT_EQ(std::pair(Count(M_Wood, box), Count(M_Rock)), std::pair(5, 5));
}

TEST_F(TransferTest, AChestsLootCountsAsGatheredAndItsLeftButtonDeletes) {
  Node& chestNode = engine::RequireNode("MainBox");
  auto& chest = chestNode.Require<MainBoxAssets>();
  chest.knapsackData = Inventory().CreateKnapsack(KnapsackType::GAMBox, "宝箱");
  Inventory().AddProp(*chest.knapsackData, M_Wood, 5, false, PropGetType::Gether);
  // Tells the panel which chest is meant; the test above opens the same kind without this and
  // finds no source.
  ThePlayer().currentProp3D = chestNode.Get<Prop3D>();
  Put(0, M_Wood, 3);
  UI().ShowPickupAssetsPanel(D_MainBox);
  player.Tap("getButton");
  // The 3 already there and the 5 from the chest merge into 8, but just the 5 count as gathered.
  EXPECT_EQ(Pocket().Slot(0)->count, 8);
  EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(M_Wood, PropGetType::Gether), 5);

  TapCell("PickupAssetsPanel/pocketList", 0);
  // Declining keeps all 8 and leaves the stack selected, so the second round can delete it without
  // another tap.
  for (const auto& [answer, left] : {std::pair("PopUpPanel/cancel_bt", 8), {"PopUpPanel/ok_bt", 0}}) {
    player.Tap("cancelButton");
    player.Tap(answer);
    EXPECT_EQ(Count(M_Wood), left);
  }
  // Deleted, not moved into the chest.
  EXPECT_EQ(Count(M_Wood, *chest.knapsackData), 0);
}

TEST_F(TransferTest, ASelectionPastASmallerContainerIsDropped) {
  Inventory().AddProp(box, W_Rock_Axe, 15, false, PropGetType::Null);
  Open();
  // The last of 15 axes, a place that the container set below does not have.
  TapCell("zooAssetsList", 14);
  auto& list = player.Find("zooAssetsList")->Require<KnapsackList>();
  list.knapsackData = Inventory().CreateKnapsack(KnapsackType::ZooBackpack, "loot");
  // Rebuilding the view has to let go of the selected cell and hide the surplus ones, or they
  // would point past the end of the new container.
  list.InitView();
  EXPECT_FALSE(list.currentItemGrid);
  EXPECT_FALSE(player.IsActive("zooAssetsList/content/#14"));
}

TEST_F(TransferTest, TheTimedGiftIsHeldBackOnlyWhileItIsOpen) {
  Open();
  EXPECT_TRUE(GameScene::instance->otherPanelShow);
  player.Tap("PickupAssetsPanel/close_bt");
  EXPECT_FALSE(GameScene::instance->otherPanelShow);
}

TEST_F(TransferTest, AGroupClearsItsHighlightsOnce) {
  Put(0, M_Wood);
  Open();
  TapCell("PickupAssetsPanel/pocketList", 0);
  const auto& list = player.Find("PickupAssetsPanel/pocketList")->Require<KnapsackList>();
  KnapsackListGroup group{{list.currentItemGrid->item}};
  // The first call clears the highlight and uses up the group's work; the second, with another
  // sprite, must change nothing, so the first sprite stays.
  group.CloseCheckedImages(list.unlockItemSprite);
  group.CloseCheckedImages(list.lockItemSprite);
  EXPECT_EQ(list.currentItemGrid->item->sprite, list.unlockItemSprite);
}

}  // namespace
}  // namespace game
