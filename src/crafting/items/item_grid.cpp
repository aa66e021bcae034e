/*
 * Draws one cell from the entry that its list's view holds at the cell's sibling index, and turns
 * touches into list actions. A press starts a timer that OnFrame counts; past the limit it opens
 * the tooltip, and lifting the finger, a lasting drag or disabling the cell closes it. A click
 * hands the cell to its list, which owns the selection, and drags are passed on to the scroll
 * view. Redraws and touches also report to the tutorial.
 */
#include "crafting/items/item_grid.h"

#include "crafting/items/description_panel.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/material_panel.h"
#include "crafting/production/recipes.h"
#include "engine/scene/scene.h"
#include "framework/audio/sound_manager.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/missions/misson_guide.h"
#include "progression/rewards/reward_type.h"

namespace game {
namespace {

using engine::Node;
using engine::ui::Image;
using engine::ui::PointerEvent;
using engine::ui::Text;

// Also how long a drag must last before it closes the tooltip.
constexpr float kLongPressSeconds = 0.5F;
/// A cell whose middle lies less than this many cell sizes away, across and up, is next to another.
constexpr float kNeighbourReach = 1.5F;
constexpr char kCellSound[] = "gridDown";

void Show(Node* optional, bool shown) {
  if (optional) optional->SetActive(shown);
}

}  // namespace

void EquipmentGridData::Describe(engine::Fields<EquipmentGridData>& fields) {
  fields.Add("propType", &EquipmentGridData::propType).Add("equipmentType", &EquipmentGridData::equipmentType);
}

void ItemGrid::OnCreate() {
  const Node& node = GetNode();
  item = &node.Require<Image>();
  img = &node.Require<Image>("img");
  count = &node.Require<Text>("count");
  hp = &node.Require("hp");
  hpValueImg = &hp->Require<Image>("value");
  // Measured once, before InitView first narrows the bar, because each later width is a share of
  // this full one.
  hpValueWidth = hpValueImg->GetRect().Size().x;
  if (Node* name = node.Find("name")) p_name = name->Get<Text>();
  demoImg = node.Find("demo_img");
  tag = node.Find("tag");
  scroll = List()->GetNode().Get<engine::ui::ScrollView>();
}

void ItemGrid::OnDisable() {
  // The finger that opened the tooltip can no longer be lifted from this cell.
  if (touchTime > 0 && UIManager::instance) EndLongPress();
}

// The list sits exactly two levels above its cells, with the cells' group between them; another
// layer in the layout would break this lookup.
KnapsackList* ItemGrid::List() const { return GetNode().Parent()->Parent()->Get<KnapsackList>(); }

std::shared_ptr<ItemGridData> ItemGrid::GetItemGridData() const {
  const auto& view = List()->View();
  // The place among the siblings is the only link to the data, so reordering the cells changes
  // what each one shows.
  const auto index = static_cast<std::size_t>(GetNode().SiblingIndex());
  return index < view.size() ? view[index] : nullptr;
}

PropID ItemGrid::ItemId() const {
  const auto entry = GetItemGridData();
  return entry ? entry->propID : PropID::Null;
}

std::shared_ptr<Prop> ItemGrid::GetPropData() const {
  const PropID id = ItemId();
  return id == PropID::Null ? nullptr : KnapsackManager::GetPropData(id);
}

void ItemGrid::InitView() {
  // OnCreate has not found the parts yet, so there is nothing to draw on.
  if (!item) return;
  DrawBackground();
  const auto prop = GetPropData();
  if (!prop) return HideData();

  const auto entry = GetItemGridData();
  count->SetText(CountText(entry->count));
  Show(&count->GetNode(), entry->count > 1);
  Show(&img->GetNode(), true);
  ShowIcon(*img, prop->skin);
  DrawRecipeMarks(prop->propID);
  if (p_name) {
    p_name->SetText(prop->name);
    Show(&p_name->GetNode(), true);
  }
  Show(demoImg, false);

  // The bar needs both a remaining and a full value above 0, which also keeps the division valid.
  // With 30 left of 120 the share is 0.25, and a bar 80 wide shrinks to 20.
  const bool wears = entry->hp > 0 && prop->hp > 0;
  Show(hp, wears);
  if (wears) {
    const float share = static_cast<float>(entry->hp) / static_cast<float>(prop->hp);
    hpValueImg->GetRect().SetWidth(hpValueWidth * engine::Clamp01(share));
  }

  // A list redraws its hidden cells too, and those must neither attract the tutorial's finger nor
  // take the selection.
  if (!GetNode().IsActiveInScene()) return;
  GuideOnRedraw(prop->propID);
  if (const MissonGuide* guide = MissonGuide::Guiding(); guide && guide->currentMissonData->missionPropID == ItemId()) {
    List()->SelectByGuidance(*this, guide->currentMissonData->propGetType == PropGetType::Build);
  }
}

void ItemGrid::DrawBackground() {
  const KnapsackList& list = *List();
  if (!GetItemGridData()) {
    item->sprite = list.lockItemSprite;
  } else {
    // The selection belongs to the cell, not to the item: when the item is gone the cell may still
    // be the current one, but it loses the highlight.
    item->sprite = list.currentItemGrid == this && GetPropData() ? list.checkedSprie : list.unlockItemSprite;
  }
}

void ItemGrid::DrawRecipeMarks(PropID product) {
  const KnapsackType kind = List()->knapsackType;
  // In lists that do not craft, the recipe stays null, which turns off both the tick and the grey
  // below.
  const MakeData* recipe =
      kind == KnapsackType::Make || kind == KnapsackType::ForgeList ? PropData::GetMakeData(product) : nullptr;
  Show(tag, recipe && CanAfford(*recipe));

  const bool isMadeElsewhere = recipe && kind == KnapsackType::Make && !IsHandRecipe(*recipe);
  // The cell makes its own copy on first need and keeps it for later redraws.
  if (isMadeElsewhere && !grayImgMaterial) {
    grayImgMaterial = std::make_shared<engine::Material>(*engine::Load<engine::Material>("Effect/myGrayMaterial"));
  }
  // A cell shows different products over time, so the material has to be reset as well as set.
  img->material = isMadeElsewhere ? grayImgMaterial : nullptr;
  // The green tick says that it can be made here and now. On a recipe of a building it is as grey as the icon and says
  // only that the pocket holds what it takes; the card names the building.
  if (tag) tag->Require<Image>().material = img->material;
}

void ItemGrid::HideData() {
  for (Node* part : {&img->GetNode(), &count->GetNode(), hp.Get(), tag.Get()}) Show(part, false);
  if (p_name) Show(&p_name->GetNode(), false);
  Show(demoImg, true);
}

void ItemGrid::OnFrame() {
  if (!isCountTime) return;
  touchTime += engine::DeltaTime();
  if (touchTime <= kLongPressSeconds) return;
  // Stops the count, so that one press opens the tooltip once.
  isCountTime = false;
  if (const auto prop = GetPropData()) {
    const engine::Box2 pressed = GetNode().Require<engine::ui::Rect>().ScreenBox();
    UI().ShowDescriptionPanel(*prop, pressed, TooltipKeepsClear(pressed));
  }
}

// The cells beside this one, where they can be seen, and a recipe's ingredients with their counts.
std::vector<engine::Box2> ItemGrid::TooltipKeepsClear(const engine::Box2& pressed) const {
  const KnapsackList& list = *List();
  const auto* view = list.GetNode().Get<engine::ui::Rect>();
  const engine::Box2 seen = view ? view->ScreenBox() : pressed;
  std::vector<engine::Box2> boxes;
  for (const Node* cell : GetNode().Parent()->Children()) {
    if (cell == &GetNode() || !cell->IsActiveSelf()) continue;
    // A neighbour counts only by its part inside the list's frame; one scrolled wholly out has no
    // size left and is dropped below.
    const engine::Box2 box = engine::Intersection(cell->Require<engine::ui::Rect>().ScreenBox(), seen);
    const engine::Vec2 apart = glm::abs(box.Center() - pressed.Center());
    // For a cell 100 wide the limit is 150: a neighbour whose middle is 110 away is kept clear,
    // the one after it at 220 is not. Both axes must pass, so diagonal neighbours count too.
    if (box.Size().x > 0 && box.Size().y > 0 && glm::all(glm::lessThan(apart, pressed.Size() * kNeighbourReach))) {
      boxes.push_back(box);
    }
  }
  const Node* ingredients = list.materialPanel ? list.materialPanel->materialGraup.Get() : nullptr;
  if (ingredients && ingredients->IsActiveInScene()) {
    for (const Node* ingredient : ingredients->Children()) {
      if (ingredient->IsActiveSelf()) boxes.push_back(ingredient->Require<engine::ui::Rect>().ScreenBox());
    }
  }
  return boxes;
}

void ItemGrid::EndLongPress() {
  DescriptionPanel::HideShown();
  touchTime = 0;
  isCountTime = false;
}

void ItemGrid::OnPointerDown(const PointerEvent& /*event*/) {
  if (!GetPropData()) return;
  isDragReturn = false;
  isCountTime = true;
  isDown = true;
}

void ItemGrid::OnPointerUp(const PointerEvent& event) {
  // Comes before the checks, so the tooltip closes whatever the cell holds by now.
  EndLongPress();
  if (!GetItemGridData() || !isDown || !List()->isDrag) return;
  GuideOnRelease(event.over);
  Sound().PlaySound(kCellSound);
}

void ItemGrid::OnPointerClick(const PointerEvent& /*event*/) {
  KnapsackList& list = *List();
  // A tap on a locked cell of the pocket offers more room. This is tested first, because a locked
  // cell has no item either and would end at the next check.
  if (!GetItemGridData() && list.knapsackData && list.knapsackData->knapsackType == KnapsackType::Pocket) {
    UI().ShowGiftBag(RewardType::AddKnapsackGiftBag);
    return;
  }
  if (!GetPropData() || isDragReturn) return;
  GuideOnTap(ItemId());
  Sound().PlaySound(kCellSound, 0.5F);
  list.SelectByTap(*this);
}

void ItemGrid::OnBeginDrag(const PointerEvent& event) {
  // A finger that starts to drag no longer counts towards a long press; a tooltip already open
  // stays until OnDrag closes it.
  isCountTime = false;
  if (scroll) scroll->OnBeginDrag(event);
}

void ItemGrid::OnDrag(const PointerEvent& event) {
  if (scroll) scroll->OnDrag(event);
  // Only recipe lists set this: elsewhere a click that follows a drag still selects the cell.
  if (List()->knapsackType == KnapsackType::Make) isDragReturn = true;
  dragTime += engine::DeltaTime();
  if (dragTime > kLongPressSeconds && touchTime > 0) EndLongPress();
}

void ItemGrid::OnEndDrag(const PointerEvent& event) {
  if (scroll) scroll->OnEndDrag(event);
  dragTime = 0;
}

}  // namespace game
