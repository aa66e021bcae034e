/*
 * Plays the pocket screen of a camp scene through simulated taps and touches, then checks the
 * stored slots, the labels and which buttons answer. The usual order is to fill slots with Put,
 * open the screen, select a cell and press a button, because the buttons act on the selected
 * entry; Use and Split bundle those last two steps. Checks read the live containers directly, or
 * go through SavedProgress where the result must already be on disk. The tooltip's placement is
 * tested once as plain geometry without a scene, and again on the real lists in several screen
 * shapes.
 */
#include "crafting/camp_test.h"
#include "crafting/items/description_panel.h"
#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/knapsack_panel.h"
#include "crafting/items/separate_panel.h"
#include "framework/config/prop_data.h"
#include "framework/config/table_rows.h"
#include "framework/ui/widgets.h"
#include "progression/missions/misson_guide.h"
#include "progression/tutorial/guidance_mananger.h"

namespace game {
namespace {

// Cells of the equipment column are addressed by number throughout: 0 is the hand, 1 takes a cap,
// 2 is the second weapon and 4 is the quick slot for food.
class KnapsackTest : public CampTest {
 protected:
  KnapsackList& List() const { return player.Find("KnapsackPanel/pocketList")->Require<KnapsackList>(); }
  // Null means that nothing is worn there.
  static PropID Worn(int slot) { return EquipmentColumn().Slot(slot)->propID; }

  // One button serves for eating, equipping and taking off; which of them happens depends on the
  // list and the entry that the tap on the cell has just selected.
  void Use(std::string_view list, int cell) {
    TapCell(list, cell);
    player.Tap("use_bt");
  }
  // The dialog starts at zero and each tap on more_bt asks for one more, so an amount of 0
  // confirms the dialog untouched. The dialog may stop short of the amount asked for.
  void Split(int cell, int amount) {
    TapCell("pocketList", cell);
    player.Tap("separate_bt");
    for (int i = 0; i < amount; ++i) player.Tap("more_bt");
    player.Tap("SeparatePanel/ok_bt");
  }
};

// Unfiltered, entry n of the view is slot n itself. Filtered, the matches are packed to the front
// as copies, and rawIndex is the way back to the slot that a copy stands for.
TEST_F(KnapsackTest, AFilteredViewPacksCopiesThatNameTheirSlots) {
  Put(1, M_Wood, 3);
  Put(4, C_Apple, 2);
  Put(8, W_Rock_Axe);
  Pocket().Slot(9)->propID = D_Bush;
  OpenKnapsack();
  // Compares pointers, not contents: the unfiltered view hands out the pocket's own slot objects.
  EXPECT_EQ(List().View()[4], Pocket().Slot(4));
  EXPECT_EQ(List().group->ChildCount(), Pocket().maxRow * Pocket().lineNum);

  const auto view = List().GetPropDataList({PropType::Material, PropType::Weapon});
  // The filtered view is padded with empty entries up to the size of the pocket.
  ASSERT_EQ(std::ssize(view), Pocket().SlotCount());
  // The wood from slot 1 is packed into place 0, so index is 0 and rawIndex stays 1; likewise the
  // axe from slot 8 gets index 1 and rawIndex 8.
  EXPECT_EQ(std::tuple(view[0]->propID, view[0]->index, view[0]->rawIndex), std::tuple(M_Wood, 0, 1));
  EXPECT_EQ(std::tuple(view[1]->propID, view[1]->index, view[1]->rawIndex), std::tuple(W_Rock_Axe, 1, 8));
  // The apple is of another kind and is left out, and so is the bush in slot 9, so the third entry
  // is already padding.
  EXPECT_TRUE(view[2]->IsEmpty());
}

TEST_F(KnapsackTest, TheButtonsFollowTheSelectedEntry) {
  Put(0, M_Wood, 2);
  Put(1, C_Apple);
  Put(2, W_Rock_Axe);
  Put(3, B_Bed);
  Put(4, B_Ship);
  *EquipmentColumn().Slot(4) = ItemGridData(C_Berry, 5, 4, 0, 4);
  OpenKnapsack();
  // Nothing is selected until a cell is tapped, so there is nothing for the buttons to act on.
  EXPECT_FALSE(IsLive("use_bt") || IsLive("separate_bt") || IsLive("delete_bt"));

  // The flags are the expected states of use_bt, separate_bt, delete_bt and use_bt2. Two pieces of
  // wood can be split while a single apple cannot, and the apple alone of these brings up the
  // quick slot button. The ship keeps the label for use although its button is dead.
  const struct {
    const char* list;
    int cell;
    const char* label;
    bool use, split, remove, quick;
  } cases[] = {
      {"pocketList", 0, "使 用", false, true, true, false}, {"equipmentList", 4, "卸 下", true, false, false, false},
      {"pocketList", 1, "使 用", true, false, true, true},  {"pocketList", 2, "装 备", true, false, true, false},
      {"pocketList", 3, "使 用", true, false, true, false}, {"pocketList", 4, "使 用", false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.list, c.cell));
    TapCell(c.list, c.cell);
    EXPECT_EQ(Label("use_bt/Text"), c.label);
    // The first three buttons stay on screen and are checked for being live; use_bt2 is shown or
    // hidden, so it is checked for being active.
    EXPECT_EQ(std::tuple(IsLive("use_bt"), IsLive("separate_bt"), IsLive("delete_bt"), player.IsActive("use_bt2")),
              std::tuple(c.use, c.split, c.remove, c.quick));
  }

