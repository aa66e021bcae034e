/*
 * Shows what the selected product is made of, where it can be made and whether the pocket can pay
 * for it. A selection arrives through `UpdateMaterial`, which stores the recipe in `makeData`; the
 * hint, the make button and the ingredient cells are all drawn from that one pointer. The
 * ingredient cells report presses and clicks by their position among their siblings, which is also
 * the index into the recipe's arrays. During the tutorial the same update moves the guide on to
 * the button that makes the product.
 */
#include "crafting/items/material_panel.h"

#include <algorithm>

#include "crafting/items/description_panel.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/prop_msg_panel.h"
#include "crafting/production/forge_panel.h"
#include "crafting/production/make_panel.h"
#include "crafting/production/recipes.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"

namespace game {
namespace {

using engine::Node;

// Enough is one colour throughout: 5 of 3 gives "5/3" in green. When short, only the count owned
// turns red: 2 of 3 gives a red "2" before a dark "/3".
std::string HaveAndNeed(int have, int need) {
  if (have >= need) return fmt::format("<color=#56910D>{}/{}</color>", have, need);
  return fmt::format("<color=#A61811>{}</color><color=#48463E>/</color><color=#48463E>{}</color>", have, need);
}

engine::Box2 ScreenBoxOf(const Node& node) { return node.Require<engine::ui::Rect>().ScreenBox(); }

// Items and counts are parallel arrays, and the shorter one sets the limit: 3 items with 2 counts
// give 2 ingredients. No recipe gives 0, which also makes every index check below fail.
int IngredientCount(const MakeData* recipe) {
  return recipe ? static_cast<int>(std::min(recipe->propArr.size(), recipe->countArr.size())) : 0;
}

}  // namespace

void MaterialPanel::Describe(engine::Fields<MaterialPanel>& fields) {
  fields.Add("materialGraup", &MaterialPanel::materialGraup).Add("groupList", &MaterialPanel::groupList);
  fields.Add("propMsgPanel", &MaterialPanel::propMsgPanel).Add("hint", &MaterialPanel::hint);
}

void MaterialPanel::UpdateMaterial(PropID propID) {
  if (!materialGraup) return;
  // An item without a recipe leaves the previous one in place; `Clear` is what empties the panel.
  if (const MakeData* recipe = PropData::GetMakeData(propID)) makeData = recipe;
  ShowWhereMade();
  ShowIngredients();
  GuideToMakeButton(propID);
}

void MaterialPanel::Clear() {
  makeData = nullptr;
  ShowWhereMade();
  ShowIngredients();
}

void MaterialPanel::ShowWhereMade() {
  // Stays false on a panel that has no hint, so there the make button is shown for recipes of a
  // building too.
  const bool needsBuilding = hint && makeData && !IsHandRecipe(*makeData);
  if (hint) hint->GetNode().SetActive(needsBuilding);
  if (needsBuilding) hint->SetText(fmt::format("该物品需要使用{}进行制做!", PropDisplayName(PlaceOf(*makeData))));
  if (Node* button = GetNode().Find("make_bt")) {
    button->SetActive(!needsBuilding);
    // With no recipe the button remains visible but cannot be pressed.
    UI_Ctrl::SetButtonInteractable(button->Get<engine::ui::Button>(), makeData != nullptr);
    // Greyed like the production screen's button while the pocket cannot pay, yet still pressed to be told why.
    if (makeData) UI_Ctrl::SetButtonLucency(button->Get<engine::ui::Image>(), !CanAfford(*makeData));
  }
}

void MaterialPanel::ShowIngredients() {
  for (int i = 0; i < materialGraup->ChildCount(); ++i) {
    // Child i shows ingredient i. The cells pass their sibling index back, so reordering the
    // children would make a tap explain the wrong ingredient. Cells beyond the recipe are hidden,
    // not removed.
    Node& cell = materialGraup->Child(i);
    const bool isUsed = i < IngredientCount(makeData);
    cell.SetActive(isUsed);
    if (!isUsed) continue;
    const PropID ingredient = makeData->propArr[i];
    ShowIcon(cell.Require<engine::ui::Image>("icon"), ingredient);
    SetLabel(cell, "progress", HaveAndNeed(KnapsackManager::GetPropCount(Pocket(), ingredient), makeData->countArr[i]));
  }
}

// Acts only when the product is the one the current tutorial step asks for, so browsing other
// recipes does not move the guide.
void MaterialPanel::GuideToMakeButton(PropID product) {
  GuidanceMananger* guide = GuidanceMananger::Running();
  const int step = Progress().guideStep;
  if (!guide || product != TutorialStep::ProductOf(step)) return;

  if (TutorialStep::IsMadeByHand(step)) {
    // A product that is selected already, as the first of a tab is once the tab opens, wants no tap on its cell: a
    // press of the make button is what the player means, and what he is shown.
    Node* button = GetNode().Find("make_bt");
    if (guide->currentStep != TutorialStep::kAtProductCell || !button || !GetNode().GetInParents<MakePanel>()) return;
    // Moving the step on makes the test above fail next time, so selecting the product again does
    // not aim the guide twice.
    guide->currentStep = TutorialStep::kAtMakeButton;
    return guide->SetGuideTarget(button->Get<engine::ui::Image>(), false);
  }
  const ForgePanel* screen = GetNode().GetInParents<ForgePanel>();
  if (!screen || !guide->CheckMakeData(step, product)) return;
  // The campfire is pointed out on every update until its step has passed. The meal is pointed out
  // only when `lastProp` differs, so redrawing the same meal does not restart the guide.
  const bool isFrameDue = step == TutorialStep::kBuildCampfire && guide->currentStep <= TutorialStep::kAtCampfireRecipe;
  const bool isMealDue = step == TutorialStep::kCook && lastProp != product;
  if (!isFrameDue && !isMealDue) return;
  lastProp = product;
  guide->SetGuideTarget(screen->okBtn, false);
}

void MaterialPanel::OnMaterialItemDown(int index) {
  if (!propMsgPanel || index < 0 || index >= IngredientCount(makeData)) return;
  propMsgPanel->ShowPropMessage(makeData->propArr[index], makeData->countArr[index]);
}

// Lifting the finger brings the message back from the ingredient to the product selected in the
// list. With no list or no selected cell the ingredient's message stays.
void MaterialPanel::OnMaterialItemUp(int /*index*/) {
  const KnapsackList* list = groupList ? groupList->Get<KnapsackList>() : nullptr;
  if (makeData && propMsgPanel && list && list->currentItemGrid)
    propMsgPanel->ShowPropMessage(list->SelectedEntry().get());
}

void MaterialPanel::ExplainIngredient(int index) {
  if (index < 0 || index >= IngredientCount(makeData)) return;
  const auto prop = KnapsackManager::GetPropData(makeData->propArr[index]);
  if (!prop) return;
  // Off the other ingredients, so that the counts stay readable beside it.
  std::vector<engine::Box2> others;
  for (const Node* cell : materialGraup->Children()) {
    // Hidden cells are left out, as they cover nothing, and so is the tapped cell, which is passed
    // separately as the place to explain.
    if (cell->IsActiveSelf() && cell->SiblingIndex() != index) others.push_back(ScreenBoxOf(*cell));
  }
  UI().ShowDescriptionPanel(*prop, ScreenBoxOf(materialGraup->Child(index)), others);
}

void IngredientCell::OnPointerDown(const engine::ui::PointerEvent& /*event*/) {
  if (auto* panel = GetNode().GetInParents<MaterialPanel>()) panel->OnMaterialItemDown(GetNode().SiblingIndex());
}

void IngredientCell::OnPointerUp(const engine::ui::PointerEvent& /*event*/) {
  if (auto* panel = GetNode().GetInParents<MaterialPanel>()) panel->OnMaterialItemUp(GetNode().SiblingIndex());
}

// Sets `isExplaining` on this cell, so that only the cell that opened the description takes it
// down again.
void IngredientCell::OnPointerClick(const engine::ui::PointerEvent& /*event*/) {
  auto* panel = GetNode().GetInParents<MaterialPanel>();
  if (!panel) return;
  panel->ExplainIngredient(GetNode().SiblingIndex());
  isExplaining = true;
}

void IngredientCell::OnFrame() {
  // The events, not the fingers now down: a click's press and release can come in one frame, and leave no finger.
  const auto& events = engine::GetInput().TouchEvents();
  const bool touchBegins = std::ranges::any_of(
      events, [](const engine::TouchEvent& touch) { return touch.phase == engine::TouchPhase::Began; });
  // Any new touch, wherever it lands, closes the description. The flag is cleared first, so one
  // opening is closed once.
  if (!isExplaining || !touchBegins) return;
  isExplaining = false;
  DescriptionPanel::HideShown();
}

// A cell hidden along with its panel gets no more frames to notice a touch, so it closes its
// description here. The manager is tested because it may already be gone at shutdown.
void IngredientCell::OnDisable() {
  if (!isExplaining) return;
  isExplaining = false;
  if (UIManager::instance) DescriptionPanel::HideShown();
}

}  // namespace game
