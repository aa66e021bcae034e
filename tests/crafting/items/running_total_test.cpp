// No sequence of taps, however fast, and no restart makes or loses an item.
#include <map>

#include "crafting/camp_test.h"
#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/production/product_delivery.h"
#include "crafting/production/recipes.h"
#include "framework/config/prop_data.h"

namespace game {
namespace {

/// How many there are of each item, and their durability together.
using Totals = std::map<std::string, std::pair<int, int>>;

/// Presses whatever is on screen at random, often without a frame in between, and books by hand the only three
/// things that may change the totals: a bite, a confirmed deletion and a recipe.
class RunningTotalTest : public CampTest, public testing::WithParamInterface<int> {
 protected:
  // Adds a signed change. An entry that comes back to zero is erased, because Tally never makes
  // one for an item that is absent and the maps are compared whole: eating the last apple must
  // leave no entry of (0, 0).
  static void Book(Totals& totals, PropID id, int count, int hp) {
    auto& [items, durability] = totals[PropName(id)];
    items += count;
    durability += hp;
    if (items == 0 && durability == 0) totals.erase(PropName(id));
  }
  static int FullHp(PropID id) { return KnapsackManager::GetPropData(id)->hp; }

  // Counts the player's own containers, the storage box and a product on its way. The box is read
  // as the first building, so one has to be placed beforehand.
  static Totals Tally(const SaveModuleData& progress) {
    Totals totals;
    // A copy of the list, so that adding the box below does not add it to the progress itself.
    KnapsackDataList containers = progress.saveKnapsackDataList;
    containers.push_back(progress.buildData[0]->knapsackData);
    for (const auto& container : containers) {
      for (const auto& slot : container->propDataList) {
        // Checked on each slot in passing: empty and a count of zero must mean the same.
        EXPECT_EQ(slot->IsEmpty(), slot->count == 0);
        if (!slot->IsEmpty()) Book(totals, slot->propID, slot->count, slot->hp);
      }
    }
    // A product whose materials are gone may not have reached the pocket yet. Counting it as one
    // at full durability keeps the totals level in between.
    const PropID pending = ProductDelivery::Current().Pending();
    if (pending != Null) Book(totals, pending, 1, FullHp(pending));
    return totals;
  }

  void OpenAScreen() {
    for (const char* panel : {"PickupAssetsPanel", "SeparatePanel"}) UI().HidePnael(panel);
    UI().HideCoreSystemPanel();
    Builder().currentObj = &engine::RequireNode("B_Storage");
    // The upper bound is exclusive: 0 opens the box, 1 the recipes, and 2 or 3 the pocket, which
    // therefore comes up half the time.
    const int choice = random.Int(0, 4);
    if (choice == 0) return UI().ShowPickupAssetsPanel(B_Storage);
    UI().ShowCoreSystemPanel(choice == 1 ? "MakePanel" : "KnapsackPanel");
  }

  /// The open screen, or the dialog over it.
  Node& Front() const {
    // The popup is asked for first, since it can lie over the others and its buttons are then the
    // ones within reach.
    for (const char* panel : {"PopUpPanel", "SeparatePanel", "PickupAssetsPanel"}) {
      if (player.IsActive(panel)) return *player.Find(panel);
    }
    return *player.Find("CoreSystemPanel/panels");
  }

  template <class T>
  T* Pick(const std::vector<T*>& all) {
    return all.empty() ? nullptr : all[random.Int(0, static_cast<int>(all.size()))];
  }

  void TapACell() {
    auto cells = Front().GetAllInChildren<ItemGrid>();
    std::erase_if(cells, [](const ItemGrid* cell) { return !cell->GetPropData(); });
    // Calls the handler directly, so no frame passes before the next action.
    if (ItemGrid* cell = Pick(cells)) cell->OnPointerClick({});
  }

  void PressAButton() {
    auto buttons = Front().GetAllInChildren<engine::ui::Button>();
    std::erase_if(buttons, [](const auto* button) {
      const std::string& name = button->GetNode().Name();
      return name == "close_bt" || name == "add_bt" || name == "refill_bt";
    });
    engine::ui::Button* button = Pick(buttons);
    if (!button) return;
    // A random amount is set before the press, so splits are tried across the slider's range.
    if (auto* slider = Front().GetInChildren<engine::ui::Slider>()) slider->SetValue(random.Float(0, slider->Max()));

    // Greyed buttons are pressed too, and a press may come twice.
    for (int presses = random.Int(1, 3); presses > 0 && button->IsRunning(); --presses) {
      // Must come before the press, which may change the selection and the slot that the booking
      // is read from. The loop ends early if the first press takes the button away.
      Expect(button->GetNode().Name());
      button->onClick();
    }
  }

