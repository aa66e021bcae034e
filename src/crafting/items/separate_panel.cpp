/*
 * Splits a stack by means of a slider. `SetSliderData` must come first: it notes the list, the
 * container and the slot, and sets the slider's range. The confirm button then reads the slider,
 * moves that amount into a blank slot and forgets the source.
 */
#include "crafting/items/separate_panel.h"

#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "engine/scene/scene.h"
#include "framework/audio/sound_manager.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"

namespace game {
namespace {

constexpr char kTickSound[] = "gridDown";

}  // namespace

void SeparatePanel::Describe(engine::Fields<SeparatePanel>& fields) {
  using P = SeparatePanel;
  fields.Add("countText", &P::countText).Add("propName", &P::propName).Add("icon", &P::icon).Add("slider", &P::slider);
  fields.Method("OnSliderMove", &P::OnSliderMove).Method("OnStepClick", &P::OnStepClick);
  fields.Method("OnSeparateButtonClick", &P::OnSeparateButtonClick).Method("OnColseClick", &P::OnColseClick);
}

void SeparatePanel::SetSliderData(ItemGrid& cell, std::shared_ptr<KnapsackData> container) {
  const auto entry = cell.GetItemGridData();
  if (!entry) return Hide();
  list = cell.List();
  knapsackData = std::move(container);
  source = knapsackData->Slot(entry->rawIndex);

  // The top is one below the count, so at least one item stays behind: a stack of 5 offers 0 to 4.
  // An empty count gives 0 to 0, not a negative range.
  slider->SetRange(0, static_cast<float>(std::max(entry->count - 1, 0)));
  slider->SetValue(0);
  propName->SetText(PropDisplayName(entry->propID));
  ShowIcon(*icon, entry->propID);
  ShowAmount();
}

void SeparatePanel::ShowAmount() {
  // The fraction is cut off, as it is when splitting, so 3.7 shows and splits 3.
  countText->SetText(fmt::format("选择数量:{}", static_cast<int>(slider->GetValue())));
}

void SeparatePanel::OnSliderMove() {
  Sound().PlaySound(kTickSound);
  ShowAmount();
}

void SeparatePanel::OnStepClick(int step) { slider->SetValue(slider->GetValue() + static_cast<float>(step)); }

void SeparatePanel::OnSeparateButtonClick() {
  if (!source || !list) return;
  Sound().PlaySound(kTickSound);
  Split(static_cast<int>(slider->GetValue()));
  // Cleared whether or not a split took place, so a second press does nothing until
  // `SetSliderData` runs again.
  source = nullptr;
  Hide();
}

void SeparatePanel::Split(int amount) {
  // Checked against the count as it is now, which may differ from the one that set the slider's
  // range.
  if (amount < 1 || amount >= source->count) return;
  const auto blank = knapsackData->Slot(KnapsackManager::GetKnapsackBlankIndex(*knapsackData));
  if (!blank) return UI().ShowToast("背包空间不足！", true);

  // Taking 2 from 5 leaves 3 here and puts 2 in the blank slot. The new entry keeps that slot's
  // own indices, so it stays in its place, and copies the `hp` of the source.
  source->count -= amount;
  *blank = ItemGridData(source->propID, amount, blank->index, source->hp, blank->rawIndex);
  list->ShowSlotsKeepingSelection(*source);
}

}  // namespace game
