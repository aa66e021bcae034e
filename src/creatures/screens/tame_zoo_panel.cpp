/*
 * Runs the feeding of a downed creature until it is tamed and becomes a mount. OnEnable takes the
 * player's current enemy, which stays the panel's subject while it is open. PutFood only marks a
 * knapsack slot as the food; TameEvent then spends one item of it per feed and raises the
 * creature's tamePercent. The feed that completes the taming leads to CompleteTaming, which
 * records the mount and hides the panel. The buttons depend on the knapsack's selection and on
 * currentItem, so UpdateFunctionButtonState must run after either changes.
 */
#include "creatures/screens/tame_zoo_panel.h"

#include <algorithm>

#include "adbridge/gateway/ad_manager.h"
#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "creatures/ai/enemy_ai.h"
#include "creatures/mounts/mount_manager.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::ui::Image;

namespace {

/// A liked food adds from this up to twice as much, any other from nothing up to this.
constexpr int kLikedGain = 10;
/// No single feed completes a taming from here, so the pen need not have room before.
constexpr float kPenCheckPercent = EnemyAI::kTamed - 2 * kLikedGain;

/// Tells the player when it is not.
bool CheckEdible(PropID item) {
  // Edible means the unbroken run of PropID values from C_Water to C_Watermelon, both included, so
  // the order of the enumerators matters.
  if (item >= PropID::C_Water && item <= PropID::C_Watermelon) return true;
  UI().ShowToast("该物品无法食用", true);
  return false;
}

// A list longer than the capacity counts as full too.
bool IsPenFull() { return std::ssize(Progress().MountSaveDataList) >= Progress().mountListCount; }

}  // namespace

void TameZooPanel::Describe(engine::Fields<TameZooPanel>& fields) {
  using Panel = TameZooPanel;
  fields.Extends<UI_Ctrl>().Add("knapsackList", &Panel::knapsackList).Add("likesFoods", &Panel::likesFoods);
  fields.Add("zooMsgText", &Panel::zooMsgText).Add("zooName", &Panel::zooName);
  fields.Add("hpText", &Panel::hpText).Add("atkText", &Panel::atkText);
  fields.Add("food_icon", &Panel::food_icon).Add("zoo_icon", &Panel::zoo_icon);
  fields.Add("tameProgress", &Panel::tameProgress);
  fields.Add("separate_bt", &Panel::separate_bt).Add("feed_bt", &Panel::feed_bt).Add("team_bt", &Panel::team_bt);
  fields.Method("OnButtonClick", &Panel::OnButtonClick).Method("OnSeparateClick", &Panel::OnSeparateClick);
}

void TameZooPanel::OnCreate() {
  EventListener::On(PathData::Event_UpdateKnapsackListFunctionButtonState, this,
                    &TameZooPanel::UpdateFunctionButtonState);
}

void TameZooPanel::OnEnable() {
  Init();
  enemy = ThePlayer().currentEnemy;
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kTameBat)) guide->currentStep = TutorialStep::kAtFood;
  if (enemy) ShowSheet();
  // Cleared before the buttons are updated, since the look of team_bt depends on it.
  currentItem = nullptr;
  food_icon->GetNode().SetActive(false);
  knapsackList->UpdateItemGridDatas(true);
  UpdateFunctionButtonState();
  ADManager::_instance->hideBanner(true);
}

void TameZooPanel::OnDisable() {
  OnPanelHidden();
  if (ADManager::_instance) ADManager::_instance->RestoreAutoInsert();
  // Closing the panel while this step lasts puts the guide back at the tame button, where OnEnable
  // had moved it on to the food.
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kTameBat)) {
    guide->currentStep = TutorialStep::kAtTameButton;
    guide->HideFinger();
  }
}

void TameZooPanel::ShowSheet() {
  ShowIcon(*zoo_icon, enemy->prop);
  zooName->SetText(enemy->aiName);
  zooMsgText->SetText(enemy->message);
  hpText->SetText(std::to_string(enemy->maxHp));
  atkText->SetText(std::to_string(enemy->atkValue));
  // The index moves on only for a shown cell: 2 liked foods fill cells 0 and 1 and hide the
  // others.
  for (std::size_t index = 0; engine::Node * cell : likesFoods->Children()) {
    cell->SetActive(index < enemy->likeFoods.size());
    if (cell->IsActiveSelf()) ShowIcon(cell->Child(0).Require<Image>(), enemy->likeFoods[index++]);
  }
  ShowProgress();
}

