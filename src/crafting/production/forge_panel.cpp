/*
 * Shows the recipes and production slots of the building that was current on opening. `OnEnable`
 * takes that building's record, and the handlers work on it, so they share one state with whatever
 * runs the clocks. A press loads a free slot and pays the ingredients; later presses on that slot
 * first end its waiting, if it is still busy, and then take the product. Changes to a slot are
 * followed by a redraw, and a repeated call redraws in between.
 */
#include "crafting/production/forge_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/video/native_bridge.h"
#include "crafting/building/build_data.h"
#include "crafting/building/build_mananger.h"
#include "crafting/facilities/cropland.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/material_panel.h"
#include "crafting/production/product_delivery.h"
#include "crafting/production/recipes.h"
#include "crafting/production/slot_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/app/game_manager.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/hud/game_panel.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::ui::Image;

constexpr char kRedrawCall[] = "UpdateYieldData";

/// The tutorial while it teaches production, when waiting is waived for nothing. Else null.
GuidanceMananger* Lesson() {
  auto* guide = GuidanceMananger::AtStep(TutorialStep::kBuildCampfire);
  return guide ? guide : GuidanceMananger::AtStep(TutorialStep::kCook);
}

}  // namespace

void ForgePanel::Describe(engine::Fields<ForgePanel>& fields) {
  using P = ForgePanel;
  fields.Extends<UI_Ctrl>().Add("forgeList", &P::forgeList).Add("title_1", &P::title_1).Add("items", &P::items);
  fields.Add("okBtn", &P::okBtn).Add("video_Bt", &P::video_Bt);
  fields.Method("OnForgeClick", &P::OnForgeClick).Method("OnAddForgePos", &P::OnAddForgePos);
  fields.Method("OnDoneClick", &P::OnDoneClick).Method("OnButtonClick", &P::OnButtonClick);
}

void ForgePanel::OnCreate() {
  EventListener::On(PathData::Event_UpdateKnapsackListFunctionButtonState, this,
                    &ForgePanel::UpdateFunctionButtonState);
}

void ForgePanel::OnEnable() {
  building = BuildMananger::instance->currentObj;
  record = BuildingData::RecordOf(building);
  // Without a record the screen closes before anything is drawn or the repeated call begins. The
  // handlers test `record` for the same reason.
  if (!record) {
    engine::LogError("建筑下标错误：-1");
    return Hide();
  }
  Init();
  ShowRecipes();
  // Drawn at once, so that the slots are right before the repeated call first comes round. That
  // call is needed because the clocks are run elsewhere.
  UpdateYieldData();
  CallRepeatedly(kRedrawCall, 1, 1, [this] { UpdateYieldData(); });
  UpdateFunctionButtonState();
  ADManager::_instance->hideBanner(true);
}

void ForgePanel::OnDisable() {
  // Ends the redraw begun in `OnEnable`; each opening starts its own.
  CancelCalls(kRedrawCall);
  if (forgeList) forgeList->isSelectFirst = true;
  if (ADManager::_instance) ADManager::_instance->RestoreAutoInsert();
}

void ForgePanel::ShowRecipes() {
  title_1->SetText(PropDisplayName(record->propID));
  forgeList->knapsackData = RecipesMadeIn(record->propID);
  forgeList->GetNode().Require<engine::ui::ScrollView>().SetVerticalPosition(1);
}

void ForgePanel::UpdateYieldData() {
  if (!record) return;
  // Has to run before the slots are drawn: it sets all the marks alike, and `DrawSlot` then has
  // the last word on those of opening and of finished slots.
  HideVideoBt();
  for (int i = 0; i < BuildData::kSlotCount; ++i) DrawSlot(items->Child(i), record->AutoYieldDataArr[i]);
}

void ForgePanel::DrawSlot(Node& view, const AutoYieldData& slot) {
  DrawSlotState(view.Require("kuang"), view, slot);
  // Opening a slot costs a video even in the lesson, whose speed-up is free, so its mark is never hidden.
  view.Require("kuang/add/video").SetActive(GameManager::instance->isOpenAd);
  // One button serves both a busy and a finished slot: it speeds up the first and empties the
  // second, as its label tells.
  view.Require("done_bt").SetActive(slot.HasProduct());
  if (!slot.HasProduct()) return;

  auto& label = view.Require<engine::ui::Text>("done_bt/Text");
  label.SetText(slot.IsBusy() ? "立即完成" : "   拿 取");
  label.SetFontSize(slot.IsBusy() ? 26 : 30);
  // Taking a finished product costs no video. A busy slot keeps the mark that `HideVideoBt` gave
  // it.
  if (slot.IsDone()) view.Require("done_bt/video").SetActive(false);
}

void ForgePanel::HideVideoBt() {
  // The marks stand for the price of a speed-up, so they show only where `AskToSpeedUp` would play
  // a video: adverts on and no lesson running.
  for (const auto& mark : video_Bt) mark->SetActive(!Lesson() && GameManager::instance->isOpenAd);
}

void ForgePanel::UpdateFunctionButtonState() {
  const MakeData* recipe = forgeList->SelectedRecipe();
  const bool canMake = recipe && CanAfford(*recipe);
  SetButtonLucency(okBtn, !canMake);
  SetButtonInteractable(okBtn->GetNode().Get<engine::ui::Button>(), canMake);
}

