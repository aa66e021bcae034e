/*
 * Runs the inventory screen, both over a running game and from the main menu, where `Player()` is
 * null and whatever needs a player is skipped. Creation names the two lists and binds the bars;
 * each opening then refreshes the values, swaps the scene's light for the preview camera and
 * adjusts a running tutorial. While the screen lives, events redraw the values, the gold and the
 * pocket's rows. Closing undoes the preview and puts a rider back into his riding state. The
 * numbers shown are read from `Progress()`, so whatever changes them must do so before the labels
 * are set.
 */
#include "crafting/items/knapsack_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "crafting/items/knapsack_list.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/rewards/reward_type.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

// Animator layer on which the idle pose is played over a rider while the screen is open.
constexpr int kWholeBodyLayer = 3;
/// A player whose pocket has no more rows than this is shown the small advert instead of an interstitial.
constexpr int kBeginnerRows = 3;
/// Opened from the menu the screen has no frame around it. It keeps as far from the top and bottom as the frame keeps
/// a hosted screen, so that on a tall screen it still grows while its close button, over its corner, stays on screen.
constexpr float kMenuBands = 72 + 12;

/// Null in the main menu, and while the game scene is being taken down.
PlayerCtrl* Player() { return GameScene::instance ? GameScene::instance->player.Get() : nullptr; }

}  // namespace

void KnapsackPanel::Describe(engine::Fields<KnapsackPanel>& fields) {
  using P = KnapsackPanel;
  fields.Add("pocketList", &P::pocketList).Add("equipmentList", &P::equipmentList).Add("use_bt", &P::use_bt);
  fields.Add("hpProgress", &P::hpProgress).Add("foodProgress", &P::foodProgress);
  fields.Add("moistrueProgress", &P::moistrueProgress);
  fields.Add("defenseValueText", &P::defenseValueText).Add("moveValueText", &P::moveValueText);
  fields.Add("atkValueText", &P::atkValueText);
  fields.Add("goldText", &P::goldText).Add("goldSizeFitter", &P::goldSizeFitter).Add("nativeAd", &P::nativeAd);
  fields.Add("inGameOnly", &P::inGameOnly).Add("menuOnly", &P::menuOnly).Add("body", &P::body);
  fields.Method("AddBtnClick", &P::AddBtnClick).Method("OnButtonClick", &P::OnButtonClick);
  fields.Method("AddProperty", &P::AddProperty);
}

// The names decide which saved container each list binds to, so they must be set before the lists'
// `InitData` looks them up.
void KnapsackPanel::OnCreate() {
  pocketList->knapsacknName = "背包";
  equipmentList->knapsacknName = "装备栏";
  hpBar.Bind(*hpProgress);
  foodBar.Bind(*foodProgress);
  moistureBar.Bind(*moistrueProgress);
  for (const auto& node : inGameOnly) node->SetActive(Player() != nullptr);
  for (const auto& node : menuOnly) node->SetActive(Player() == nullptr);
  // With no player the body loses 72 + 12 = 84 units of height: a body of 1000 becomes 916.
  if (!Player()) {
    engine::ui::Rect& frame = engine::ui::EnsureRect(*body);
    frame.SetHeight(frame.Size().y - kMenuBands);
  }
}

void KnapsackPanel::OnEnable() {
  Init();
  // The screen shows him with the weapon of his weapon slot, and its attack, not the pick that a stroke at a rock put
  // in his hand.
  if (PlayerCtrl* player = Player()) player->PutToolAway();
  // Comes after the tool is put away, so that the attack shown belongs to the weapon and not to
  // the tool.
  InitView();
  ShowPreview(true);
  // A rider is posed standing for the preview. `isRide` remembers this, so that closing the screen
  // knows to restore the riding animation.
  if (PlayerCtrl* player = Player(); player && player->IsRiding()) {
    player->animator->Play("IdleC", kWholeBodyLayer);
    isRide = true;
  }
  if (auto* guide = GuidanceMananger::Running()) guide->tipsText->GetNode().Parent()->SetActive(false);
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kPlaceWorkbench))
    guide->currentStep = TutorialStep::kAtBuildingCell;
  ShowAdvert();
}

void KnapsackPanel::OnFirstFrame() {
  EventListener::On(PathData::Event_UpdatePlayerProperty, this, &KnapsackPanel::UpdatePlayerProperty);
  EventListener::On(PathData::Event_UpdateKnapsackPanelPanelGold, this, &KnapsackPanel::UpdateGoldText);
  EventListener::On(PathData::Event_UpdateExpansionKnapsackList, this, &KnapsackPanel::ShowNewRow);
}

