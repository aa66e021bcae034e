/*
 * Shows the gold held in the player's progress, reading it afresh when the component is enabled
 * and on either of two gold events, and opens the gold gift bag from its button. It keeps no
 * amount of its own.
 */
#include "progression/rewards/purse_view.h"

#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/rewards/reward_type.h"

namespace game {

void PurseView::Describe(engine::Fields<PurseView>& fields) {
  fields.Add("goldText", &PurseView::goldText).Method("AddBtnClick", &PurseView::AddBtnClick);
}

void PurseView::OnCreate() {
  EventListener::On(PathData::Event_UpdateGoldText, this, &PurseView::UpdateGoldText);
  EventListener::On(PathData::Event_UpdateMailPanelGold, this, &PurseView::UpdateGoldText);
}

void PurseView::UpdateGoldText() { goldText->SetText(std::to_string(Progress().gold)); }

void PurseView::AddBtnClick() { UI().ShowGiftBag(RewardType::GoldGiftBag); }

}  // namespace game
