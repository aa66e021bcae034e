/*
 * Counts down to a gold reward, shows the chest as closed or ready, and starts again after each
 * claim. Tick alone lowers finishTime, and the click handler reads it to decide whether to pay.
 */
#include "progression/rewards/timer_reward.h"

#include "adbridge/gateway/ad_manager.h"
#include "framework/config/path_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop_table.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/calculate_utils.h"
#include "progression/rewards/reward_manager.h"

namespace game {

void TimerReward::Describe(engine::Fields<TimerReward>& fields) {
  fields.Add("boxImage", &TimerReward::boxImage).Add("text", &TimerReward::text);
  fields.Add("closeSprite", &TimerReward::closeSprite).Add("openSprite", &TimerReward::openSprite);
  fields.Add("shines", &TimerReward::shines).Add("gold_shine", &TimerReward::gold_shine);
  fields.Method("OnButtonClick", &TimerReward::OnButtonClick);
}

void TimerReward::StartCounting() {
  // Set before ShowReady, which prints it.
  finishTime = kWaitSeconds;
  ShowReady(false);
  // Without this, a restart could leave two ticks running and the clock would fall by two each
  // second.
  CancelCalls("Tick");
  CallRepeatedly("Tick", 1, 1, [this] { Tick(); });
}

void TimerReward::Tick() {
  // Tested before the decrement, so zero is shown for one tick before the chest changes to its
  // ready look.
  const bool isReady = finishTime == 0;
  if (isReady) {
    CancelCalls("Tick");
  } else {
    --finishTime;
  }
  ShowReady(isReady);
}

void TimerReward::ShowReady(bool isReady) {
  shines->SetActive(isReady);
  gold_shine->SetActive(isReady);
  boxImage->sprite = isReady ? openSprite : closeSprite;
  text->SetText(isReady ? "（点击领取）" : CalculateUtils::NumberToMinute(finishTime));
}

void TimerReward::OnButtonClick() {
  if (finishTime > 0) return UI().ShowToast("时间还没有到，再等等哦！", true);
  ADManager::_instance->DelayShowInsert(ADManager::kPanelInsertDelay);
  ADManager::_instance->DelayShowCommonInsertOnOppo();
  // Gold goes to the purse even with the mail box as target.
  RewardManager::Instance().RewardSingle(MailBox(), {PropID::C_Gold, kGold}, true);
  EventListener::Dispatch(PathData::Event_PopUpPanelNativeAd, false);
  StartCounting();
}

}  // namespace game
