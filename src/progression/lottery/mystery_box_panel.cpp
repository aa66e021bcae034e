/*
 * Runs a lottery with two boxes, each with a saved time stamp that decides when its free opening
 * is due. OnEnable hides the game panel and the camera controls and offers the choice; Choose
 * stores the box and sets up the stage with the hand. The free, video and gold buttons all lead to
 * OpenMysteryBox, which starts the blow and two timers: one shows the prizes, the later one calls
 * ResetBox. Between the blow and the reset, isOpenUnderway holds off further openings and the back
 * button. OnFrame keeps the clocks current from network time.
 */
#include "progression/lottery/mystery_box_panel.h"

#include <algorithm>

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/video/native_bridge.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "framework/app/game_manager.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/config/variable.h"
#include "framework/save/data_manager.h"
#include "framework/time/net_work_time.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/calculate_utils.h"
#include "progression/lottery/my_stery_model3d_ctrl.h"
#include "progression/lottery/prize_draw.h"
#include "world/camera/camera_controls.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using Box = MysteryBoxPanel::Box;

namespace {

constexpr int kFreePrizes = 1;
constexpr int kPaidPrizes = 3;
constexpr float kSecondsToPrizes = 2;
// The reset comes 3.1 seconds after the blow, so the prizes are on show before the box closes.
constexpr float kSecondsToReset = kSecondsToPrizes + 1.1F;
constexpr float kInsertDelay = 0.5F;

const std::vector<LotteryData>& PrizesOf(Box box) {
  return box == Box::Weapons ? PropData::lotteryWeaponData : PropData::lotteryEquipmentData;
}

// Returns a reference into the settings, so that RestartClock can write through it.
std::string& StampOf(Box box) {
  return box == Box::Weapons ? Settings().weaponMySteryBoxSecond : Settings().equipmentMySteryBoxSecond;
}

std::int64_t NetworkSeconds() { return GameManager::instance->networkTime->currentTimeToSeconds; }

std::int64_t SecondsSinceOpened(Box box) {
  // A stamp that is negative or not a number counts as 0. The whole network time has then passed,
  // as for a box opened long ago.
  return NetworkSeconds() - std::max(engine::ParseLong(StampOf(box)).value_or(0), 0LL);
}

// The wait must be exceeded, not just reached: with a wait of 600 seconds the box is free from
// second 601, and at 600 the label reads 0分0秒.
bool IsFree(Box box) { return SecondsSinceOpened(box) > Variable::mysteryBoxFreeTime; }

void RestartClock(Box box) {
  // The stamp is saved at once, so that a restarted game finds the running clock.
  StampOf(box) = std::to_string(NetworkSeconds());
  SaveSettings();
}

void ShowReward(Box box, int count) {
  // The parentheses matter: for three prizes they make three counts of 1, while braces would make
  // a list of the two numbers 3 and 1.
  UI().ShowRewardPanel(GetMysteryProp(count, PrizesOf(box)), std::vector(count, 1), nullptr, true, false);
}

}  // namespace

void MysteryBoxPanel::Describe(engine::Fields<MysteryBoxPanel>& fields) {
  using Self = MysteryBoxPanel;
  fields.Add("enterPanel", &Self::enterPanel).Add("lotteryDataPanel", &Self::lotteryDataPanel);
  fields.Add("weaponBox", &Self::weaponBox).Add("equipmentBox", &Self::equipmentBox);
  fields.Add("weaponBox_hint", &Self::weaponBox_hint).Add("equipmentBox_hint", &Self::equipmentBox_hint);
  fields.Add("freeBt_hint", &Self::freeBt_hint);
  fields.Method("OnOpenWeaponBox", &Self::OnOpenWeaponBox).Method("OnOpenEquipmentBox", &Self::OnOpenEquipmentBox);
  fields.Method("OnOpenBoxFree", &Self::OnOpenBoxFree).Method("OnOpenBoxVideo", &Self::OnOpenBoxVideo);
  fields.Method("OnOpenBoxCoin", &Self::OnOpenBoxCoin).Method("OnExamineJackpot", &Self::OnExamineJackpot);
  fields.Method("Hide", &Self::Hide);
}

void MysteryBoxPanel::OnEnable() {
  // The panel is kept so that OnDisable can bring it back.
  gamePanel = UI().HidePnael(PathData::UIPanel_GamePanel);
  Init();
  ThePlayer().cameraContrlos->GetNode().SetActive(false);
  ShowChoice();

  ADManager& ads = *ADManager::_instance;
  ads.DelayShowInsert(kInsertDelay);
  ads.hideBanner(true);
  ads.DelayShowCommonInsertOnOppo();
}

void MysteryBoxPanel::OnDisable() {
  if (ADManager::_instance) ADManager::_instance->RestoreAutoInsert();
  // When the whole scene is being left there is nothing to go back to.
  if (GetNode().IsActiveSelf()) return;
  gamePanel->SetActive(true);
  GameScene::instance->HideSceneGameObject(PathData::DoubleBox);
  GameScene::instance->HideSceneGameObject(PathData::SingleBox);
  ThePlayer().cameraContrlos->GetNode().SetActive(true);
}

