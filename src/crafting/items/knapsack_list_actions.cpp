// What the buttons under a list do with its selected stack.
#include "crafting/building/build_mananger.h"
#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/knapsack_panel.h"
#include "crafting/items/prop_game_ctrl.h"
#include "crafting/items/separate_panel.h"
#include "engine/scene/scene.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_name.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/inventory/stacks.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/player/player_ctrl.h"
#include "world/player/weapon_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

/// However fast the player eats, it is heard at most once in this time.
constexpr double kEatSoundSeconds = 1.5;

// Only picks the sound: the three listed items are heard as a drink, and everything else that is
// consumed is heard as eating.
bool IsDrink(PropID id) { return id == PropID::C_Water || id == PropID::C_Honey || id == PropID::C_HpDrug; }

/// Null in the main menu, where there is nobody to dress.
WeaponCtrl* PlayerGear() { return GameScene::instance ? ThePlayer().weaponCtrl.Get() : nullptr; }

}  // namespace

// Null when the list has no parent panel or that panel carries no `KnapsackPanel`. Callers use
// this to tell whether the list sits on the inventory screen, so test it before dereferencing.
KnapsackPanel* KnapsackList::Screen() const { return parentPanel ? parentPanel->Get<KnapsackPanel>() : nullptr; }

void KnapsackList::UpdateUseButtonState() {
  if (propGameCtrl) propGameCtrl->UpdateButtons();
}

// The kind of the list is tested before the kind of the item, so a consumable in the equipment
// column is taken off and not eaten.
void KnapsackList::OnOkButtonClick() {
  // This shared pointer keeps the slot alive while the branches below work on references to it.
  const auto slot = SelectedSlot();
  if (!slot) return;
  const auto prop = KnapsackManager::GetPropData(slot->propID);

  if (knapsackType == KnapsackType::EquipmentColumn) {
    if (Screen()) OnEquipmentDischarge(*Screen(), *prop, *slot);
  } else if (prop->IsConsumable()) {
    Consume(static_cast<const ConsumablesProp&>(*prop), *slot);
  } else if (prop->IsBuliding()) {
    StartPlacing(*slot);
  } else if ((prop->IsEquipment() || prop->IsWeapon()) && Screen()) {
    OnEquipmentUp(*Screen(), *prop);
  }
  // Runs after the action, because the action may have emptied the slot or cleared the selection
  // that the buttons depend on.
  UpdateUseButtonState();
  SaveProgress();
}

void KnapsackList::Consume(const ConsumablesProp& food, const ItemGridData& slot) {
  DataManager& data = *DataManager::instance;
  if (food.foodFullValue != 0) data.UpdateFoodFull(food.foodFullValue);
  if (food.moistureValue != 0) data.UpdateMoisture(food.moistureValue);
  if (food.hpValue != 0) data.UpdatePlayerHp(food.hpValue);

  // Reads the flag and clears it in one step; the timer sets it again. With bites at 0, 0.5 and
  // 1.0 seconds only the first is heard, but all three still feed the player.
  if (std::exchange(isPropUseSoundTime, false)) {
    Sound().PlaySound(IsDrink(food.propID) ? SoundName::drink : SoundName::eat);
    CallLater("SetPropUseSoundTimeCall", kEatSoundSeconds, [this] { SetPropUseSoundTimeCall(); });
  }
  // One unit is taken before the redraw, so that a stack of 3 is drawn as 2.
  Inventory().ReductionSingleProp(*knapsackData, slot, 1);
  ShowSlotsKeepingSelection(slot);
}

// Leaves any filter: if cell 0 of a packed view showed slot 7, cell 7 is selected afterwards. The
// selection is set before the redraw, which relies on it.
void KnapsackList::ShowSlotsKeepingSelection(const ItemGridData& slot) {
  // Out of a packed view the stack moves to its own cell; the selection must go with it and not to a neighbour.
  currentItemGrid = Cell(slot.rawIndex);
  UpdateItemGridDatas(true);
}

// Does nothing where there is no build manager, or for an item that cannot be placed. The building
// gets the slot and this list, and the panel is hidden only when the list is on the inventory
// screen.
void KnapsackList::StartPlacing(const ItemGridData& slot) {
  if (!BuildMananger::instance || !BuildMananger::IsPlaceable(PropName(slot.propID))) return;
  BuildMananger::instance->CreateBuildingFromSlot(slot, *this);
  if (Screen()) UI().HideCoreSystemPanel();
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kBuildCampfire)) guide->HideFinger();
}