void ForgePanel::OnForgeClick() {
  if (!record) return;
  auto& slots = record->AutoYieldDataArr;
  // The lowest free index wins: with slot 0 taken and slots 1 and 2 free, slot 1 is loaded.
  const auto free = std::ranges::find_if(slots, &AutoYieldData::IsFree);
  if (free == slots.end()) {
    UI().ShowToast("没有更多的工作位置了", true);
  } else {
    Load(*free);
  }
  GuideToFirstSlot();
  UpdateFunctionButtonState();
}

void ForgePanel::Load(AutoYieldData& slot) {
  const MakeData* recipe = forgeList->SelectedRecipe();
  if (!recipe) return;
  // Tested before the slot is touched, so a recipe that cannot be paid for changes neither the
  // slot nor the pocket.
  if (!CanAfford(*recipe)) return UI().ShowToast(PathData::Toast_NotEnoughMaterials, true);

  slot.propID = recipe->makePropID;
  slot.time = recipe->makeTime;
  Inventory().DeductKnapsackProp(recipe->propArr, recipe->countArr);

  UpdateYieldData();
  UpdateCrops();
  // The ingredients have left the pocket, so the list is refreshed as well; the caller then judges
  // the button anew.
  forgeList->UpdateItemGridDatas(false);
}

void ForgePanel::OnAddForgePos(int index) {
  // An index without a slot, or a slot that is already open, is ignored, so no video is played for
  // nothing.
  if (!record || !record->Slot(index) || record->Slot(index)->isUnlock) return;

  // A video may end after the player has gone on to another building.
  const engine::Callback<> unlock(this, [this, paidFor = record, index] {
    // Opens the slot in the record captured at the press, not in the one on show now. The captured
    // pointer also keeps that record alive.
    BuildMananger::instance->UnLockAutoYieldPos(paidFor, index);
    UpdateYieldData();
    UI().ShowToast(PathData::Toast_Unlocked, true);
  });
  const engine::Callback<> watch(this, [unlock] { NativeBridge::Instance->ShowVideoAd(unlock); });

  // Three ways lead to the same `unlock`: at once with adverts off, after a question and a video,
  // or after a video alone.
  if (!GameManager::instance->isOpenAd) {
    unlock();
  } else if (ADManager::_instance->AsksBeforeVideos()) {
    UI().ShowPopUpPanel(PopUpType::RADIO, "是否观看视频，解锁制造栏", {}, watch);
  } else {
    watch();
  }
}

void ForgePanel::OnDoneClick(int index) {
  AutoYieldData* slot = record ? record->Slot(index) : nullptr;
  // Busy is tested first, so a product still in the making is never handed out. A slot that is
  // neither busy nor done ignores the press.
  if (slot && slot->IsBusy()) {
    AskToSpeedUp(index);
  } else if (slot && slot->IsDone()) {
    Take(*slot);
  }
}

void ForgePanel::AskToSpeedUp(int index) {
  const engine::Callback<> finish(this, [this, paidFor = record, index] {
    // Only the clock ends here. The product stays in the slot until another press takes it through
    // `Take`.
    paidFor->Slot(index)->time = 0;
    SaveProgress();
    UpdateYieldData();
    UI().ShowToast("道具生产已加速~", true);
  });
  GuideToFirstSlot();
  // In the lesson or with adverts off, the same callback runs directly and no video is played.
  if (Lesson() || !GameManager::instance->isOpenAd) return finish();
  NativeBridge::Instance->ShowVideoAd(finish);
}

void ForgePanel::Take(AutoYieldData& slot) {
  // Room is checked before the slot is emptied; without it the product stays where it is.
  if (!ProductDelivery::CheckRoomFor(slot.propID)) return;
  // What the product goes into shows how many the pocket holds once it is there.
  ProductDelivery::Current().Offer(std::exchange(slot.propID, PropID::Null), {this, [this] {
                                                                                forgeList->UpdateItemGridDatas(false);
                                                                                UpdateFunctionButtonState();
                                                                              }});
  UpdateYieldData();
  UpdateCrops();
  if (GuidanceMananger* guide = GuidanceMananger::instance) {
    guide->HideGuidePanel();
    guide->HideFinger();
  }
}

void ForgePanel::UpdateCrops() {
  // The screen also serves buildings that are no plot, and for them this does nothing.
  if (Cropland* plot = building ? building->Get<Cropland>() : nullptr) plot->UpdateVegetablesModles();
}

void ForgePanel::GuideToFirstSlot() {
  if (auto* guide = Lesson()) guide->SetGuideTarget(&items->Child(0).Require<Image>("done_bt"), false);
}

void ForgePanel::OnButtonClick(std::string_view buttonName) {
  if (buttonName != "close_bt") return;
  Hide();
  // Each step is looked up afresh, and outside these two closing the screen moves no finger.
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kBuildCampfire)) {
    guide->ShowFinger(GameScene::instance->gamePanel->knapsack_bt->Get<Image>());
  }
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kCook)) {
    // Closing the screen at the cooking step is what moves the tutorial on to `kAtCampfire`.
    guide->currentStep = TutorialStep::kAtCampfire;
    guide->HideFinger();
  }
}

}  // namespace game
