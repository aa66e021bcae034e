/*
 * Passes presses of the item buttons on to the current list, and sets their label and state from
 * the slot selected there. Every handler goes through `ServedList`, which gives null when the
 * current list uses other buttons, so such a press does nothing.
 */
#include "crafting/items/prop_game_ctrl.h"

#include "crafting/building/build_mananger.h"
#include "crafting/items/knapsack_list.h"
#include "engine/scene/node.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/ui/ui_manager.h"

namespace game {

void PropGameCtrl::Describe(engine::Fields<PropGameCtrl>& fields) {
  using C = PropGameCtrl;
  fields.Add("use_bt_text", &C::use_bt_text).Add("use_bt", &C::use_bt).Add("use_bt2", &C::use_bt2);
  fields.Add("separate_bt", &C::separate_bt).Add("delete_bt", &C::delete_bt);
  fields.Method("OnOkButtonClick", &C::OnOkButtonClick).Method("OnQuickSlotClick", &C::OnQuickSlotClick);
  fields.Method("OnSeparateClick", &C::OnSeparateClick).Method("OnDeleteButtonClick", &C::OnDeleteButtonClick);
}

KnapsackList* PropGameCtrl::ServedList() const {
  KnapsackList* list = UI().currentKnapsackList;
  return list && list->propGameCtrl == this ? list : nullptr;
}

void PropGameCtrl::UpdateButtons() {
  const KnapsackList* list = ServedList();
  const auto slot = list ? list->SelectedSlot() : nullptr;
  const auto prop = slot ? KnapsackManager::GetPropData(slot->propID) : nullptr;
  // `prop` is only set when there is a list with a selected slot, so testing it first covers
  // `list` here and `slot` further down.
  const bool isWorn = prop && list->knapsackType == KnapsackType::EquipmentColumn;
  const bool isInPocket = prop && !isWorn;

  const bool isFood = isInPocket && prop->IsConsumable();
  const bool isGear = isInPocket && (prop->IsEquipment() || prop->IsWeapon());
  // Without a `BuildMananger` nothing counts as placeable, and an item that is neither food nor
  // gear cannot be used.
  const bool isPlaceable = isInPocket && BuildMananger::instance && BuildMananger::IsPlaceable(PropName(prop->propID));

  // With nothing selected the last label stays, on a button that the next line greys.
  if (prop) use_bt_text->SetText(isWorn ? "卸 下" : isGear ? "装 备" : "使 用");
  SetButtonInteractable(use_bt, isWorn || isFood || isGear || isPlaceable);
  SetButtonInteractable(delete_bt, isInPocket && !prop->IsZoo());
  // Worn items can be neither split nor deleted here. A stack of 1 has nothing to split off; a
  // stack of 2 is the smallest that does.
  SetButtonInteractable(separate_bt, isInPocket && slot->count > 1);
  if (use_bt2) use_bt2->GetNode().SetActive(isFood);
}

void PropGameCtrl::OnOkButtonClick() {
  if (KnapsackList* list = ServedList()) list->OnOkButtonClick();
}

void PropGameCtrl::OnQuickSlotClick() {
  if (KnapsackList* list = ServedList()) list->OnQuickSlotClick();
}

void PropGameCtrl::OnSeparateClick() {
  if (KnapsackList* list = ServedList()) list->OnSeparateButtonClick();
}

void PropGameCtrl::OnDeleteButtonClick() {
  if (KnapsackList* list = ServedList()) list->OnDeleteButtonClick();
}

}  // namespace game
