/*
 * Shows a source list beside the pocket list and moves stacks between them. `OnEnable` starts with
 * an unreachable storage box; `SetData` then finds the real source from an id and what the player
 * stands at, and gives its shared container to the source list. That list's `knapsackData` is also
 * the panel's own record of what is in reach, and null means nothing is. Presses arrive by name,
 * act on a selected slot or the whole container, and end by judging again which buttons can be
 * pressed.
 */
#include "crafting/items/pickup_assets_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/widgets/native_selfad.h"
#include "crafting/building/build_data.h"
#include "crafting/building/build_mananger.h"
#include "crafting/items/knapsack_list.h"
#include "creatures/ai/enemy_ai.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/inventory/stacks.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/lottery/main_box_assets.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/props/prop3d.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::ui::Image;

// Null when the current building has no record, which the panel shows as a box out of reach.
std::shared_ptr<KnapsackData> StorageInReach() {
  const auto record = BuildingData::RecordOf(BuildMananger::instance->currentObj);
  return record ? record->knapsackData : nullptr;
}

std::shared_ptr<KnapsackData> ChestInReach() {
  const Prop3D* prop = ThePlayer().currentProp3D;
  // The id is tested before the component is fetched. No prop, or one of another kind, gives null
  // and so an empty source.
  const auto* chest = prop && prop->propID == PropID::D_MainBox ? prop->GetNode().Get<MainBoxAssets>() : nullptr;
  return chest ? chest->knapsackData : nullptr;
}

}  // namespace

void PickupAssetsPanel::Describe(engine::Fields<PickupAssetsPanel>& fields) {
  using P = PickupAssetsPanel;
  fields.Extends<UI_Ctrl>()
      .Add("zooAssetsList", &P::zooAssetsList)
      .Add("pocketList", &P::pocketList)
      .Add("title_2", &P::title_2);
  fields.Add("canelButton", &P::canelButton).Add("canelButton_text", &P::canelButton_text);
  fields.Add("getButton", &P::getButton).Add("getAllButton", &P::getAllButton).Add("nativeAd", &P::nativeAd);
  fields.Method("OnButtonClick", &P::OnButtonClick);
}

void PickupAssetsPanel::OnEnable() {
  Init();
  // Nothing is in reach until `SetData` says so, least of all the source of the last time.
  propID = PropID::B_Storage;
  // `ShowSource` reads `propID` for the button label and the deposit rule, so the id has to be set
  // before this call. A storage id with a null container keeps the deposit button greyed, even
  // with a pocket slot selected.
  ShowSource(nullptr, "储物箱");
  // `SetData` turns the advert on again for a chest or loot; beside a storage box it stays hidden.
  nativeAd->GetNode().SetActive(false);
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kHuntBat))
    guide->InvokeShowFinger(getAllButton->GetNode().Get<Image>());
  ADManager::_instance->hideBanner(true);
}

void PickupAssetsPanel::OnFirstFrame() {
  EventListener::On(PathData::Event_UpdateKnapsackListFunctionButtonState, this,
                    &PickupAssetsPanel::UpdateFunctionButtonState);
  UpdateFunctionButtonState();
}

void PickupAssetsPanel::OnDisable() {
  // A missing scene, HUD, button or list is tolerated here, whereas `Close` relies on the scene
  // and its HUD being there.
  const GamePanel* hud = GameScene::instance ? GameScene::instance->gamePanel.Get() : nullptr;
  if (hud && hud->pickUpButton && zooAssetsList && !zooAssetsList->CheckEmpty()) hud->pickUpButton->SetActive(false);
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kTameBat)) guide->HideFinger();
  if (ADManager::_instance) ADManager::_instance->RestoreAutoInsert();
}

void PickupAssetsPanel::SetData(PropID sourceID) {
  propID = sourceID;
  if (propID == PropID::B_Storage) {
    ShowSource(StorageInReach(), "储物箱");
  } else if (propID == PropID::D_MainBox) {
    ShowAdvert("chestNativeId");
    ShowSource(ChestInReach(), "宝箱");
  } else {
    // Any id other than the two above counts as a creature's loot. Without a creature, or without
    // loot on it, the title is blank and the source null.
    ShowAdvert("lootNativeId");
    const EnemyAI* creature = ThePlayer().currentEnemy;
    const auto loot = creature ? creature->assetsKnapsackData : nullptr;
    ShowSource(loot, loot ? loot->name : "");
  }
  RefreshLists();
  // The update inside `ShowSource` ran before the lists were refreshed, so the buttons are judged
  // again on the lists as they now stand.
  UpdateFunctionButtonState();
}

