/*
 * Holds the data, the view and the selection of one item list. The view is either the knapsack's
 * own slots or a filtered copy of them, as isFiltered tells, and cells read it by their place, so
 * a change of view needs a redraw. Select and ClearSelection keep the highlight, the message, the
 * ingredients and the buttons in step with the current cell. Lists may share one propGameCtrl, and
 * a tap in one then clears the selection of the list it served before.
 */
#include "crafting/items/knapsack_list.h"

#include <algorithm>

#include "crafting/items/item_grid.h"
#include "crafting/items/material_panel.h"
#include "crafting/items/prop_game_ctrl.h"
#include "crafting/items/prop_msg_panel.h"
#include "crafting/production/recipes.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/config/table_rows.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/missions/misson_guide.h"
#include "progression/tutorial/guidance_mananger.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::ui::Rect;

constexpr float kScrollMargin = 4;
/// A recipe list scrolled further than this is wound back for the tutorial.
constexpr float kTutorialScrollLimit = 80;

// Sent after the selection has been set, so that listeners read the new one. ClearSelection does
// not send it.
void AnnounceSelection() { EventListener::Dispatch(PathData::Event_UpdateKnapsackListFunctionButtonState); }

}  // namespace

void KnapsackList::Describe(engine::Fields<KnapsackList>& fields) {
  using L = KnapsackList;
  fields.Add("parentPanel", &L::parentPanel).Add("group", &L::group);
  fields.Add("unlockItemSprite", &L::unlockItemSprite).Add("lockItemSprite", &L::lockItemSprite);
  fields.Add("checkedSprie", &L::checkedSprie);
  fields.Add("materialPanel", &L::materialPanel).Add("propMsgPanel", &L::propMsgPanel);
  fields.Add("propGameCtrl", &L::propGameCtrl);
  fields.Add("knapsackType", &L::knapsackType).Add("knapsacknName", &L::knapsacknName);
  fields.Add("isDrag", &L::isDrag).Add("isSelectFirst", &L::isSelectFirst);
}

void KnapsackList::OnCreate() {
  if (GameScene::instance) GameScene::instance->otherPanelShow = true;
}

void KnapsackList::OnEnable() {
  // Taps hold off the guidance only for as long as the list stays shown; opening it again lets
  // SelectByGuidance choose once more.
  isTappedSinceShown = false;
  // The buttons have gone on to another list meanwhile, and would not act on an old selection.
  if (propGameCtrl && propGameCtrl->ServedList() != this) ClearSelection();
  // InitView sizes the grid from the knapsack that this looks up, so the order matters.
  InitData();
  InitView();
}

void KnapsackList::OnFirstFrame() {
  if (isSelectFirst) InitItemGridSelect();
}

void KnapsackList::InitData() {
  if (!knapsacknName.empty()) {
    // When no saved knapsack has this name, the data set earlier is kept.
    if (auto saved = KnapsackManager::FindKnapsackByName(Progress().saveKnapsackDataList, knapsacknName)) {
      knapsackData = std::move(saved);
    }
  }
  using enum PropType;
  const bool isHandRecipes = knapsackData && knapsackData->name == kHandRecipes;
  // Hand crafting opens with consumables only; the other lists let all five kinds through.
  propDataList =
      GetPropDataList(isHandRecipes ? Filter{Consumab} : Filter{Material, Consumab, Equipment, Weapon, Bulidng});
  isFiltered = true;
  if (!knapsackData || knapsackData->name.empty()) engine::Log("背包数据是空的");
}

void KnapsackList::InitView() {
  // Only hand crafting keeps the filtered view. The others show the slots themselves, in their own
  // order and with their gaps.
  if (knapsackType != KnapsackType::Make) isFiltered = false;
  // The grid may have more cells than the view has entries: 4 rows of 5 with 12 slots give 20
  // cells, of which the last 8 are drawn as locked.
  FitCells(knapsackData && knapsackData->SlotCount() > 0 ? knapsackData->maxRow * knapsackData->lineNum : 0);
  ShowSelection();

  if (knapsackType == KnapsackType::Make && GuidanceMananger::Running()) {
    auto& cells = group->Require<Rect>();
    if (cells.AnchoredPosition().y > kTutorialScrollLimit) cells.SetAnchoredPosition({cells.AnchoredPosition().x, 0});
  }
  // Returns an existing selection to the first cell when the list is shown again; the very first
  // selection is left to OnFirstFrame.
  if (isSelectFirst && currentItemGrid) InitItemGridSelect();
}

void KnapsackList::FitCells(int count) {
  // The equipment column's cells are laid out by hand, each for its own kind of item.
  if (knapsackType == KnapsackType::EquipmentColumn) return;

  // Surplus cells are hidden, not destroyed, so pointers to them such as currentItemGrid stay
  // valid and a larger count can use them again.
  for (int i = 0; i < group->ChildCount(); ++i) group->Child(i).SetActive(i < count);
  while (group->ChildCount() < count) engine::Instantiate("UI/item", group);
}