  // Works out from the state before a press what the press will change. Anything not matched here,
  // such as equipping, moving or splitting, must leave the totals as they are.
  void Expect(const std::string& button) {
    const KnapsackList* list = UI().currentKnapsackList;
    const auto slot =
        list && list->knapsackType == KnapsackType::Pocket && list->propGameCtrl ? list->SelectedSlot() : nullptr;
    const auto prop = slot ? KnapsackManager::GetPropData(slot->propID) : nullptr;

    if (button == "use_bt" && prop && prop->IsConsumable()) {
      Book(expected, slot->propID, -1, 0);
    } else if (button == "delete_bt" && slot) {
      // Nothing is gone yet, so the stack is only remembered, as a copy that later changes to the
      // slot do not reach.
      condemned = *slot;
    } else if (button == "ok_bt" && condemned && Front().Name() == "PopUpPanel") {
      // The split dialog has an ok_bt too, hence the check of the popup's name. The reset keeps a
      // second press from booking the deletion twice.
      Book(expected, condemned->propID, -condemned->count, -condemned->hp);
      condemned.reset();
    } else if (button == "make_bt") {
      ExpectMaking();
    }
  }

  // Repeats the conditions under which a press makes something: a recipe for bare hands, enough
  // materials and room for the product. If one fails, nothing is booked.
  void ExpectMaking() {
    const auto entry = player.Find("recipeList")->Require<KnapsackList>().SelectedEntry();
    const MakeData* recipe = entry ? PropData::GetMakeData(entry->propID) : nullptr;
    if (!recipe || !IsHandRecipe(*recipe) || !CanAfford(*recipe)) return;
    if (!KnapsackManager::IsImpletion(Pocket(), entry->propID, 1)) return;
    for (std::size_t i = 0; i < recipe->propArr.size(); ++i)
      Book(expected, recipe->propArr[i], -recipe->countArr[i], 0);
    // Forgets a remembered stack, so that a later ok_bt on a popup is not booked as its deletion.
    condemned.reset();
    Book(expected, entry->propID, 1, FullHp(entry->propID));
  }

  // Seeded by the parameter, so a failing run can be repeated with the same seed.
  engine::Random random{static_cast<std::uint64_t>(GetParam())};
  Totals expected;
  /// The stack that the popup asks about.
  std::optional<ItemGridData> condemned;
};

TEST_P(RunningTotalTest, RandomActionsKeepTheTotals) {
  Place(B_Storage);
  for (const PropID id : {M_Wood, M_Rock, M_Fiber, M_Branch, C_Apple, C_Berry, C_Water, C_HemostasisGrass}) {
    // More than one stack holds, so the item takes up more than one slot.
    Inventory().AddProp(Pocket(), id, KnapsackManager::GetPropData(id)->maxCount + 7, false, PropGetType::Null);
  }
  for (const PropID id : {W_Rock_Axe, W_Rock_Axe, W_Iron_Knife, W_Hand_Gun, E_Cloth_Cap, E_Fur_Cap, E_Fur_Shoe}) {
    // Partly worn gear, so that durability lost or refreshed in a move shows in the totals.
    Inventory().AddProp(Pocket(), id, 1, false, PropGetType::Null, random.Int(1, 30));
  }
  // Counted once from the game; from here on Book alone changes it.
  expected = Tally(Progress());
  OpenAScreen();

  for (int action = 0; action < 1500; ++action) {
    const int roll = random.Int(0, 100);
    // True at actions 499, 999 and 1499. An open popup does not survive the restart, so the
    // remembered stack is dropped with it.
    if (action % 500 == 499) {
      condemned.reset();
      Restart();
      OpenAScreen();
    } else if (roll < 6 && !player.IsActive("PopUpPanel")) {
      OpenAScreen();
    } else if (roll < 12) {
      // Buildings are left out: using one leaves the screens.
      if (Node* tabs = Front().FindDescendant("bt_items"))
        tabs->Child(random.Int(0, 3)).Require<engine::ui::Toggle>().SetOn(true);
    } else if (roll < 45) {
      TapACell();
    } else if (roll < 85) {
      PressAButton();
    } else {
      // Lets time pass, so that delayed work gets its turn between the bursts of presses.
      player.Wait(0.35);
    }
    ASSERT_EQ(Tally(Progress()), expected) << "after action " << action;
    // The saved game has to match after each action, not just at the end, so a change may not wait
    // for a later save.
    ASSERT_EQ(Tally(SavedProgress()), expected) << "on disk after action " << action;
    ASSERT_EQ(Progress().gold, 0);
  }
}

// The end of the range is exclusive, which gives seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RunningTotalTest, testing::Range(1, 5));

}  // namespace
}  // namespace game
