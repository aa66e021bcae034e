/*
 * Switches between the pack pages and starts the videos that pay for packs and for the free axe. A
 * pack's video reports to its own card, which does the counting; the axe is handed over in the
 * callback itself.
 */
#include "progression/shop/top_up_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop_table.h"
#include "framework/ui/ui_manager.h"
#include "progression/rewards/reward_manager.h"
#include "progression/shop/pay_single_data.h"

namespace game {

namespace {

constexpr PropTable kFreeGift{PropID::W_Iron_Axe, 1};

}  // namespace

void TopUpPanel::Describe(engine::Fields<TopUpPanel>& fields) {
  fields.Add("off", &TopUpPanel::off).Add("shopIcon", &TopUpPanel::shopIcon).Add("title", &TopUpPanel::title);
  fields.Method("VideoClick", &TopUpPanel::VideoClick);
}

std::string TopUpPanel::ShowPage(std::string_view name) {
  engine::Node& screen = GetNode();
  if (engine::Node* page = name.empty() ? nullptr : screen.Find(name)) {
    // Must come before the move, while the last child is still the old page. An unknown or empty
    // name skips both steps, so the present page is simply shown.
    screen.LastChild().SetActive(false);
    page->MoveToLast();
  }
  screen.LastChild().SetActive(true);
  return screen.LastChild().Name();
}

void TopUpPanel::GetButtonClick(PaySingleData& paySingleData) {
  // An earned pack starts no video.
  if (!paySingleData.IsEarned()) ADManager::_instance->showVideo({&paySingleData, &PaySingleData::CountVideo});
}

void TopUpPanel::VideoClick() {
  ADManager::_instance->showVideo({this, [] {
                                     UI().ShowRewardPanel({kFreeGift.propID}, {kFreeGift.count}, nullptr, false, true);
                                     RewardManager::Instance().RewardSingle(Pocket(), kFreeGift, false);
                                   }});
}

}  // namespace game
