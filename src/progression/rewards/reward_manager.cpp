/*
 * Sends rewards to the purse, to the container asked for, or to the mail box. Place decides for
 * each item, and the public methods add the gold rule, the multiplier, the saving and the
 * announcement around it.
 */
#include "progression/rewards/reward_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/rewards/reward_panel.h"

namespace game {

namespace {

constexpr char kMailed[] = "奖励已添加到邮箱中,请前往领取";
constexpr char kMailedForLackOfRoom[] = "背包空间不足！奖励已添加到邮箱中";

// An item is placed whole or mailed whole, never split: if 30 are due and the target cannot take
// all 30, all 30 go to the mail box. The toast tells mail that was asked for from mail caused by
// lack of room.
void Place(KnapsackData& target, PropID propID, int count, const char* overflowToast) {
  const bool isForMailBox = target.knapsackType == KnapsackType::Mail;
  if (!isForMailBox && KnapsackManager::IsImpletion(target, propID, count)) {
    Inventory().AddProp(target, propID, count, false, PropGetType::Award);
    return;
  }
  Inventory().AddPropInEail(propID, count);
  UI().ShowToast(isForMailBox ? kMailed : overflowToast, true);
}

}  // namespace

const RewardManager& RewardManager::Instance() {
  static const RewardManager instance;
  return instance;
}

void RewardManager::RewardSingle(KnapsackData& knapsackData, const PropTable& propTable, bool isShowPanel) const {
  if (propTable.propID == PropID::C_Gold) {
    DataManager::instance->UpdateGold(propTable.count);
  } else {
    Place(knapsackData, propTable.propID, propTable.count, kMailedForLackOfRoom);
    SaveProgress();
  }
  if (!isShowPanel) return;
  if (const auto prop = KnapsackManager::GetPropData(propTable.propID)) {
    UI().ShowPopUpPanel(PopUpType::IMG, prop->skin, propTable.count, nullptr, nullptr);
  }
}

void RewardManager::RewardMultiple(KnapsackData& knapsackData, const std::vector<PropID>& propIDArr,
                                   const std::vector<int>& countArr, int multiple) const {
  if (propIDArr.size() != countArr.size()) engine::LogError("数据位数不匹配");
  // Lists of unequal length are paired up to the shorter one. Each item is tested after the
  // earlier ones have been added, so the first may fit and the next be mailed.
  for (std::size_t i = 0; i < std::min(propIDArr.size(), countArr.size()); ++i) {
    Place(knapsackData, propIDArr[i], multiple * countArr[i], kMailed);
  }
  SaveProgress();
}

void RewardManager::RewardIntoMail(const std::vector<PropID>& propIDArr, const std::vector<int>& countArr) const {
  // The dialog gets its own copies of the lists and, with isShowMty left false, only announces
  // them. The grant below does not wait for the dialog to open.
  RewardPanel::Request({.propIDArr = propIDArr, .countArr = countArr, .isMailed = true});
  RewardMultiple(MailBox(), propIDArr, countArr, 1);
}

}  // namespace game