// The move is an exchange, so what the quick slot held before goes back to the slot that the
// consumable leaves.
void KnapsackList::OnQuickSlotClick() {
  const auto slot = SelectedSlot();
  if (!slot || !Screen() || knapsackType == KnapsackType::EquipmentColumn) return;
  if (!KnapsackManager::GetPropData(slot->propID)->IsConsumable()) return;
  Inventory().ExchangePropData(*knapsackData, slot->rawIndex, EquipmentColumn(), KnapsackManager::kQuickItemSlot);
  RefreshAfterEquipping(*Screen());
}

// A negative target means that no equipment slot can take the item; the toast is shown and nothing
// has moved yet.
void KnapsackList::OnEquipmentUp(KnapsackPanel& screen, const Prop& prop) {
  const int target = Inventory().GetContainEquipmentTypeIndex(*screen.equipmentList, *currentItemGrid);
  if (target < 0) return UI().ShowToast("装备栏已满", true);

  Inventory().ExchangePropData(*knapsackData, SelectedEntry()->rawIndex, EquipmentColumn(), target);
  // Without a player only the containers change. With one, his gear follows, but a weapon goes
  // into his hand only when it lands in the main weapon slot.
  if (WeaponCtrl* gear = PlayerGear()) {
    if (prop.IsEquipment()) gear->SwitchEquipment(prop.propID);
    if (prop.IsWeapon() && target == KnapsackManager::kMainWeaponSlot) {
      // Read after the exchange, when the target slot already holds the new weapon.
      gear->SwitchWeapon(EquipmentColumn().Slot(target), true);
    }
  }
  RefreshAfterEquipping(screen);
}

// Room in the pocket is settled before the player's gear is touched, so a full pocket leaves him
// dressed as he was.
void KnapsackList::OnEquipmentDischarge(KnapsackPanel& screen, const Prop& prop, ItemGridData& slot) {
  if (prop.IsConsumable()) {
    if (!MoveStack(slot, Pocket(), PropGetType::Null)) return UI().ShowToast(PathData::Toast_PocketFull, true);
  } else {
    // Equipment and weapons need a blank pocket slot, since exchanging with an occupied one would
    // put that item into the equipment column.
    const int blank = KnapsackManager::GetKnapsackBlankIndex(Pocket());
    if (blank < 0) return UI().ShowToast(PathData::Toast_PocketFull, true);
    Inventory().ExchangePropData(*knapsackData, slot.rawIndex, Pocket(), blank);
  }
  if (WeaponCtrl* gear = PlayerGear()) {
    if (prop.IsEquipment()) gear->DischargeEquipment(prop.propID);
    // Taking off the main weapon leaves the player with a single `W_Fist`, built here because no
    // container slot supplies it. Weapons from other slots do not change what he holds.
    if (prop.IsWeapon() && slot.rawIndex == KnapsackManager::kMainWeaponSlot) {
      gear->SwitchWeapon(std::make_shared<ItemGridData>(PropID::W_Fist, 1, 0, 0, 0), true);
    }
  }
  RefreshAfterEquipping(screen);
}

// An exchange changes two containers, so both lists are redrawn. The old selection is dropped
// first, as its cell may now show something else; the values and the main button follow once the
// items are in place.
void KnapsackList::RefreshAfterEquipping(KnapsackPanel& screen) {
  ClearSelection();
  screen.pocketList->UpdateItemGridDatas(true);
  screen.equipmentList->UpdateItemGridDatas(true);
  screen.UpdatePlayerBodyStrengthProperty();
  EventListener::Dispatch(PathData::Event_UpdateGameCtrlMainButton);
}

void KnapsackList::OnSeparateButtonClick() {
  if (!SelectedSlot() || knapsackType == KnapsackType::EquipmentColumn) return;
  UI().ShowUIPanel<SeparatePanel>(PathData::UIPanel_SeparatePanel).SetSliderData(*currentItemGrid, knapsackData);
}

void KnapsackList::OnDeleteButtonClick() {
  const auto slot = SelectedSlot();
  if (!slot || knapsackType == KnapsackType::EquipmentColumn) return;

  // The answer is about this stack, whatever is selected by the time it comes.
  const auto discard = [this, slot, asked = slot->propID] {
    // The captured pointer names a slot, not a fixed item. If another kind of item has come into
    // that slot while the question was open, nothing is deleted.
    if (slot->propID != asked) return;
    KnapsackManager::DestroyProp(*slot);
    SaveProgress();
    // Uses the remembered filter, so the player stays on the tab from which he deleted.
    UpdateItemGridDatas(propTypeArr, true);
    EventListener::Dispatch(PathData::Event_UpdateKnapsackListFunctionButtonState);
  };
  UI().ShowPopUpPanel(PopUpType::HINT, "是否删除该道具？", {}, {this, discard});
}

}  // namespace game