const KnapsackList::Entries& KnapsackList::View() const {
  // Static, because the function returns a reference that must outlive the call.
  static const Entries kNone;
  if (!knapsackData) return kNone;
  return isFiltered ? propDataList : knapsackData->propDataList;
}

KnapsackList::Entries KnapsackList::GetPropDataList(Filter filter) {
  propTypeArr = std::move(filter);
  Entries view;
  if (!knapsackData) return view;

  for (int i = 0; i < knapsackData->SlotCount(); ++i) {
    const ItemGridData& slot = *knapsackData->Slot(i);
    const auto prop = KnapsackManager::GetPropData(slot.propID);
    if (!prop || !IsPropType(propTypeArr, prop->propType)) continue;
    const int place = static_cast<int>(view.size());
    // A copy that remembers its slot's index. If slots 0 to 2 hold wood, nothing and an axe, a
    // filter for weapons puts the axe at place 0 with raw index 2, and SelectedSlot finds the real
    // slot through that index.
    view.push_back(std::make_shared<ItemGridData>(slot.propID, slot.count, place, slot.hp, i, slot.propGetType));
  }
  // Empty entries fill the view up to the slot count; without them the remaining cells would have
  // no entry and be drawn as locked.
  for (int place = static_cast<int>(view.size()); place < knapsackData->SlotCount(); ++place) {
    view.push_back(std::make_shared<ItemGridData>(PropID::Null, 0, place, 0, place));
  }
  return view;
}

bool KnapsackList::IsPropType(const Filter& filter, PropType propType) {
  return std::ranges::find(filter, propType) != filter.end();
}

void KnapsackList::UpdateItemGridDatas(Filter filter, bool isFirst) {
  propDataList = GetPropDataList(std::move(filter));
  isFiltered = true;
  Redraw();
  if (isFirst) InitItemGridSelect();
}

void KnapsackList::UpdateItemGridDatas(bool isFirst) {
  isFiltered = false;
  Redraw();
  // Here the list's own isSelectFirst must agree as well; the filtered overload selects whenever
  // it is told to.
  if (isFirst && isSelectFirst) InitItemGridSelect();
}

void KnapsackList::Redraw() {
  for (int i = 0; i < group->ChildCount(); ++i) Cell(i)->InitView();
  ShowSelection();
  // The ingredients are those of the highlighted recipe, with the counts that the pocket holds now.
  if (const auto entry = SelectedEntry(); entry && materialPanel) materialPanel->UpdateMaterial(entry->propID);
}

bool KnapsackList::CheckEmpty() const {
  // True as soon as one entry of the current view holds something, false when none does. Under a
  // filter, items of other kinds do not count.
  return std::ranges::any_of(View(), [](const auto& entry) { return !entry->IsEmpty(); });
}

ItemGrid* KnapsackList::Cell(int index) const {
  return index < group->ChildCount() ? group->Child(index).Get<ItemGrid>() : nullptr;
}

void KnapsackList::InitItemGridSelect() {
  ItemGrid* first = Cell(0);
  // An empty first cell leaves the selection as it was.
  if (!first || !first->GetPropData()) return;
  Select(*first);
  AnnounceSelection();
}

void KnapsackList::SelectByTap(ItemGrid& cell) {
  // Lists that share their buttons also share one selection.
  KnapsackList* served = propGameCtrl ? propGameCtrl->ServedList() : nullptr;
  // Has to come before Select: if both lists use the same message panel, clearing afterwards would
  // blank the message just shown.
  if (served && served != this) served->ClearSelection();

  isTappedSinceShown = true;
  UI().currentKnapsackList = this;
  Select(cell);
  AnnounceSelection();
}

void KnapsackList::SelectByGuidance(ItemGrid& cell, bool becomeCurrent) {
  KnapsackList* served = propGameCtrl ? propGameCtrl->ServedList() : nullptr;
  // The player's own tap wins over the guidance, whether it was made in this list or in the one
  // that the shared buttons serve.
  if (isTappedSinceShown || (served && served->isTappedSinceShown)) return;
  if (becomeCurrent) UI().currentKnapsackList = this;
  Select(cell);
  AnnounceSelection();
}

// The cell must have an entry, because its propID is read for the ingredients. The old highlight
// is removed before the new one is set, so at most one cell carries it.
void KnapsackList::Select(ItemGrid& cell) {
  CloseCheckedImages();
  currentItemGrid = &cell;
  if (cell.item) cell.item->sprite = checkedSprie;
  ShowSelection();
  if (materialPanel) materialPanel->UpdateMaterial(cell.GetItemGridData()->propID);
}