void PickupAssetsPanel::ShowSource(std::shared_ptr<KnapsackData> source, std::string title) {
  title_2->SetText(std::move(title));
  canelButton_text->SetText(propID == PropID::B_Storage ? "存入" : "删除");
  // The selection belongs to the old container and is dropped before the new one goes in;
  // otherwise `Take` could act on a slot of a source that is no longer on show.
  zooAssetsList->ClearSelection();
  zooAssetsList->knapsackData = std::move(source);
  zooAssetsList->InitView();
  UpdateFunctionButtonState();
}

void PickupAssetsPanel::ShowAdvert(std::string_view positionSetting) {
  // The id is set before the node becomes active, so that whatever runs on activation already
  // finds it.
  nativeAd->adIdString = engine::Platform::Current().Setting<std::string>(positionSetting);
  nativeAd->GetNode().SetActive(true);
}

void PickupAssetsPanel::RefreshLists() {
  zooAssetsList->UpdateItemGridDatas(true);
  pocketList->UpdateItemGridDatas(true);
}

void PickupAssetsPanel::UpdateFunctionButtonState() {
  // Only depositing needs a container. With a pocket slot selected and no source, the button is
  // off for a storage box but on beside a chest, where it deletes from the pocket.
  const bool hasNowhereToDeposit = propID == PropID::B_Storage && !zooAssetsList->knapsackData;
  SetButtonInteractable(canelButton, pocketList->SelectedSlot() && !hasNowhereToDeposit);
  // One test serves both buttons: with no slot selected in the source list, taking all is off too,
  // although `TakeAll` reads only the container.
  const bool canTake = zooAssetsList->SelectedSlot() != nullptr;
  SetButtonInteractable(getButton, canTake);
  SetButtonInteractable(getAllButton, canTake);
}

void PickupAssetsPanel::OnButtonClick(std::string_view buttonName) {
  if (buttonName == "close_bt") {
    Close();
  } else if (buttonName == "getAllButton") {
    TakeAll();
  } else if (buttonName == "getButton") {
    Take();
  } else if (buttonName == "cancelButton") {
    // This name is matched as text and is spelled unlike the field `canelButton`, so a rename of
    // one does not carry over to the other.
    propID == PropID::B_Storage ? Deposit() : pocketList->OnDeleteButtonClick();
  }
  UpdateFunctionButtonState();
}

void PickupAssetsPanel::Close() {
  Hide();
  const GamePanel& hud = *GameScene::instance->gamePanel;
  // The finger is sent only to a button that is showing; the same holds for the pick-up button
  // below.
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kTameBat); guide && hud.tame_bt->IsActiveSelf()) {
    guide->SetGuideTarget(hud.tame_bt->Get<Image>(), true);
  }
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kHuntBat); guide && hud.pickUpButton->IsActiveSelf()) {
    guide->CheckButtonGuide(PropID::Z_Bat);
  }
}

void PickupAssetsPanel::TakeAll() {
  if (!zooAssetsList->knapsackData) return;
  Inventory().PutinKnapsackAllProp(*zooAssetsList->knapsackData, Pocket());
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kHuntBat)) guide->HideFinger();
  RefreshLists();
}

void PickupAssetsPanel::Take() {
  const auto slot = zooAssetsList->SelectedSlot();
  if (!slot) return;
  // The slot passes on the way it was come by, which decides whether the gain counts for a
  // mission. A stack that went through `Deposit` carries `Null` and counts for none. A failed move
  // leaves with a toast and skips the saving and the refresh.
  if (!MoveStack(*slot, Pocket(), slot->propGetType)) return UI().ShowToast(PathData::Toast_PocketFull, true);
  // The gain is counted after the move has saved.
  SaveProgress();
  RefreshLists();
}

void PickupAssetsPanel::Deposit() {
  const auto slot = pocketList->SelectedSlot();
  if (!slot || !zooAssetsList->knapsackData) return;
  // Without a way, taking it out again counts for no mission.
  if (!MoveStack(*slot, *zooAssetsList->knapsackData, PropGetType::Null)) return UI().ShowToast("储物箱已满", true);
  // The selected stack has just left the pocket, so the selection would otherwise stay on a slot
  // that no longer holds it.
  pocketList->ClearSelection();
  RefreshLists();
}

}  // namespace game