// The riding flag is cleared before the early return, so that it cannot linger into the next
// opening when the player is already gone.
void KnapsackPanel::OnDisable() {
  const bool wasRiding = std::exchange(isRide, false);
  PlayerCtrl* player = Player();
  if (!player) return;

  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kPlaceWorkbench)) guide->HideFinger();
  // Once the campfire has been made, the finger points at the HUD's inventory button, to bring the
  // player back here to place it.
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kBuildCampfire);
      guide && guide->currentStep == TutorialStep::kCampfireMade) {
    guide->ShowFinger(GameScene::instance->gamePanel->knapsack_bt->Get<engine::ui::Image>());
  }
  ShowPreview(false);
  EventListener::Dispatch(PathData::Event_UpdateGameCtrlMainButton);

  // The mount or the rider may have died behind the screen.
  if (wasRiding && player->IsRiding()) {
    // The animation, the state and the wait flag are restored together, as the opening replaced
    // the riding pose with an idle one.
    player->animator->Play("Ride");
    player->SwitchState(PlayerState::Ride);
    player->isWaitAnimFinish = true;
  }
}

// Camera and sun are switched as a pair in opposite directions. Without a preview camera the sun
// is left alone too, or the scene would go dark for nothing.
void KnapsackPanel::ShowPreview(bool on) {
  const PlayerCtrl* player = Player();
  if (!player || !player->knapsasckCamera) return;
  player->knapsasckCamera->SetActive(on);
  if (engine::Node* sun = GameScene::instance->mainLight) sun->SetActive(!on);
}

void KnapsackPanel::ShowAdvert() {
  ADManager& adverts = *ADManager::_instance;
  if (!adverts.isOPPO) return;
  // Both conditions must hold: 3 rows with the two-minute flag unset gives the small advert, while
  // 4 rows, or the flag set, gives the interstitial.
  const bool isBeginner = !Settings().isAlreadyTwoMinute && Pocket().row <= kBeginnerRows;
  if (nativeAd) nativeAd->SetActive(isBeginner);
  if (!isBeginner) adverts.DelayShowCommonInsertOnOppo();
}

void KnapsackPanel::InitView() {
  UpdatePlayerProperty();
  UpdateGoldText();
  UpdatePlayerBodyStrengthProperty();
}

void KnapsackPanel::UpdatePlayerProperty() {
  const SaveModuleData& progress = Progress();
  // Bar and label get the same pair of numbers, so they cannot disagree; 40 of 100 is written as
  // "40/100".
  const auto show = [](StatBar& bar, const engine::Node& node, int value, int maximum) {
    bar.Show(value, maximum);
    SetLabel(node, "progress", fmt::format("{}/{}", value, maximum));
  };
  show(hpBar, *hpProgress, progress.hpValue, progress.maxHpValue);
  show(foodBar, *foodProgress, progress.foodFullValue, progress.maxFoodFullValue);
  show(moistureBar, *moistrueProgress, progress.moistureValue, progress.maxMoistureValue);
}

void KnapsackPanel::UpdateGoldText() {
  goldText->SetText(std::to_string(Progress().gold));
  // The new number may be wider or narrower than the old one, so the layout around it is rebuilt
  // after the text is set.
  if (goldSizeFitter) engine::ui::RebuildLayout(*goldSizeFitter);
}

// The player updates his values first and the labels are read from `Progress()` afterwards. In the
// menu the labels show the saved values as they are.
void KnapsackPanel::UpdatePlayerBodyStrengthProperty() {
  if (PlayerCtrl* player = Player()) player->UpdatePlayerBodyStrengthProperty();
  defenseValueText->SetText(std::to_string(Progress().defentValue));
  moveValueText->SetText(std::to_string(Progress().moveValue));
  atkValueText->SetText(std::to_string(Progress().atkValue));
}

// The cells must be fitted to the larger container before its slots are drawn, or the new row
// would have no cells to show it.
void KnapsackPanel::ShowNewRow() {
  pocketList->InitView();
  pocketList->UpdateItemGridDatas(true);
}

void KnapsackPanel::AddBtnClick() { UI().ShowGiftBag(RewardType::GoldGiftBag); }

void KnapsackPanel::OnButtonClick(std::string_view buttonName) {
  if (buttonName == "close_bt") Hide();
  if (buttonName == "add_bt") AddBtnClick();
}

// Does nothing in the menu. The redraw runs as soon as the call returns; a later change reaches
// the bars through `Event_UpdatePlayerProperty`.
void KnapsackPanel::AddProperty(const std::string& name) {
  if (!GameScene::instance) return;
  GameScene::instance->gamePanel->WatchVideoToAddProperty(name);
  UpdatePlayerProperty();
}

}  // namespace game
