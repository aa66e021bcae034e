/*
 * Plays crafting through the game's own screens: by hand on MakePanel, and at a building on
 * ForgePanel, where products take time in slots. The tests put ingredients straight into numbered
 * pocket slots, tap recipes and buttons, then read counts, labels and saved progress to see what
 * was paid and what was given. ForgePanel serves the building in Builder().currentObj, so tests
 * with two buildings, or with none, set that pointer themselves before they open it. Mission
 * guidance is tested through the same screens, as it opens them and chooses the recipe.
 */
#include "crafting/camp_test.h"
#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/material_panel.h"
#include "crafting/production/forge_panel.h"
#include "creatures/ai/enemy_ai.h"
#include "creatures/spawning/enemy_born.h"
#include "framework/config/table_rows.h"
#include "framework/ui/widgets.h"
#include "progression/missions/misson_guide.h"
#include "progression/tutorial/guidance_mananger.h"

namespace game {
namespace {

class HandCraftingTest : public CampTest {
 protected:
  // The panel is shown only when it is not up yet, so a second call in a test goes on with the
  // same screen. The tab is tapped first, because `cell` counts within the list of that tab.
  void Choose(std::string_view tab, int cell) {
    if (!player.IsActive("MakePanel")) UI().ShowCoreSystemPanel("MakePanel");
    player.Tap(tab);
    TapCell("recipeList", cell);
  }
  // Pays for exactly one axe and leaves its popup unanswered, so that each caller decides what
  // happens to the product that is still pending.
  void MakeAxe() {
    Put(0, M_Branch, 3);
    Put(1, M_Rock, 3);
    Choose("tab_weapons", 0);
    player.Tap("MakePanel/make_bt");
  }
};

TEST_F(HandCraftingTest, TheIngredientsGoAtOnceAndOneProductComesOnOk) {
  MakeAxe();
  player.Wait(1);
  // A sum of zero says two things at once: all six ingredients are gone, and the axe has not come
  // yet.
  EXPECT_EQ(Count(M_Branch) + Count(M_Rock) + Count(W_Rock_Axe), 0);
  Click("PopUpPanel/ok_bt");
  // A second press on the same ok must not bring a second axe.
  Click("PopUpPanel/ok_bt");
  EXPECT_EQ(Count(W_Rock_Axe), 1);
  EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(W_Rock_Axe, PropGetType::Make), 1);
  EXPECT_THAT(Label("materials/#0/progress"), testing::StartsWith("<color=#A61811>0<"));
}

TEST_F(HandCraftingTest, TheProductComesEvenWhenItsOkNeverDoes) {
  MakeAxe();
  // Another popup takes the panel over, so the ok tapped next answers this hint and not the axe's
  // own popup.
  UI().ShowPopUpPanel(PopUpType::HINT, "?", {}, {});
  player.Tap("PopUpPanel/ok_bt");
  EXPECT_EQ(Count(W_Rock_Axe), 1);

  KnapsackManager::DestroyProp(*KnapsackManager::IsContainProp(Pocket(), W_Rock_Axe));
  MakeAxe();
  // The pocket is filled while the axe is pending, so after the restart there is no room for it
  // and it must turn up in the mailbox: 0 in the pocket, 1 in the mail.
  FillPocket();
  Restart();
  EXPECT_EQ(std::pair(Count(W_Rock_Axe), Count(W_Rock_Axe, MailBox())), std::pair(0, 1));

  KnapsackManager::DestroyProp(*Pocket().Slot(2));
  MakeAxe();
  // Leaving for the menu must also settle the pending axe, and early enough for it to be in the
  // saved pocket one frame later.
  engine::World::Current().LoadScene("MenuScene");
  player.Step();
  EXPECT_EQ(Count(W_Rock_Axe, *SavedProgress().saveKnapsackDataList[0]), 1);
}

TEST_F(HandCraftingTest, OnlyTheProductNeedsRoom) {
  const int fullStack = KnapsackManager::GetPropData(M_Fiber)->maxCount;
  Put(0, M_Fiber, fullStack);
  Put(1, M_Rope);
  // With no slot left free, the new rope can only join the rope in slot 1, which makes two.
  FillPocket();
  Choose("tab_materials", 0);
  player.Tap("MakePanel/make_bt");
  player.Tap("PopUpPanel/ok_bt");
  EXPECT_EQ(Count(M_Rope), 2);

  Put(1, W_Wood_Spear);
  player.Tap("MakePanel/make_bt");
  EXPECT_TRUE(player.IsActive("GiftBagPanel"));
  // A rope costs three fibre. Two presses would have taken six, so a loss of three shows that the
  // second, which had nowhere to put its rope, cost nothing.
  EXPECT_EQ(Count(M_Fiber), fullStack - 3);
}

TEST_F(HandCraftingTest, TheMakeButtonIsGreyWhileThePocketCannotPayAndSaysWhy) {
  const auto isGrey = [&] {
    return player.Find("MakePanel/make_bt")->Require<engine::ui::Image>().color != engine::kWhite;
  };
  Put(0, M_Branch, 3);
  Choose("tab_weapons", 0);
  EXPECT_TRUE(isGrey());
  player.Tap("MakePanel/make_bt");
  EXPECT_THAT(Toasts(), testing::Contains("材料不足！"));
  EXPECT_EQ(Count(M_Branch), 3);

  Put(1, M_Rock, 3);
  // The rocks went into the pocket directly, not through the panel, so the recipe is chosen again
  // before the button's colour is read.
  Choose("tab_weapons", 0);
  EXPECT_FALSE(isGrey());
  player.Tap("MakePanel/make_bt");
  // The press spent the only set of ingredients, so the button must turn grey without the recipe
  // being chosen anew.
  EXPECT_TRUE(isGrey());
}

TEST_F(HandCraftingTest, ABuildingsRecipeIsNamedButNotMade) {
  Put(0, M_Wood, 9);
  Put(1, M_Fiber, 3);
  Choose("tab_materials", 1);
  EXPECT_EQ(Label("MakePanel/hint"), "该物品需要使用工作台进行制做!");
  // Only what is made by hand keeps its colours, its tick among them: a green tick means that it can be made here.
  const auto isGrey = [&](int cell, std::string_view part) {
    // Grey is told here by a material set on the image, unlike the make button, whose tint
    // changes.
    const Node& shown = *player.Find(fmt::format("recipeList/#0/#{}/{}", cell, part));
    EXPECT_TRUE(shown.IsActiveInScene()) << part;
    return shown.Require<engine::ui::Image>().material != nullptr;
  };
  for (const char* part : {"img", "tag"}) {
    EXPECT_EQ(std::pair(isGrey(0, part), isGrey(1, part)), std::pair(false, true)) << part;
  }
  EXPECT_FALSE(player.IsActive("MakePanel/make_bt"));
  // The button is hidden, but a press that reaches it all the same must not spend the wood.
  Click("MakePanel/make_bt");
  EXPECT_EQ(Count(M_Wood), 9);
}

/// Starts the go-to guidance of `mission`, which asks for `item` got that way; the guide keeps the mission, which
/// outlives it in the test.
MissonGuide& StartGuide(MissionData& mission, PropID item, PropGetType way, int count = 0) {
  mission.missionPropID = item;
  mission.propGetType = way;
  mission.count = count;
  MissonGuide& guide = *GuidanceMananger::instance->missonGuide;
  guide.StartGuide(mission);
  return guide;
}

TEST_F(HandCraftingTest, GuidanceTurnsToTheTabOfItsItem) {
  Put(0, M_Fiber, 4);
  Put(1, C_HemostasisGrass, 4);
  MissionData mission;
  StartGuide(mission, C_Bandage, PropGetType::Make);
  // The item is made by hand and its ingredients are in the pocket, so there is nowhere to lead
  // the player. The guidance is over at once, with the panel open at the bandage, which is why no
  // recipe is chosen below.
  EXPECT_FALSE(MissonGuide::Guiding());
  // The second round passes only if the bandage stays chosen after the first one is made.
  for (int i = 0; i < 2; ++i) {
    player.Tap("MakePanel/make_bt");
    player.Tap("PopUpPanel/ok_bt");
  }
  EXPECT_EQ(Count(C_Bandage), 2);
}

TEST_F(HandCraftingTest, LessonsOfOtherScreensPointAtNothingHere) {
  Put(0, M_Wood, 5);
  Put(1, M_Rock, 5);
  Put(2, C_Raw);
  Put(3, M_Branch);
  UI().ShowCoreSystemPanel("MakePanel");
  GuidanceMananger& guide = *GuidanceMananger::instance;
  // Left to itself it would point the way to the right screen.
  guide.SetEnabled(false);
  const struct {
    int step, currentStep;
    const char* tab;
    int cell;
  } cases[] = {{11, 3, "tab_buildings", 1}, {12, 2, "tab_food", 0}, {2, 5, "tab_weapons", 1}};
  for (const auto& c : cases) {
    // The lesson's state is set before the recipe is tapped, so a finger that the choice itself
    // would bring up is caught as well.
    Progress().guideStep = c.step;
    guide.currentStep = c.currentStep;
    Choose(c.tab, c.cell);
    player.Wait(0.3);
    EXPECT_FALSE(guide.fingerImg->IsRunning() || guide.GetNode().Require<engine::ui::Image>().IsEnabled()) << c.step;
  }
}

/// Videos are on, so each waits for the Java side's answer.
class ForgeTest : public CampTest {
 protected:
  ForgeTest() : CampTest(2) {}

