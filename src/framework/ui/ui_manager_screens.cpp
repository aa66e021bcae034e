// UIManager: the screens that are opened and filled in one call.
#include "crafting/building/build_mananger.h"
#include "crafting/facilities/upgrade_build_panel.h"
#include "crafting/facilities/upgrade_progress_panel.h"
#include "crafting/items/description_panel.h"
#include "crafting/items/pickup_assets_panel.h"
#include "creatures/screens/zoo_msg_panel.h"
#include "framework/config/path_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/panels/core_system_panel.h"
#include "framework/panels/dialog_panel.h"
#include "framework/panels/pop_up_panel.h"
#include "framework/save/data_manager.h"
#include "framework/time/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/lottery/jackpot_panel.h"
#include "progression/rewards/reward_panel.h"
#include "progression/shop/gift_bag_panel.h"
#include "progression/tutorial/tutorial_step.h"

namespace game {
namespace {

/// Lets the player see what earned the reward before the panel covers it.
constexpr float kRewardDelay = 1;

}  // namespace

engine::Node& UIManager::ShowCoreSystemPanel(std::string_view panelName, std::string_view payPanelName) {
  return ShowUIPanel<CoreSystemPanel>(PathData::UIPanel_CoreSystemPanel).Open(panelName, payPanelName);
}

// Looks the frame up with GetExistUIPanel instead of ShowUIPanel, so a request to hide it never
// opens it first. When there is no such panel the call does nothing.
void UIManager::HideCoreSystemPanel() {
  if (engine::Node* frame = GetExistUIPanel(PathData::UIPanel_CoreSystemPanel))
    frame->Require<CoreSystemPanel>().Shut();
}

// The cancel callback comes before the OK one. Both have the same type, so swapping them at a call
// site still compiles and reverses the answers.
void UIManager::ShowPopUpPanel(PopUpType popUIType, std::string hint, EventCallBack cancelCallBack,
                               EventCallBack okCallBack) {
  ShowUIPanel<PopUpPanel>(PathData::UIPanel_PopUpPanel)
      .ShowPanel(popUIType, std::move(hint), std::move(cancelCallBack), std::move(okCallBack));
}

// Same callback order as the overload above, but the panel is filled from a skin and a count
// instead of a hint text.
void UIManager::ShowPopUpPanel(PopUpType popUIType, std::string_view skin, int count, EventCallBack cancelCallBack,
                               EventCallBack okCallBack) {
  ShowUIPanel<PopUpPanel>(PathData::UIPanel_PopUpPanel)
      .ShowPanel(popUIType, skin, count, std::move(cancelCallBack), std::move(okCallBack));
}

void UIManager::ShowDialogPanel(std::vector<std::string> textArr) {
  // Leaves before anything is handed to OpenInTurn, so a dialog without pages never asks for a
  // turn.
  if (textArr.empty()) return;
  // The closure owns the pages, so it can run after this call has returned and the argument is
  // gone.
  OpenInTurn({&Canvas(), [this, pages = std::move(textArr)] {
                ShowUIPanel<DialogPanel>(PathData::DialogPanel).ShowDialog(pages);
              }});
}

void UIManager::ShowRewardPanel(std::vector<PropID> propIDArr, std::vector<int> countArr, EventCallBack getSucceedCall,
                                bool isShowMty, bool isMissionReward, std::optional<int> missionID) {
  // The wait is 1 only when isShowMty is set and the current guide step does not end with its
  // screen; either condition failing gives 0. Progress is not read at all when isShowMty is false.
  const float delay = isShowMty && !TutorialStep::EndsWithItsScreen(Progress().guideStep) ? kRewardDelay : 0;
  // The lists and the callback are moved out here, so only the request may be used for them below.
  // missionID is copied and can still be tested for the owner; the test is for presence, so a
  // mission with ID 0 counts too.
  const RewardRequest request{
      std::move(propIDArr), std::move(countArr), std::move(getSucceedCall), isShowMty, isMissionReward, missionID};
  // A mission's reward that nobody is left to mark as claimed would be paid again in the next game.
  const engine::Object* owner = missionID ? static_cast<engine::Object*>(&Canvas()) : this;
  // Even a delay of 0 goes through the timer. The lambda keeps its own copy of the request, since
  // the local one ends with this function.
  TimeManager::instance->StartTimer(delay, {owner, [request] { RewardPanel::Request(request); }});
}

// Returns null when the bag is refused, so callers must check the result before using the panel.
GiftBagPanel* UIManager::ShowGiftBag(RewardType rewardType) {
  // Only this reward type depends on the pocket's size: with maxRow 5, row 4 still opens the bag
  // and row 5 is refused.
  if (rewardType == RewardType::AddKnapsackGiftBag && Pocket().row >= Pocket().maxRow) {
    // Passing true makes ShowToast drop the message while another toast has its turn, so repeated
    // tries don't fill the queue.
    ShowToast(PathData::Toast_PocketFull, true);
    return nullptr;
  }
  auto& panel = ShowUIPanel<GiftBagPanel>(PathData::GiftBagPanel);
  panel.ShowGiftBagData(rewardType);
  return &panel;
}

void UIManager::ShowDescriptionPanel(const Prop& prop, const engine::Box2& pressed,
                                     std::span<const engine::Box2> keepClear) {
  // While the flag is off the request is dropped, not kept for later.
  if (isShowMsgPanel)
    ShowUIPanel<DescriptionPanel>(PathData::UIPanel_DescriptionPanel).ShowPanel(prop, pressed, keepClear);
}

void UIManager::ShowPickupAssetsPanel(PropID propID) {
  ShowUIPanel<PickupAssetsPanel>(PathData::UIPanel_PickupAssetsPanel).SetData(propID);
}

void UIManager::ShowUpgradePanel() {
  const BuildMananger* builder = BuildMananger::instance;
  // The null checks must stay ahead of the name comparison, which reads through both pointers.
  if (!builder || !builder->currentObj || builder->currentObj->Name() != PathData::B_Rail_Upgrade) return;
  // Without a row there is nothing to fill the panel with, so it isn't opened and InitView never
  // gets null.
  if (const BuildUpgradeData* row = builder->GetNativeBuildUpgradeData(PropID::B_Rail, true)) {
    ShowUIPanel<UpgradeBuildPanel>(PathData::UIPanel_UpgradeBuildPanel).InitView(row);
  }
}

void UIManager::ShowUpgradeProgressPanel(PropID propID, std::string msg, EventCallBack callBack) {
  ShowUIPanel<UpgradeProgressPanel>(PathData::UIPanel_UpgradeProgressPanel)
      .InitView(propID, std::move(msg), std::move(callBack));
}

void UIManager::ShowJackpotPanel(const std::vector<LotteryData>& lotterData) {
  ShowUIPanel<JackpotPanel>(PathData::UIPanel_JackpotPanel).UpdateItems(lotterData);
}

void UIManager::ShowZooMsgPanel(PropID propID, bool isNew) {
  // Both values are captured by copy for a closure that may outlive this call. Unlike the dialog,
  // this one names its turn explicitly.
  OpenInTurn(
      {&Canvas(), [this, propID, isNew] { ShowUIPanel<ZooMsgPanel>(PathData::ZooMsgPanel).InitView(propID, isNew); }},
      {}, Turn::AfterTheAction);
}

}  // namespace game