// The last feed may carry tamePercent past kTamed, so the share is clamped to a full bar.
void TameZooPanel::ShowProgress() { tameProgress->fillAmount = engine::Clamp01(enemy->tamePercent / EnemyAI::kTamed); }

void TameZooPanel::UpdateFunctionButtonState() {
  const auto selected = knapsackList->SelectedEntry();
  SetButtonInteractable(separate_bt, selected != nullptr);
  SetButtonInteractable(feed_bt, selected != nullptr);
  if (selected) {
    // Changes the look alone: the button stays usable, and PutFood tells the player when an item
    // cannot be eaten.
    SetButtonLucency(feed_bt->GetNode().Get<Image>(), !KnapsackManager::GetPropData<ConsumablesProp>(selected->propID));
  }
  SetButtonLucency(team_bt->GetNode().Get<Image>(), !currentItem || !currentItem->GetPropData());
}

void TameZooPanel::OnButtonClick(std::string_view buttonName) {
  if (buttonName == "close_bt") {
    Hide();
  } else if (buttonName == "cancel_bt") {
    // Despite its name, this button puts the selected item in as food.
    PutFood();
  } else if (buttonName == "okButton") {
    TameEvent();
  }
}

void TameZooPanel::OnSeparateClick() { knapsackList->OnSeparateButtonClick(); }

void TameZooPanel::PutFood() {
  const auto selected = knapsackList->SelectedEntry();
  if (!selected || !CheckEdible(selected->propID)) return;
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kTameBat)) {
    guide->InvokeShowFinger(guide->StepImage(TutorialStep::kAtFeedButton));
  }
  // The slot is kept, not its item, so TameEvent sees what the slot holds at the time of each
  // feed.
  currentItem = knapsackList->currentItemGrid;
  food_icon->GetNode().SetActive(true);
  ShowIcon(*food_icon, selected->propID);
  UpdateFunctionButtonState();
}

void TameZooPanel::TameEvent() {
  // The creature may have got up or been finished while the panel was open.
  if (!enemy || !enemy->isDying || enemy->IsTamed()) return Hide();
  if (!currentItem) return UI().ShowToast("请先投喂食物~", true);
  // Refused before anything is spent, so the player keeps the food.
  if (enemy->tamePercent > kPenCheckPercent && IsPenFull()) return UI().ShowToast("兽栏已满，请升级兽栏扩充位置", true);

  const auto food = currentItem->GetItemGridData();
  if (!food || food->IsEmpty()) return UI().ShowToast("食物数量不足，无法投喂", true);
  // Tested again, as the slot may hold another item than when PutFood accepted it.
  if (!CheckEdible(food->propID)) return;

  enemy->tamePercent += static_cast<float>(AddTamePercent(food->propID));
  ShowProgress();
  Inventory().ReductionSingleProp(*knapsackList->knapsackData, *food, 1);
  // A stack eaten up leaves the slot empty, and the next food is put in as the first was.
  if (food->IsEmpty()) {
    currentItem = nullptr;
    food_icon->GetNode().SetActive(false);
  }
  knapsackList->UpdateItemGridDatas(false);
  UpdateFunctionButtonState();
  // Comes last, as CompleteTaming hides the panel.
  if (enemy->IsTamed()) CompleteTaming();
}

int TameZooPanel::AddTamePercent(PropID food) const {
  const bool isLiked = std::ranges::find(enemy->likeFoods, food) != enemy->likeFoods.end();
  // A roll of 4 adds 14 for a liked food and 4 for any other, so a food that is not liked may add
  // nothing at all.
  return (isLiked ? kLikedGain : 0) + engine::Rng().Int(0, kLikedGain);
}

void TameZooPanel::CompleteTaming() {
  enemy->EndGuidanceTo(PropGetType::Tame);
  enemy->ParkTamedBody();
  // Counted first, so that the save of the new mount includes it.
  Inventory().SavePlayerPropData(enemy->prop, 1, PropGetType::Tame);
  MountManager::Instance().AddMount(enemy->prop, false);
  Hide();
}

}  // namespace game