  // Five berries lie in the quick slot, yet a worn stack can be neither split nor deleted, so
  // pressing the dead buttons must open no dialog.
  TapCell("equipmentList", 4);
  Click("separate_bt");
  Click("delete_bt");
  EXPECT_FALSE(player.IsActive("SeparatePanel") || player.IsActive("PopUpPanel"));
}

TEST_F(KnapsackTest, ACellShowsACountOnlyForAStackAndWearAgainstTheFullDurability) {
  const int durability = KnapsackManager::GetPropData(W_Rock_Axe)->hp;
  Put(0, M_Wood, 1);
  Put(1, M_Wood, 2);
  // Three axes in slots 2, 3 and 4: unworn, half worn and with no durability left.
  for (const auto& [slot, wear] : {std::pair(2, durability), {3, durability / 2}, {4, 0}}) {
    Put(slot, W_Rock_Axe);
    Pocket().Slot(slot)->hp = wear;
  }
  OpenKnapsack();
  const auto cell = [](int slot) { return fmt::format("pocketList/#0/#{}", slot); };
  EXPECT_FALSE(player.IsActive(cell(0) + "/count"));
  EXPECT_TRUE(player.IsActive(cell(1) + "/count"));
  EXPECT_EQ(Label(cell(1) + "/count"), "x2");

  // Width of the filled part of a cell's durability bar.
  const auto fill = [&](int slot) {
    return player.Find(cell(slot) + "/hp/value")->Require<engine::ui::Rect>().Size().x;
  };
  EXPECT_GT(fill(2), 0);
  // The half is an integer division, so this equality needs an axe whose full durability is even:
  // 15 of 31 would not fill half the bar.
  EXPECT_FLOAT_EQ(fill(3), fill(2) / 2);
  // At zero the whole bar is hidden, not merely drawn empty.
  EXPECT_FALSE(player.IsActive(cell(4) + "/hp"));
}

TEST_F(KnapsackTest, TheInformationPanelListsWhatTheKindIsGoodFor) {
  using Rows = std::array<std::string, 3>;
  // A value of zero or less becomes a dash. The loop that reads the panel below writes the same
  // dash for a hidden line, so the two sides agree on lines that must not appear.
  const auto row = [](std::string_view label, int value) {
    return value > 0 ? fmt::format("{} +{}", label, value) : std::string("-");
  };
  // The catalogue hands out new objects, so each is held while it is read.
  const auto meat = KnapsackManager::GetPropData<ConsumablesProp>(C_Raw);
  const auto cap = KnapsackManager::GetPropData<EquipmentProp>(E_Cloth_Cap);
  const auto axe = KnapsackManager::GetPropData<WeaponProp>(W_Rock_Axe);
  // Gear shows its full durability, whatever the stack has left.
  const std::pair<PropID, Rows> cases[] = {
      {C_Raw, {row("血   量", meat->hpValue), row("饱食度", meat->foodFullValue), row("水份", meat->moistureValue)}},
      {E_Cloth_Cap, {row("防御力", cap->defense), row("耐久度", cap->hp), "-"}},
      {W_Rock_Axe, {row("攻击力", axe->atkValue), row("耐久度", axe->hp), "-"}},
      {M_Wood, {"-", "-", "-"}},
      {B_Bed, {"-", "-", "-"}},
  };
  for (int slot = 0; const auto& [item, rows] : cases) {
    Put(slot, item);
    // With 1 left in the slot, a panel that showed the stack's remaining durability would differ
    // from the full value expected in the table.
    Pocket().Slot(slot++)->hp = 1;
  }
  OpenKnapsack();
  for (int slot = 0; const auto& [item, rows] : cases) {
    TapCell("pocketList", slot++);
    Rows shown;
    for (int i = 0; i < 3; ++i) {
      // The lines on the panel are numbered from 1, the array from 0.
      const std::string path = fmt::format("itemInfo/property_value_{}", i + 1);
      shown[i] = player.IsActive(path) ? fmt::format("{} {}", Label(path), Label(path + "/value")) : "-";
    }
    EXPECT_EQ(shown, rows) << PropName(item);
  }
}

// The first weapon goes to cell 0, the second to cell 2, and with both taken a third one replaces
// what is in the hand.
TEST_F(KnapsackTest, WeaponsFillTheHandThenTheSecondSlotThenReplaceTheHand) {
  Put(0, W_Rock_Axe);
  Put(1, W_Wood_Spear);
  Put(2, W_Iron_Knife);
  // An unusual durability marks this axe, so that it can be recognised when it comes back to the
  // pocket.
  Pocket().Slot(0)->hp = 7;
  OpenKnapsack();
  Use("pocketList", 0);
  Use("pocketList", 1);
  EXPECT_EQ(Worn(2), W_Wood_Spear);
  EXPECT_EQ(ThePlayer().currentWeaponProp->propID, W_Rock_Axe);

  Use("pocketList", 2);
  // The knife leaves pocket slot 2 and the axe from the hand takes its place, still with 7 left;
  // the spear in the second slot is not touched.
  EXPECT_EQ(std::pair(Pocket().Slot(2)->propID, Pocket().Slot(2)->hp), std::pair(W_Rock_Axe, 7));
  // The attack shown is a base of 10 plus that of the weapon in the hand.
  EXPECT_EQ(Label("attack/Text"), std::to_string(10 + ThePlayer().currentWeaponProp->atkValue));

  // Clearing the second slot leaves the knife in the hand. Clearing the hand as well falls back to
  // W_Fist, so the current weapon still has an id, and the emptied cell has nothing left to use.
  Use("equipmentList", 2);
  EXPECT_EQ(ThePlayer().currentWeaponProp->propID, W_Iron_Knife);
  Use("equipmentList", 0);
  EXPECT_EQ(ThePlayer().currentWeaponProp->propID, W_Fist);
  EXPECT_FALSE(IsLive("use_bt"));
}

TEST_F(KnapsackTest, EachCellOfTheEquipmentColumnTakesOnlyItsOwnKind) {
  Put(0, E_Cloth_Cap);
  Put(1, W_Rock_Axe);
  Put(2, M_Wood);
  OpenKnapsack();
  const auto& screen = player.Find("panels/KnapsackPanel")->Require<KnapsackPanel>();
  // Pairs of a pocket slot and the number of equipment cells that should accept it: the cap fits
  // one, the axe fits the hand and the second slot, the wood fits none.
  for (const auto& [slot, places] : {std::pair(0, 1), {1, 2}, {2, 0}}) {
    auto* cell = screen.pocketList->group->Child(slot).Get<ItemGrid>();
    const auto takesIt = [&](Node* place) {
      // The destination comes first and the dragged cell second. The call only asks whether the
      // exchange is allowed, so the same pocket cell can be tried against each place in turn.
      return Inventory().IsItemGridDataExchange(place->Require<ItemGrid>(), cell);
    };
    EXPECT_EQ(std::ranges::count_if(screen.equipmentList->group->Children(), takesIt), places) << slot;
  }
}

TEST_F(KnapsackTest, ArmourSwapsInItsOwnSlotAndStaysOnWhileThePocketIsFull) {
  Put(0, E_Cloth_Cap);
  Put(1, E_Armoured_Cap);
  OpenKnapsack();
  Use("pocketList", 0);
  Use("pocketList", 1);
  // The new cap leaves pocket slot 1 before the old one needs room, so the two simply trade
  // places.
  EXPECT_EQ(std::pair(Worn(1), Pocket().Slot(1)->propID), std::pair(E_Armoured_Cap, E_Cloth_Cap));
  const int defence = KnapsackManager::GetPropData<EquipmentProp>(E_Armoured_Cap)->defense;
  // Defence is shown like attack, as a base of 10 plus what is worn.
  EXPECT_EQ(Label("defence/Text"), std::to_string(10 + defence));

  // With no free slot to receive it, the cap must stay on rather than vanish.
  FillPocket();
  Use("equipmentList", 1);
  EXPECT_EQ(Worn(1), E_Armoured_Cap);
}

// The axe in slot 2 is deleted, and the next presses follow without a new tap on a cell. They have
// to reach the apples, not the deleted axe and not the berries.
TEST_F(KnapsackTest, AfterADeletionUseActsOnWhatIsThenSelected) {
  Put(2, W_Rock_Axe);
  Put(3, C_Apple, 3);
  Put(5, C_Berry, 3);
  // A low value leaves room for the bites to raise it.
  Progress().foodFullValue = 10;
  OpenKnapsack();
  TapCell("pocketList", 2);
  player.Tap("delete_bt");
  Click("PopUpPanel/ok_bt");
  // A second press on a dialog already confirmed must not delete the stack that has just become
  // selected; the count of apples below would show it.
  Click("PopUpPanel/ok_bt");
  // The deletion has to be on disk already, with no save requested here.
  EXPECT_EQ(Count(W_Rock_Axe, *SavedProgress().saveKnapsackDataList[0]), 0);

  // The packed view unpacks on the first bite, and the second must still be of the apples.
  player.Tap("use_bt");
  player.Tap("use_bt");
  // Three apples less two bites leave one, and the berries are untouched. The empty hand shows
  // that use did not equip the axe.
  EXPECT_EQ(std::pair(Count(C_Apple), Count(C_Berry)), std::pair(1, 3));
  EXPECT_EQ(Worn(0), Null);
  EXPECT_GT(Progress().foodFullValue, 10);
}

TEST_F(KnapsackTest, FoodGoesToTheQuickSlotAndBack) {
  Put(3, C_Apple, 4);
  OpenKnapsack();
  TapCell("pocketList", 3);
  // The whole stack of four moves, not a single apple, and taking it off brings all four back.
  player.Tap("use_bt2");
  EXPECT_EQ(std::pair(Count(C_Apple), EquipmentColumn().Slot(4)->count), std::pair(0, 4));
  Use("equipmentList", 4);
  EXPECT_EQ(std::pair(Count(C_Apple), Worn(4)), std::pair(4, Null));
}

// Slot 1 is empty but still carries 40 durability and a way of getting from an earlier item. The
// part split off into it must inherit neither.
TEST_F(KnapsackTest, SplittingMovesAValidAmountIntoACleanSlot) {
  Put(0, M_Wood, 10);
  *Pocket().Slot(1) = ItemGridData(Null, 0, 1, 40, 1, PropGetType::Gether);
  OpenKnapsack();
  // Confirming an amount of zero moves nothing.
  Split(0, 0);
  EXPECT_TRUE(Pocket().Slot(1)->IsEmpty());

  Split(0, 3);
  // The reference is read again after the next split, so it relies on a split changing the slot
  // object in place.
  const ItemGridData& part = *Pocket().Slot(1);
  EXPECT_EQ(std::tuple(Pocket().Slot(0)->count, part.count, part.hp, part.propGetType),
            std::tuple(7, 3, 0, PropGetType::Null));

  // Five are asked of a stack of three. The amount stops at two, because at least one has to stay
  // behind: 1 remains and 2 go to slot 2.
  Split(1, 5);
  EXPECT_EQ(std::pair(part.count, Pocket().Slot(2)->count), std::pair(1, 2));

  FillPocket();
  // A split needs a free slot; without one the stack keeps its 7.
  Split(0, 2);
  EXPECT_EQ(Pocket().Slot(0)->count, 7);
}

// The mission asks for a bed, so opening the screen selects the bed in slot 1 by itself. Once the
// player picks something else, that choice has to hold.
TEST_F(KnapsackTest, GuidanceNeverTakesTheSelectionFromThePlayer) {
  Put(0, C_Apple, 5);
  Put(1, B_Bed);
  MissionData mission;
  mission.missionPropID = B_Bed;
  mission.propGetType = PropGetType::Build;
  // The guide receives the address of a local, so the guiding is ended at the bottom of the test,
  // while the mission still exists.
  GuidanceMananger::instance->missonGuide->currentMissonData = &mission;
  OpenKnapsack();
  EXPECT_EQ(List().SelectedEntry()->propID, B_Bed);

  Use("pocketList", 0);
  // Presses use again without selecting anew. Five apples less two leave 3; had the guide taken
  // the selection back to the bed, 4 would be left.
  player.Tap("use_bt");
  EXPECT_EQ(Count(C_Apple), 3);
  MissonGuide::Guiding()->ExitGuide();
}

TEST_F(KnapsackTest, ALongPressExplainsTheItemUntilTheFingerLifts) {
  Put(0, C_Apple);
  OpenKnapsack();
  player.Wait(0.5);
  const auto cell = playtest::CenterOf(List().group->Child(0));
  player.Touch(engine::TouchPhase::Began, 0, cell);
  // The finger is down for 0.4 seconds without effect and for 0.6 in all with the panel open,
  // which places the threshold between the two.
  player.Wait(0.4);
  EXPECT_FALSE(player.IsActive("DescriptionPanel"));
  player.Wait(0.2);
  EXPECT_EQ(Label("DescriptionPanel/name"), KnapsackManager::GetPropData(C_Apple)->name);
  player.Touch(engine::TouchPhase::Ended, 0, cell);
  EXPECT_FALSE(player.IsActive("DescriptionPanel"));
}

// Boxes are in plain units on a screen of 1000 by 600. The tooltip is 200 by 100 and the pressed
// cell is a square of 100 around (900, 500).
TEST(TooltipTest, StaysOnScreenOffWhatItKeepsClearAndAsNearAsItCan) {
  using engine::Box2;
  using engine::Vec2;
  const Box2 screen{Vec2(0), {1000, 600}};
  const Vec2 size{200, 100};
  const Box2 pressed{{850, 450}, {950, 550}};
  // The cells around the pressed one, a hundred wide each.
  std::vector<Box2> ring;
  // There is no step to the right: the pressed cell ends at 950, and a neighbour there would run
  // past the edge at 1000.
  for (const Vec2& step : {Vec2{-100, 0}, Vec2{0, -100}, Vec2{-100, -100}, Vec2{-100, 100}, Vec2{0, 100}}) {
    ring.push_back({pressed.min + step, pressed.max + step});
  }
  // A wide button under the pressed cell's row, and short labels along that row, so close together that no place in
  // the row misses them all: a label hidden whole is worse than the edge of the button.
  std::vector<Box2> labelsOverButton{{Vec2(0), {1000, 440}}};
  // Labels start at 100, 250, 400, 550 and 700 and are 40 wide, which leaves gaps of 110, too
  // narrow for a tooltip of 200.
  for (float left = 100; left < 800; left += 150) labelsOverButton.push_back({{left, 480}, {left + 40, 520}});
  // Skips the button, which may be covered in part, and keeps the labels, which may not. The span
  // points into the vector, so nothing may be added to it from here on.
  const std::span<const Box2> labels = std::span(labelsOverButton).subspan(1);
  // Distances run from centre to centre. Touching the cell from above or below gives 50 + 50 =
  // 100. The ring pushes that out by one more cell, to 200. In the last case the tooltip spans 650
  // to 850 and 380 to 480, so its centre (750, 430) lies 150 and 70 away.
  const struct {
    const char* what;
    std::vector<Box2> keepClear;
    std::span<const Box2> seen;
    float distance;
  } cases[] = {
      // Below or beside the finger, touching the pressed cell.
      {"nothing else", {}, {}, 100},
      // Beyond the ring, where nothing is covered.
      {"a ring of cells", ring, ring, 200},
      // Nothing is free, and the pressed cell is what it keeps off.
      {"the whole screen", {screen}, {}, 100},
      // Left of the pressed cell, on the button's top edge, right up to the labels.
      {"short labels over a wide button", labelsOverButton, labels, glm::length(Vec2{150, 70})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec2 center = DescriptionPanel::PlaceClear(pressed, size, screen, c.keepClear);
    const Box2 placed{center - size / 2.0F, center + size / 2.0F};
    EXPECT_TRUE(screen.Contains(placed.min) && screen.Contains(placed.max));
    // The pressed cell stays uncovered in each case, even when the whole screen is to be kept
    // clear.
    EXPECT_EQ(placed.OverlapArea(pressed), 0);
    for (const Box2& kept : c.seen) EXPECT_EQ(placed.OverlapArea(kept), 0) << kept.min.x << "," << kept.min.y;
    EXPECT_NEAR(glm::distance(center, pressed.Center()), c.distance, 1);
  }
}

/// A long press on a cell of a list opens the tooltip off that cell, the cells next to it and a recipe's ingredients,
/// on every screen's shape.
TEST_F(KnapsackTest, TheTooltipLeavesThePressedCellItsNeighboursAndTheIngredientsToBeSeen) {
  Place(B_WorkBench);
  int slot = 0;
  for (const PropID id : {M_Wood, C_Apple, W_Rock_Axe, B_Bed, M_Rock, M_Branch, C_Berry, W_Rock_PickAxe})
    Put(slot++, id);
  const struct {
    std::function<void()> open;
    const char* list;
    std::vector<int> cells;
    const char* ingredients;
    const char* close;
  } screens[] = {
      {[&] { player.Tap("GamePanel/make_bt"); },
       "recipeList",
       {0, 2, 5, 6, 9},
       "ingredients/materials",
       "CoreSystemPanel/close_bt"},
      {[&] { OpenKnapsack(); }, "pocketList", {0, 3, 4, 6}, nullptr, "CoreSystemPanel/close_bt"},
      {[] { UI().ShowUIPanel("ForgePanel"); },
       "forgeList",
       {0, 1, 3, 4},
       "ForgePanel/ingredients/materials",
       "ForgePanel/close_bt"},
  };
  engine::Platform& platform = engine::Platform::Current();
  // Shapes of 4:3, 16:9 and 21:9, because the room around a cell changes with the proportions.
  for (const engine::IVec2& shape : {engine::IVec2{1024, 768}, engine::IVec2{1280, 720}, engine::IVec2{2520, 1080}}) {
    platform.SetScreenSize(shape);
    for (const auto& screen : screens) {
      screen.open();
      player.Wait(1);
      const Node& cells = *player.Find(fmt::format("{}/#0", screen.list));
      for (const int index : screen.cells) {
        SCOPED_TRACE(fmt::format("{}x{}, {} cell {}", shape.x, shape.y, screen.list, index));
        const Node& cell = cells.Child(index);
        const engine::Box2 pressed = cell.Require<engine::ui::Rect>().ScreenBox();
        player.Touch(engine::TouchPhase::Began, 0, pressed.Center());
        // Longer than the press that opens the tooltip.
        player.Wait(0.7);
        ASSERT_TRUE(player.IsActive("DescriptionPanel"));
        const engine::Box2 tip = player.Find("DescriptionPanel")->Require<engine::ui::Rect>().ScreenBox();
        const engine::Box2 whole{engine::Vec2(0), engine::Vec2(shape)};
        EXPECT_TRUE(whole.Contains(tip.min) && whole.Contains(tip.max));
        std::vector<const Node*> kept;
        for (const Node* other : cells.Children()) {
          const engine::Box2 box = other->Require<engine::ui::Rect>().ScreenBox();
          const engine::Vec2 apart = glm::abs(box.Center() - pressed.Center());
          // Neighbours are the cells whose centres lie within one and a half cell sizes on both
          // axes, diagonals included. With cells of 100 placed 100 apart, the next one at 100
          // counts and the one at 200 does not. The pressed cell itself is at distance 0 and so is
          // kept as well.
          if (apart.x < pressed.Size().x * 1.5F && apart.y < pressed.Size().y * 1.5F) kept.push_back(other);
        }
        if (screen.ingredients) {
          for (const Node* ingredient : player.Find(screen.ingredients)->Children()) {
            // Ingredient places that the recipe leaves hidden cover nothing that matters.
            if (ingredient->IsActiveSelf()) kept.push_back(ingredient);
          }
        }
        for (const Node* shown : kept) {
          // An overlap of less than one unit of area is let through as rounding.
          EXPECT_LT(tip.OverlapArea(shown->Require<engine::ui::Rect>().ScreenBox()), 1) << shown->Path();
        }
        // The finger has to lift before the next cell, so that each press starts its own count of
        // time.
        player.Touch(engine::TouchPhase::Ended, 0, pressed.Center());
      }
      player.Tap(screen.close);
    }
  }
}

/// A tap on an ingredient, missing or not, opens its tooltip, which says where to get it, until the next touch; the
/// information panel shows the chosen recipe again as soon as the finger is lifted.
TEST_F(KnapsackTest, ATapOnAnIngredientExplainsItUntilTheNextTouch) {
  Place(B_WorkBench);
  Put(0, M_Wood, 1);
  const struct {
    std::function<void()> open;
    const char* list;
    const char* ingredients;
    const char* close;
  } screens[] = {
      {[&] { player.Tap("GamePanel/make_bt"); }, "recipeList", "ingredients/materials", "CoreSystemPanel/close_bt"},
      {[] { UI().ShowUIPanel("ForgePanel"); }, "forgeList", "ForgePanel/ingredients/materials", "ForgePanel/close_bt"},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.list);
    screen.open();
    player.Wait(1);
    // The list has a selected recipe as soon as it opens, without a tap.
    const PropID recipe = player.Find(screen.list)->Require<KnapsackList>().SelectedEntry()->propID;
    const MakeData& made = *PropData::GetMakeData(recipe);
    for (int index = 0; index < static_cast<int>(made.propArr.size()); ++index) {
      const auto ingredient = KnapsackManager::GetPropData(made.propArr[index]);
      ASSERT_TRUE(ingredient);
      SCOPED_TRACE(ingredient->name);
      // The ingredient cells follow the order of propArr, so the same index names both.
      player.Tap(fmt::format("{}/#{}", screen.ingredients, index));
      player.Wait(0.5);
      ASSERT_TRUE(player.IsActive("DescriptionPanel"));
      EXPECT_EQ(Label("DescriptionPanel/name"), ingredient->name);
      EXPECT_EQ(Label("DescriptionPanel/getText"), ingredient->getText);
      // The tooltip describes the ingredient while the panel beside it is back on the recipe.
      EXPECT_EQ(Label("itemInfo/name"), PropDisplayName(recipe));
    }
    // Any touch puts it away, here one on the information panel.
    const engine::Vec2 elsewhere = player.Find("itemInfo")->Require<engine::ui::Rect>().ScreenBox().Center();
    player.Touch(engine::TouchPhase::Began, 0, elsewhere);
    player.Touch(engine::TouchPhase::Ended, 0, elsewhere);
    EXPECT_FALSE(player.IsActive("DescriptionPanel"));
    // So does a click whose press and release come in one frame, as a mouse's do when frames are slow.
    player.Tap(fmt::format("{}/#0", screen.ingredients));
    player.Wait(0.5);
    ASSERT_TRUE(player.IsActive("DescriptionPanel"));
    auto& input = engine::Platform::Current().GetInput();
    // Both events are queued before the single Step, so they are handled in the same frame; two
    // calls to Touch would not guarantee that.
    input.Push(engine::TouchEvent{engine::TouchPhase::Began, 0, elsewhere});
    input.Push(engine::TouchEvent{engine::TouchPhase::Ended, 0, elsewhere});
    player.Step();
    EXPECT_FALSE(player.IsActive("DescriptionPanel")) << "a click within one frame";
    player.Tap(screen.close);
  }
}

/// Videos are on, so each waits for the Java side's answer.
class RefillTest : public CampTest {
 protected:
  RefillTest() : CampTest(2) {}
};

TEST_F(RefillTest, AVideoFillsTheNeedThatAskedAndTheStoresThatAskDoSoFirst) {
  SaveModuleData& progress = Progress();
  for (const Store& store : kStores) {
    SCOPED_TRACE(fmt::format("OPPO {}, Mi {}, strategy {}", store.isOPPO, store.isMi, store.strategy));
    BuildFor(store);
    // Both needs start at 30 for each store, which undoes the previous round and lets the
    // untouched one prove that a single need was filled.
    progress.foodFullValue = progress.moistureValue = 30;
    OpenKnapsack();
    // The condition holds as long as nothing has been paid out yet.
    WatchVideoFor(store, "KnapsackPanel/foodProgress/refill_bt", [&] { return progress.foodFullValue == 30; });
    // The live value is compared with the saved one through its maximum: the refill must be on
    // disk at once.
    EXPECT_EQ(SavedProgress().foodFullValue, progress.maxFoodFullValue);
    EXPECT_EQ(progress.moistureValue, 30);
    player.Tap("CoreSystemPanel/close_bt");
  }
}

TEST_F(KnapsackTest, ARiderWhoWasThrownBehindTheScreenIsNotLockedInTheSaddle) {
  ThePlayer().currentState = PlayerState::Ride;
  UI().ShowCoreSystemPanel("KnapsackPanel");
  // The state changes while the screen is open. Hiding the screen must go by the state at that
  // moment and not bring back the ride that was on when it opened.
  ThePlayer().currentState = PlayerState::Idle;
  UI().HideCoreSystemPanel();
  EXPECT_FALSE(ThePlayer().IsRiding() || ThePlayer().isWaitAnimFinish);
}

TEST_F(KnapsackTest, InTheMenuItEquipsButPlacesNothing) {
  Put(0, W_Rock_Axe);
  Put(1, B_Bed);
  // Saved before the scene changes, so that the axe and the bed are in the stored game too.
  SaveProgress();
  engine::World::Current().LoadScene("MenuScene");
  player.Tap("MenuPanel/knapsack_bt");
  EXPECT_FALSE(player.IsActive("refill_bt"));
  Use("pocketList", 0);
  TapCell("pocketList", 1);
  // The same bed can be used in the camp; here there is no ground to put it on.
  EXPECT_FALSE(IsLive("use_bt"));
  player.Tap("KnapsackPanel/close_bt");
  // Entry 1 of the saved containers is the equipment column, entry 0 the pocket.
  EXPECT_EQ(SavedProgress().saveKnapsackDataList[1]->Slot(0)->propID, W_Rock_Axe);
}

}  // namespace
}  // namespace game
