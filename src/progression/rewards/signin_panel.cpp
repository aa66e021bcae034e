/*
 * Moves the sign-in along a seven-day cycle and grants the reward of the current day. InitDay runs
 * once, on creation, and settles signinDay and isSignin in the saved settings before the panel is
 * drawn. InitView draws from those two values, and Claim sets the flag, saves and redraws. The
 * single and the doubled claim share Claim, so whichever comes first shuts out the other.
 */
#include "progression/rewards/signin_panel.h"

#include <algorithm>

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/video/native_bridge.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/app/game_manager.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/time/net_work_time.h"
#include "framework/ui/widgets.h"
#include "progression/rewards/panel_helpers.h"
#include "progression/rewards/reward_manager.h"

namespace game {

using engine::DateTime;

namespace {

constexpr int kDays = 7;
constexpr int kNativePlacement = 12;

}  // namespace

void SigninPanel::Describe(engine::Fields<SigninPanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("items", &SigninPanel::items).Add("claimedNote", &SigninPanel::claimedNote);
  fields.Add("signinButton", &SigninPanel::signinButton).Add("doubleButton", &SigninPanel::doubleButton);
  fields.Add("siginDoneSprite", &SigninPanel::siginDoneSprite).Add("commonSprite", &SigninPanel::commonSprite);
  fields.Method("OnSiginClick", &SigninPanel::OnSiginClick).Method("OnDoubleClick", &SigninPanel::OnDoubleClick);
  fields.Method("OnCloseClick", &SigninPanel::OnCloseClick);
}

void SigninPanel::InitDay() {
  SaveSystemData& settings = Settings();
  // Keeps the day within 0 to 6, so the reward table and the cells are never indexed outside the
  // week by a bad saved value.
  settings.signinDay = std::clamp(settings.signinDay, 0, kDays - 1);
  const std::string today = GameManager::instance->networkTime->WebNowTime().IsoDate();
  // The exchange returns the old date and puts today's in its place. Where the old one cannot be
  // parsed there is nothing to compare, so the date is saved and the day stays as it is.
  const auto last = DateTime::ParseIso(std::exchange(settings.lateDay, today));
  if (!last) return SaveSettings();

  // Dates in this form sort as their texts do.
  if (today > last->IsoDate()) {
    engine::Log("新的一天！");
    settings.isSignin = false;
    // After the seventh day, index 6, the cycle returns to 0.
    settings.signinDay = (settings.signinDay + 1) % kDays;
    SaveSettings();
  } else if (today < last->IsoDate()) {
    engine::Log("系统时间异常！");
  } else if (settings.isSignin) {
    engine::Log("今天已经签到过了");
  }
}

void SigninPanel::OnEnable() {
  Init();
  PlayUIStartAnim();
  InitView();

  ADManager& ads = *ADManager::_instance;
  ads.hideBanner(true);
  if (ads.isMi) {
    ads.bjgcount = 0;
    ads.showNative(kNativePlacement);
  }
  ads.DelayShowCommonInsertOnOppo();
}

void SigninPanel::OnDisable() {
  OnPanelHidden();
  PutAdvertsAway();
}

void SigninPanel::InitView() {
  const SaveSystemData& settings = Settings();
  for (int day = 0; day < kDays; ++day) {
    const PropTable& reward = PropData::signinData.at(day);
    const engine::Node& cell = items->Child(day);
    const bool isToday = day == settings.signinDay;
    SetLabel(cell, "dayText", fmt::format("第{}天", day + 1));
    SetLabel(cell, "msg", PropDisplayName(reward.propID) + CountText(reward.count));
    ShowIcon(cell.Require<engine::ui::Image>("icon"), reward.propID);
    // With signinDay at 2, cells 0 and 1 carry the mark, and cell 2 gets it once today's reward is
    // claimed.
    cell.Require("yet").SetActive(day < settings.signinDay || (isToday && settings.isSignin));
    // The seventh cell keeps the background that it has in the scene, even on its own day.
    if (day < kDays - 1) cell.Require<engine::ui::Image>().sprite = isToday ? siginDoneSprite : commonSprite;
  }
  signinButton->SetActive(!settings.isSignin);
  doubleButton->SetActive(!settings.isSignin);
  claimedNote->SetActive(settings.isSignin);
}

void SigninPanel::OnDoubleClick() {
  if (!Settings().isSignin) NativeBridge::Instance->ShowVideoAd({this, &SigninPanel::DoubleSigninCall});
}

void SigninPanel::Claim(int multiple) {
  // OnDoubleClick tests this before the video, but the single reward may be claimed before the
  // video reports back, so it is tested again here.
  if (Settings().isSignin) return;
  const PropTable& reward = PropData::signinData.at(Settings().signinDay);
  engine::Log("{}{}:{}", multiple == 1 ? "签到成功" : "双倍签到成功", PropName(reward.propID), reward.count);
  // For a reward of 100, a doubled claim passes 200. The mail box as target matters only for
  // items, because RewardSingle puts gold into the purse.
  RewardManager::Instance().RewardSingle(MailBox(), {reward.propID, multiple * reward.count}, true);
  Settings().isSignin = true;
  SaveSettings();
  InitView();
}

}  // namespace game
