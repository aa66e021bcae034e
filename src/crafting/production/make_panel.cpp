/*
 * Runs the hand-crafting screen, where one list holds the recipes, a row of toggles filters it by
 * kind and a button makes the selected one. Opening the screen selects the first tab and calls the
 * tab handler itself. The handler stores the chosen kinds in `currentPropTypeArr`, and later
 * refreshes of the list reuse them. Making a recipe pays the ingredients first and then passes the
 * product to `ProductDelivery`, whose callback redraws the list.
 */
#include "crafting/production/make_panel.h"

#include "crafting/items/knapsack_list.h"
#include "crafting/items/material_panel.h"
#include "crafting/production/product_delivery.h"
#include "crafting/production/recipes.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"

namespace game {

using engine::ui::Toggle;

void MakePanel::Describe(engine::Fields<MakePanel>& fields) {
  fields.Add("knapsackList", &MakePanel::knapsackList).Add("bt_items", &MakePanel::bt_items);
  fields.Method("OnSelectPropType", &MakePanel::OnSelectPropType);
  fields.Method("OnMakeButtonClick", &MakePanel::OnMakeButtonClick);
}

void MakePanel::OnCreate() { knapsackList->knapsackData = AllRecipes(); }

void MakePanel::OnEnable() {
  Init();
  // Set silently, so the handler does not run once per tab; the direct call below runs it once.
  for (engine::Node* tab : bt_items->Children()) tab->Require<Toggle>().SetOnSilently(tab->SiblingIndex() == 0);
  OnSelectPropType(true);

  for (const int step : {TutorialStep::kMakeAxe, TutorialStep::kMakePickaxe, TutorialStep::kMakeWorkbench}) {
    if (auto* guide = GuidanceMananger::AtStep(step)) guide->CurrentMissonNextGuideStep();
  }
}

void MakePanel::OnSelectPropType(bool isOn) {
  // A toggle going off also lands here; only the one going on refreshes the list.
  if (!isOn) return;
  const auto& tabs = bt_items->Children();
  const auto chosen = std::ranges::find_if(tabs, [](const engine::Node* tab) { return tab->Require<Toggle>().IsOn(); });
  const auto index = chosen == tabs.end() ? 0 : chosen - tabs.begin();
  // With no toggle on, the index is 0. A fifth child would give index 4, past the four entries of
  // `RecipeTabs()`, and the previous kinds would stay.
  if (index < std::ssize(RecipeTabs())) currentPropTypeArr = RecipeTabs()[index];

  knapsackList->GetNode().Require<engine::ui::ScrollView>().SetVerticalPosition(1);
  knapsackList->UpdateItemGridDatas(currentPropTypeArr, true);
  if (!knapsackList->SelectedEntry()) knapsackList->materialPanel->Clear();
}

void MakePanel::OnMakeButtonClick() {
  if (GuidanceMananger::instance) GuidanceMananger::instance->HideGuidePanel();
  const MakeData* recipe = knapsackList->SelectedRecipe();
  // Recipes that belong to a building are listed too, but the button does nothing for them.
  if (!recipe || !IsHandRecipe(*recipe)) return;
  if (!CanAfford(*recipe)) return UI().ShowToast(PathData::Toast_NotEnoughMaterials, true);
  // Checked before the ingredients are deducted, so a full pocket costs the player nothing.
  if (!ProductDelivery::CheckRoomFor(recipe->makePropID)) return;

  Inventory().DeductKnapsackProp(recipe->propArr, recipe->countArr);
  ProductDelivery::Current().Offer(recipe->makePropID,
                                   {this, [this] { knapsackList->UpdateItemGridDatas(currentPropTypeArr, false); }});
  // The ingredients are already gone while the popup is open, so the list is redrawn now and again
  // on delivery.
  knapsackList->UpdateItemGridDatas(currentPropTypeArr, false);
}

}  // namespace game