void MysteryBoxPanel::OnFrame() {
  ShowClock(Box::Weapons, *weaponBox_hint, "weaponBox_bt");
  ShowClock(Box::Equipment, *equipmentBox_hint, "equipmentBox_bt");
  ShowClock(chosen, *freeBt_hint, "freeLootery_bt");
}

void MysteryBoxPanel::ShowClock(Box box, engine::ui::Text& label, std::string_view badge) {
  const bool isFree = IsFree(box);
  // The result of find is used untested, so each badge name must be among the red points gathered
  // in OnCreate.
  redPointDic.find(badge)->second->SetActive(isFree);
  // If the network time falls behind the stamp by 50 seconds, a wait of 600 would read as 650; the
  // clamp holds it at 600.
  const auto left =
      std::clamp<std::int64_t>(Variable::mysteryBoxFreeTime - SecondsSinceOpened(box), 0, Variable::mysteryBoxFreeTime);
  label.SetText(isFree ? "<color=#5EEE00>本次免费</color>"
                       : "<color=#E5E5E5>" + CalculateUtils::NumberToMinute(static_cast<int>(left)) + "</color>");
}

void MysteryBoxPanel::ShowChoice() {
  enterPanel->SetActive(true);
  lotteryDataPanel->SetActive(false);
  GameScene::instance->HideSceneGameObject(PathData::SingleBox);
  GameScene::instance->LoadSceneGameObject(PathData::DoubleBox, true);
}

void MysteryBoxPanel::Choose(Box box) {
  chosen = box;
  enterPanel->SetActive(false);
  lotteryDataPanel->SetActive(true);
  weaponBox->SetActive(box == Box::Weapons);
  equipmentBox->SetActive(box == Box::Equipment);

  GameScene::instance->HideSceneGameObject(PathData::DoubleBox);
  const engine::Node& stage = GameScene::instance->LoadSceneGameObject(PathData::SingleBox, true);
  // OpenMysteryBox and ResetBox use this handle, so a box has to be chosen before either runs.
  myStery3DCtrl = &stage.Require<MySteryModel3DCtrl>("PlayerHand");
  myStery3DCtrl->weaponBox->GetNode().SetActive(box == Box::Weapons);
  myStery3DCtrl->equipmentBox->GetNode().SetActive(box == Box::Equipment);
}

void MysteryBoxPanel::OnOpenBoxFree() {
  if (isOpenUnderway) return;
  if (!IsFree(chosen)) return UI().ShowToast("时间还没到，再等等吧！", true);
  OpenMysteryBox(chosen, kFreePrizes);
}

void MysteryBoxPanel::OnOpenBoxVideo() {
  if (isOpenUnderway) return;
  // The box is copied at the click, because the player may have gone back and chosen the other one
  // by the time the video ends.
  NativeBridge::Instance->ShowVideoAd({this, [this, box = chosen] { OpenMysteryBox(box, kPaidPrizes); }});
}

void MysteryBoxPanel::OnOpenBoxCoin() {
  if (isOpenUnderway) return;
  // The gold is taken first, and the box opens only if that succeeds. The test above keeps a
  // second click from paying during an opening.
  if (DataManager::instance->UpdateGold(-Variable::mysteryBoxPrice)) OpenMysteryBox(chosen, kPaidPrizes);
}

void MysteryBoxPanel::OpenMysteryBox(Box box, int count) {
  // A video can end when the stage is busy or gone. Its prizes are then handed over without the show.
  if (isOpenUnderway || box != chosen || !lotteryDataPanel->IsActiveInScene()) {
    ShowReward(box, count);
    // No timer is started on this path, so ResetBox will not restart the clock for it.
    RestartClock(box);
    return;
  }
  isOpenUnderway = true;
  myStery3DCtrl->PlayOpenBoxHandAnim();
  CallLater("ShowReward", kSecondsToPrizes, [box, count] { ShowReward(box, count); });
  CallLater("ResetBox", kSecondsToReset, [this] { ResetBox(); });
}

void MysteryBoxPanel::ResetBox() {
  myStery3DCtrl->ResetBox();
  // This is still the box that was opened: Hide does nothing during an opening, so the back button
  // cannot lead to another choice.
  RestartClock(chosen);
  isOpenUnderway = false;
}

void MysteryBoxPanel::OnExamineJackpot(int index) {
  // The index is cast straight to Box, so the order of that enum must match the buttons. Other
  // numbers are ignored.
  if (index == 0 || index == 1) UI().ShowJackpotPanel(PrizesOf(static_cast<Box>(index)));
}

void MysteryBoxPanel::Hide() {
  if (isOpenUnderway) return;
  // In the opening view this only returns to the choice; a second call closes the panel.
  enterPanel->IsActiveSelf() ? UI_Ctrl::Hide() : ShowChoice();
}

}  // namespace game
