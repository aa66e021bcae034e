/*
 * Queues reward lists, shows them one at a time in a dialog and grants those that the player still
 * has to claim. Request filters out missions already paid or on offer and hands the rest to the
 * UI's queue, which calls Present when its turn comes. Present replaces the shown list, raises
 * listNumber and sets isUnclaimed, the flag on which every claim depends. The buttons then lead to
 * Claim, directly or by way of a video and ClaimDouble.
 */
#include "progression/rewards/reward_panel.h"

#include <algorithm>

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/video/native_bridge.h"
#include "engine/scene/scene.h"
#include "framework/audio/sound_manager.h"
#include "framework/config/path_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/rewards/panel_helpers.h"
#include "progression/rewards/reward_manager.h"

namespace game {

namespace {

constexpr int kNativePlacement = 10;
constexpr float kMiInsertDelay = 1.5F;
/// Up to this tutorial step the OPPO build shows a native advert instead of an interstitial.
constexpr int kLastStepWithoutInsert = 2;

// A request without a mission never counts as paid.
bool IsPaid(const RewardRequest& request) {
  return request.missionID && Progress().everyDayMissionList.at(*request.missionID) == RewardState::kClaimed;
}

}  // namespace

void RewardPanel::Describe(engine::Fields<RewardPanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("items", &RewardPanel::items).Add("title", &RewardPanel::title);
  fields.Add("ok_bt", &RewardPanel::ok_bt).Add("single_bt", &RewardPanel::single_bt);
  fields.Add("double_bt", &RewardPanel::double_bt).Add("oppoCloseBtn", &RewardPanel::oppoCloseBtn);
  fields.Add("misson", &RewardPanel::misson).Add("prop", &RewardPanel::prop).Add("nativeAD", &RewardPanel::nativeAD);
  fields.Add("mailNote", &RewardPanel::mailNote);
  fields.Method("OnButtonClick", &RewardPanel::OnButtonClick);
}

void RewardPanel::OnEnable() {
  Init();
  PlayUIStartAnim();
  Sound().PlaySound(SoundName::award);

  ADManager& ads = *ADManager::_instance;
  ads.DelayShowInsert(ADManager::kPanelInsertDelay);
  oppoCloseBtn->SetActive(ads.isOPPO);
  // The rest applies to the Mi build alone: a native advert now and an interstitial 1.5 seconds
  // later.
  if (!ads.isMi) return;
  ads.hideBanner(false);
  ads.showNative(kNativePlacement);
  CallLater("DelayShowInsert", kMiInsertDelay, [] {
    ADManager::_instance->showInsert();
    ADManager::_instance->bjgcount = 0;
  });
}

void RewardPanel::OnDisable() {
  OnPanelHidden();
  PutAdvertsAway();
}

void RewardPanel::Request(RewardRequest request) {
  if (IsPaid(request)) return;
  std::string key;
  if (request.missionID) {
    const engine::Node* node = UI().GetExistUIPanel(PathData::UIPanel_RewardPanel);
    if (node && node->Require<RewardPanel>().IsOffering(*request.missionID)) return;
    // The key names the mission, so that a second request for it can be recognised while the first
    // is waiting. It is made here because the request moves into the callback below.
    key = fmt::format("mission reward {}", *request.missionID);
  }
  const auto present = [request = std::move(request)] {
    // The mission may have been claimed on the mission screen while its reward waited.
    if (!IsPaid(request)) UI().ShowUIPanel<RewardPanel>(PathData::UIPanel_RewardPanel).Present(request);
  };
  UI().OpenInTurn({&UI().Canvas(), present}, std::move(key));
}

// A claimed or hidden list does not count, and a list without a mission matches no id.
bool RewardPanel::IsOffering(int missionID) const {
  return isUnclaimed && GetNode().IsActiveSelf() && shown.missionID == missionID;
}

void RewardPanel::Present(RewardRequest request) {
  shown = std::move(request);
  ++listNumber;
  // A list that the caller has already granted starts out as claimed, so no button can grant it
  // again.
  isUnclaimed = shown.isShowMty;

  if (ADManager::_instance->isOPPO) ShowOppoAdverts();
  title->sprite = shown.isShowMty ? misson : prop;
  mailNote->SetActive(shown.isMailed);
  ShowClaimButtons(shown.isShowMty);
  UpdateView();
}

void RewardPanel::ShowOppoAdverts() {
  // A mission reward at tutorial step 2 shows the native advert. At step 3, or for any other
  // reward, the interstitial is scheduled instead.
  const bool showsNative = shown.isMissionReward && Progress().guideStep <= kLastStepWithoutInsert;
  if (engine::Node* watchButton = nativeAD->FindDescendant("watchBtn")) watchButton->SetActive(showsNative);
  nativeAD->SetActive(showsNative);
  if (showsNative) return;
  ADManager& ads = *ADManager::_instance;
  ads.DelayShowInsertID(shown.isMissionReward ? ads.commonInsertId : ads.rewardInsertId, ADManager::kPanelInsertDelay);
}

void RewardPanel::UpdateView() {
  if (shown.propIDArr.size() != shown.countArr.size()) engine::LogError("资源组数据不一致");
  // Both lists are cut to the shorter length in the stored request itself, so the cells, the
  // counts and the later grant all work on the same pairs.
  const std::size_t size = std::min(shown.propIDArr.size(), shown.countArr.size());
  shown.propIDArr.resize(size);
  shown.countArr.resize(size);

  FitCells(*items, static_cast<int>(size));
  for (int i = 0; const PropID id : shown.propIDArr) {
    const engine::Node& cell = items->Child(i++);
    ShowIcon(cell.Require<engine::ui::Image>("icon"), id);
    SetLabel(cell, "name", PropDisplayName(id));
  }
  ShowCounts(1);
}

// Needs the cells that UpdateView has fitted, one for each count. Only the labels change: a count
// of 5 reads as 10 when doubled, while the stored 5 is multiplied separately in Claim.
void RewardPanel::ShowCounts(int multiple) {
  for (int i = 0; const int count : shown.countArr) SetLabel(items->Child(i++), "Text", CountText(multiple * count));
}

void RewardPanel::ShowClaimButtons(bool areShown) {
  single_bt->SetActive(areShown);
  double_bt->SetActive(areShown);
  ok_bt->SetActive(!areShown);
}

void RewardPanel::OnButtonClick(std::string_view bt_name) {
  // The mission may have been claimed on the mission screen since it was offered here.
  if (IsPaid(shown)) isUnclaimed = false;

  if (bt_name == "double_bt" && isUnclaimed) {
    // The video may end after the dialog has moved on, so the list's number is kept with the
    // callback. If list 4 started the video and list 5 is now shown, the numbers differ and
    // nothing is claimed. The other two tests cover a claim made meanwhile here or on the mission
    // screen.
    const auto claimDouble = [this, offered = listNumber] {
      if (offered == listNumber && isUnclaimed && !IsPaid(shown)) ClaimDouble();
    };
    NativeBridge::Instance->ShowVideoAd({this, claimDouble});
  } else if (bt_name == "single_bt" || bt_name == "double_bt" || bt_name == "ok_bt") {
    // A double_bt click also lands here once the list is claimed, and then it only closes the
    // dialog.
    PlayUICloseAnim();
    if (isUnclaimed) Claim(1);
  }
}

void RewardPanel::Claim(int multiple) {
  // Cleared before the callback runs, so nothing that the callback sets off can claim this list a
  // second time.
  isUnclaimed = false;
  shown.getSucceedCall();
  RewardManager::Instance().RewardMultiple(Pocket(), shown.propIDArr, shown.countArr, multiple);
}

// The dialog stays open with the doubled counts and only the OK button. Claim clears the flag, so
// that button then closes without granting more.
void RewardPanel::ClaimDouble() {
  PlayUIStartAnim();
  ShowCounts(2);
  Sound().PlaySound(SoundName::award);
  ShowClaimButtons(false);
  UI().ShowToast("成功获取双倍奖励！", true);
  Claim(2);
}

}  // namespace game