  // Place leaves the newest building in Builder().currentObj, so this opens the screen of the last
  // one placed unless a test has changed the pointer.
  void Open() { UI().ShowUIPanel("ForgePanel"); }
};

TEST_F(ForgeTest, ASlotIsLoadedCountsDownUnwatchedAndIsTakenOnce) {
  const AutoYieldData& slot = Place(B_CampingFrame).AutoYieldDataArr[0];
  Put(0, C_Raw, 2);
  Put(1, M_Branch, 2);
  Open();
  player.Tap("okBtn");
  // The second press comes while the first meat is still cooking and must cost nothing: of two raw
  // pieces one is left.
  player.Tap("okBtn");
  EXPECT_EQ(std::pair(slot.propID, Count(C_Raw)), std::pair(C_Barbecue, 1));

  player.Tap("ForgePanel/close_bt");
  player.Wait(11);
  Open();
  FillPocket();
  // The pocket is full, so the product has to stay in its slot, still done, instead of being lost.
  Click("slot0/done_bt");
  EXPECT_TRUE(slot.IsDone());

  KnapsackManager::DestroyProp(*Pocket().Slot(5));
  Click("slot0/done_bt");
  Click("slot0/done_bt");
  Restart();
  EXPECT_EQ(Count(C_Barbecue), 1);
  // After the restart the slot is looked up in the progress anew and not through `slot`, which was
  // taken from the game before it.
  EXPECT_TRUE(Progress().buildData[0]->AutoYieldDataArr[0].IsFree());
}

TEST_F(ForgeTest, AVideoPaysTheBuildingThatAskedForIt) {
  BuildData& bench = Place(B_WorkBench);
  Node* benchObject = Builder().currentObj;
  const BuildData& furnace = Place(B_Furnace, kYard + Vec3(5, 0, 0));
  Node* furnaceObject = Builder().currentObj;
  bench.AutoYieldDataArr[0] = {true, M_WoodPlank, 500};

  Builder().currentObj = benchObject;
  Open();
  player.Tap("slot0/done_bt");
  // A failed video changes nothing: the slot stays busy and its button can be tapped again.
  EndVideo("onVideoFailed");
  EXPECT_TRUE(bench.AutoYieldDataArr[0].IsBusy());
  player.Tap("slot0/done_bt");
  EndVideo("onVideoComplete");
  EXPECT_TRUE(bench.AutoYieldDataArr[0].IsDone());

  player.Tap("slot2/add");
  player.Tap("ForgePanel/close_bt");
  // The video was asked for at the bench, but its answer comes while the furnace's screen is open.
  // The reward must follow the building that asked, not the current one.
  Builder().currentObj = furnaceObject;
  Open();
  EndVideo("onVideoComplete");
  EXPECT_TRUE(SavedProgress().buildData[0]->AutoYieldDataArr[2].isUnlock);
  EXPECT_FALSE(furnace.AutoYieldDataArr[2].isUnlock);
  // The answer for the bench must not turn the open screen to the bench's recipes either; the
  // furnace's own is still chosen.
  EXPECT_EQ(player.Find("forgeList")->Require<KnapsackList>().SelectedEntry()->propID, M_IronSmall);
}

TEST_F(ForgeTest, InTheLessonTheFreeSpeedUpShowsNoVideoButALockedSlotStillDoes) {
  BuildData& bench = Place(B_WorkBench);
  bench.AutoYieldDataArr[0] = {true, M_WoodPlank, 500};
  // The speed-up is free at step 11 and costs a video again at step 13, while the locked slot
  // beside it shows its video at both.
  for (const int step : {11, 13}) {
    SCOPED_TRACE(step);
    Progress().guideStep = step;
    Open();
    player.Step();
    EXPECT_EQ(player.IsActive("slot0/done_bt/video"), step == 13);
    EXPECT_TRUE(player.IsActive("slot1/kuang/add/video"));
    player.Tap("ForgePanel/close_bt");
  }
}

TEST_F(ForgeTest, TheOppoStoreAndTheAskingMiStoreAskBeforeTheVideoForASlot) {
  const AutoYieldData& slot = Place(B_WorkBench).AutoYieldDataArr[3];
  for (const Store& store : kStores) {
    SCOPED_TRACE(fmt::format("OPPO {}, Mi {}, strategy {}", store.isOPPO, store.isMi, store.strategy));
    BuildFor(store);
    Open();
    WatchVideoFor(store, "slot3/add", [&] { return !slot.isUnlock; });
    EXPECT_TRUE(slot.isUnlock);
    player.Tap("ForgePanel/close_bt");
    // The slot is locked again for the next store; otherwise its check would pass before any video
    // was watched.
    Progress().buildData[0]->AutoYieldDataArr[3].isUnlock = false;
  }
}

TEST_F(ForgeTest, AMissionMadeAtABuildingLeadsToItsMissingMaterialFirstAndThenToTheBuilding) {
  Place(B_CampingFrame);
  Put(0, M_Branch);
  MissionData mission;
  MissonGuide& guide = StartGuide(mission, C_Barbecue, PropGetType::Make);
  player.Wait(0.1);
  const engine::Node& fire = engine::RequireNode("Buildings").LastChild();
  // Raw meat is had from creatures only.
  ASSERT_TRUE(guide.GuideTarget());
  EXPECT_TRUE(guide.GuideTarget()->Get<EnemyAI>() || guide.GuideTarget()->Get<EnemyBorn>());
  // While the guide leads to an ingredient, no building is named. Once the meat is in the pocket
  // it turns to the fire by itself, without being started again.
  EXPECT_EQ(guide.makeProp, Null);

  Put(1, C_Raw);
  player.Wait(0.1);
  EXPECT_EQ(guide.GuideTarget(), &fire);
  EXPECT_EQ(guide.makeProp, B_CampingFrame);
  EXPECT_EQ(MissonGuide::Guiding(), &guide);
}

TEST_F(ForgeTest, AMaterialThatIsMadeAtABuildingIsChosenThereFirst) {
  Place(B_WorkBench);
  const engine::Node& bench = engine::RequireNode("Buildings").LastChild();
  // Place has made the bench the current building. Clearing that leaves it to the player's arrival
  // to open the screen, as nothing here calls Open.
  Builder().currentObj = nullptr;
  // A bed takes three planks, of two wood each, and twelve fibre.
  Put(0, M_Wood, 6);
  Put(1, M_Fiber, 12);
  MissionData mission;
  MissonGuide& guide = StartGuide(mission, B_Bed, PropGetType::Build);
  player.Wait(0.1);
  EXPECT_EQ(guide.GuideTarget(), &bench);
  EXPECT_EQ(guide.makeProp, B_WorkBench);

  ThePlayer().SetPlayerPosition(bench.ToWorld({0, 0, 2.5F}), engine::kZero);
  player.Wait(0.1);
  ThePlayer().SetPlayerPosition(bench.ToWorld({0, 0, 1}), engine::kZero);
  auto& screen = player.WaitFor("ForgePanel", 2).Require<ForgePanel>();
  // The screen opens at the plank and not at the bed that the mission wants, because the planks
  // have to be made first.
  EXPECT_EQ(screen.forgeList->SelectedEntry()->propID, M_WoodPlank);
  EXPECT_EQ(MissonGuide::Guiding(), nullptr);
}

TEST_F(ForgeTest, TheRecipeShownIsTheOneMadeAfterTheGuidanceChoseItAfterAMakingAndWhenReopened) {
  auto& slots = Place(B_WorkBench).AutoYieldDataArr;
  // The knife will occupy the first slot. With a second one open, the refused press below can only
  // be due to the missing bones, not to a lack of slots.
  slots[1].isUnlock = true;
  const engine::Node& bench = engine::RequireNode("Buildings").LastChild();
  Builder().currentObj = nullptr;
  // Enough for one bone knife, and for the camp frame, which is the bench's first recipe.
  Put(0, M_Bone, 4);
  Put(1, M_Rope, 2);
  Put(2, M_Wood, 5);
  Put(3, M_Rock, 5);
  MissionData mission;
  StartGuide(mission, W_Bone_Knife, PropGetType::Make, 1);
  ThePlayer().SetPlayerPosition(bench.ToWorld({0, 0, 1}), engine::kZero);
  // This reference is used again after the screen is closed and reopened, so it relies on the
  // panel being hidden and not destroyed.
  const KnapsackList& recipes = *player.WaitFor("ForgePanel", 2).Require<ForgePanel>().forgeList;
  // The item's name, its first ingredient's count and what the button makes all follow the highlighted cell.
  const auto expectShown = [&](PropID product, std::string_view firstCount) {
    ASSERT_TRUE(recipes.SelectedEntry());
    EXPECT_EQ(recipes.SelectedEntry()->propID, product);
    EXPECT_EQ(Label("itemInfo/name"), PropDisplayName(product));
    EXPECT_THAT(Label("ingredients/materials/#0/progress"), testing::StartsWith(firstCount));
  };

  // A knife takes three bones: four in the pocket show as 4/3 in the colour for enough, and the
  // one left after the making shows in the colour for too few.
  expectShown(W_Bone_Knife, "<color=#56910D>4/3<");
  player.Tap("okBtn");
  EXPECT_EQ(slots[0].propID, W_Bone_Knife);
  expectShown(W_Bone_Knife, "<color=#A61811>1<");
  // Short of bones, the press is refused rather than spent on another recipe.
  Click("okBtn");
  EXPECT_EQ(slots[1].propID, Null);
  EXPECT_EQ(std::pair(Count(M_Wood), Count(M_Rock)), std::pair(5, 5));

  player.Tap("ForgePanel/close_bt");
  Open();
  player.Step();
  // The product is read from the list itself, so this checks only that the labels agree with the
  // highlighted cell; the next line says which recipe that is.
  expectShown(recipes.SelectedEntry()->propID, "<color=#56910D>5/5<");
  EXPECT_EQ(recipes.SelectedEntry()->propID, B_CampingFrame);
  player.Tap("okBtn");
  EXPECT_EQ(slots[1].propID, B_CampingFrame);
}

/// A product taken from a slot counts in the recipe shown, and in the others that need it, once it is in the pocket,
/// without the screen being closed and opened again: the bed, chosen while its last plank was made, can then be made.
TEST_F(ForgeTest, AProductTakenCountsInTheRecipesThatNeedIt) {
  Place(B_WorkBench);
  // Two wood make one plank, which with the two in the pocket gives the three that the bed needs.
  Put(0, M_Wood, 2);
  Put(1, M_Fiber, 12);
  Put(2, M_WoodPlank, 2);
  Open();
  const KnapsackList& recipes = *player.WaitFor("ForgePanel", 2).Require<ForgePanel>().forgeList;
  player.Wait(0.5);
  const auto choose = [&](PropID product) {
    // The cell is looked up by its product, so the test does not depend on the order of the
    // recipes. An empty cell has no entry and is passed over.
    for (const ItemGrid* cell : recipes.group->GetAllInChildren<ItemGrid>()) {
      if (const auto entry = cell->GetPropData(); entry && entry->propID == product) {
        player.TapAt(cell->GetNode().Position());
        return;
      }
    }
    FAIL() << PropName(product) << " is not made here";
  };
  choose(M_WoodPlank);
  ASSERT_EQ(recipes.SelectedEntry()->propID, M_WoodPlank);
  player.Tap("okBtn");
  // The bed is chosen while the plank is made, and shows two of three.
  choose(B_Bed);
  player.Wait(5);
  player.Tap("slot0/done_bt");
  player.Tap("PopUpPanel/ok_bt");
  player.Wait(0.5);
  ASSERT_EQ(Count(M_WoodPlank), 3);
  EXPECT_THAT(Label("ingredients/materials/#0/progress"), testing::StartsWith("<color=#56910D>3/3<"));
  EXPECT_TRUE(player.Find("okBtn")->Require<engine::ui::Button>().interactable);
}

TEST_F(ForgeTest, WithoutABuildingTheScreensStayShut) {
  Place(B_WorkBench);
  Open();
  player.Tap("ForgePanel/close_bt");
  // The panel has already been up for the bench, and what it showed then must not let it open
  // again without a building.
  Builder().currentObj = nullptr;
  for (const char* panel : {"ForgePanel", "AutoYieldPanel"}) {
    UI().ShowUIPanel(panel);
    player.Step();
    EXPECT_FALSE(player.IsActive(panel));
  }
}

}  // namespace
}  // namespace game