void KnapsackList::ClearSelection() {
  // A list without a selection leaves the panel alone, as the message there may belong to another
  // list.
  if (currentItemGrid && propMsgPanel) propMsgPanel->ShowPropMessage(nullptr);
  CloseCheckedImages();
  currentItemGrid = nullptr;
  UpdateUseButtonState();
}

void KnapsackList::ShowSelection() {
  // A place past the end of the view ends the selection. A place that is merely empty stays
  // selected, with a null entry passed to the message panel.
  if (currentItemGrid && !currentItemGrid->GetItemGridData()) return ClearSelection();
  if (currentItemGrid && propMsgPanel) propMsgPanel->ShowPropMessage(SelectedEntry().get());
  UpdateUseButtonState();
}

void KnapsackList::CloseCheckedImages() {
  for (int i = 0; i < group->ChildCount(); ++i) {
    engine::ui::Image* background = Cell(i)->item;
    // The highlight is recognised by its sprite, so locked cells keep their own background.
    if (background && background->sprite == checkedSprie) background->sprite = unlockItemSprite;
  }
}

void KnapsackList::ScrollTo(const ItemGrid& cell) {
  if (!GetNode().Get<engine::ui::ScrollView>()) return;
  // Cells that were just added or shown need their final positions before they are measured.
  engine::ui::RebuildLayout(GetNode());

  // Depths below the top of the cells' parent, whose own offset is how far the list is scrolled.
  const Node& node = cell.GetNode();
  const engine::Box2 box = node.Require<Rect>().LocalBox();
  const float top = -(node.LocalPosition().y + box.max.y) - kScrollMargin;
  const float bottom = -(node.LocalPosition().y + box.min.y) + kScrollMargin;
  auto& cells = group->Require<Rect>();
  const engine::Vec2 offset = cells.AnchoredPosition();
  const float least = bottom - GetNode().Require<Rect>().Size().y;
  // Moves the list no further than needed. With a frame 300 high and a cell at depths 400 to 500,
  // top is 396 and least is 204: an offset of 0 becomes 204, 450 becomes 396, and 300 stays. If
  // the cell does not fit, its top edge wins.
  cells.SetAnchoredPosition({offset.x, std::min(std::max(offset.y, least), top)});
}

std::shared_ptr<ItemGridData> KnapsackList::SelectedEntry() const {
  return currentItemGrid && currentItemGrid->GetPropData() ? currentItemGrid->GetItemGridData() : nullptr;
}

std::shared_ptr<ItemGridData> KnapsackList::SelectedSlot() const {
  const auto entry = SelectedEntry();
  const auto slot = entry ? knapsackData->Slot(entry->rawIndex) : nullptr;
  // The entry may be a copy made before the knapsack changed, so the slot counts only if it still
  // holds the same item and at least one of it.
  return slot && slot->propID == entry->propID && slot->count > 0 ? slot : nullptr;
}

const MakeData* KnapsackList::SelectedRecipe() const {
  const auto entry = SelectedEntry();
  return entry ? PropData::GetMakeData(entry->propID) : nullptr;
}

void KnapsackList::GuideSelectItemGrid(PropID propID) {
  MissonGuide* guide = MissonGuide::Guiding();
  if (!guide) return;
  const PropGetType way = guide->currentMissonData->propGetType;
  if (way != PropGetType::Make && way != PropGetType::Build) return;

  // Only hand crafting has tabs. A building's list always shows all of its recipes, in the table's order: a view
  // filtered here would be lost at its next redraw and leave the highlight on another recipe.
  if (knapsackType == KnapsackType::Make) GuideChange(propID);
  // Runs from the end, so of several entries with this item the last one is chosen. GuideChange
  // may have replaced the view, hence the fresh call to View().
  for (int i = static_cast<int>(View().size()) - 1; i >= 0; --i) {
    if (View()[i]->propID != propID || !Cell(i)) continue;
    Select(*Cell(i));
    ScrollTo(*Cell(i));
    AnnounceSelection();
    break;
  }
  // The guide ends even when the item was not found; for missions of another kind the method has
  // returned above and the guide goes on.
  guide->ExitGuide();
}

void KnapsackList::GuideChange(PropID propID) {
  const auto tab = RecipeTabOf(propID);
  if (!tab) return;
  if (Node* tabs = GetNode().Parent()->Find("bt_items")) tabs->Child(*tab).Require<engine::ui::Toggle>().SetOn(true);
  // Filters the view here even where no tab buttons exist. It selects the first cell, and
  // GuideSelectItemGrid then moves the selection on to the wanted item.
  UpdateItemGridDatas(RecipeTabs()[*tab], true);
}

}  // namespace game
