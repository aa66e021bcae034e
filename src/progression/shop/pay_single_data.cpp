/*
 * Turns a pack's price into a number of videos and mails its items once that many are watched. The
 * card's button goes through `TopUpPanel::GetButtonClick`, whose video calls back `CountVideo`;
 * that saves the count, grants the pack when it is full and redraws the card. Progress lies in the
 * platform's store, one key for each pack, while the earned flags lie in the saved settings.
 */
#include "progression/shop/pay_single_data.h"

#include <cmath>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/rewards/panel_helpers.h"
#include "progression/rewards/reward_manager.h"
#include "progression/shop/top_up_panel.h"
#include "world/hud/game_panel.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Node;

namespace {

constexpr float kLongPressSeconds = 0.5F;

void DescribeOnLongPress(Node& icon, PropID propID) {
  // `InitView` runs at each enabling, so a `PayItem` already there is used again rather than a
  // second one added.
  PayItem* item = icon.Get<PayItem>();
  (item ? *item : icon.Add<PayItem>()).prop = propID;
}

}  // namespace

void PaySingleData::Describe(engine::Fields<PaySingleData>& fields) {
  fields.Add("id", &PaySingleData::id).Add("payName", &PaySingleData::payName).Add("msg", &PaySingleData::msg);
  fields.Add("rawPrice", &PaySingleData::rawPrice).Add("price", &PaySingleData::price);
  fields.Add("img", &PaySingleData::img).Add("count", &PaySingleData::count);
  fields.Add("dis_tag", &PaySingleData::dis_tag).Add("propList", &PaySingleData::propList);
}

void PaySingleData::OnCreate() {
  payData = &PropData::payDataConfigs.at(id);
  // A part of a unit costs a whole video: a price of 2.5 asks for 3. At a price of 0 one video is
  // still needed, as only `CountVideo` grants.
  videoTimes = static_cast<int>(std::ceil(payData->price));
  currentWatchTimes = engine::Platform::Current().Store().GetInt(WatchKey());
  BindClick(*price->GetNode().Parent(), {this, [this] { TopUpPanel::GetButtonClick(*this); }});
}

std::string PaySingleData::WatchKey() const { return fmt::format("gift{}", id); }

// The pointer leads into the settings themselves, so what `Grant` writes through it is what
// `SaveSettings` stores. Pack 16 has its own flag, pack 18 gives `payGiftBag[1]`, and pack 5 gives
// index -12 and so null, which leaves it repeatable.
bool* PaySingleData::EarnedFlag() const {
  SaveSystemData& settings = Settings();
  if (id == kOnceOnlyPack) return &settings.getfirstGiftBag;
  const int daily = id - kFirstDailyPack;
  return daily >= 0 && daily < std::ssize(settings.payGiftBag) ? &settings.payGiftBag[daily] : nullptr;
}

bool PaySingleData::IsEarned() const { return EarnedFlag() && *EarnedFlag(); }

// Reads the row through `payData`, so `OnCreate` must have run first.
void PaySingleData::InitView() {
  const bool isEarned = IsEarned();
  if (payName) payName->SetText(payData->name);
  if (msg) msg->SetText(payData->message);
  if (rawPrice) {
    rawPrice->SetText(fmt::format("${0}", payData->rawPrice));
    rawPrice->GetNode().SetActive(!isEarned);
  }
  if (Node* original = GetNode().Find("original")) original->SetActive(!isEarned);
  ShowItems();
  ShowDiscount();

  price->SetText(isEarned ? "已获取" : fmt::format("领取({0}/{1})", currentWatchTimes, videoTimes));
  const Node& button = *price->GetNode().Parent();
  // The video mark must stay the button's second child.
  Node& videoMark = button.Child(1);
  videoMark.SetActive(!isEarned);
  button.Require<engine::ui::Button>().interactable = !isEarned;
  const float markWidth = videoMark.Require<engine::ui::Rect>().Size().x;
  // The label makes room for the mark: beside one 40 wide it moves 20 to the right, and without it
  // returns to the middle.
  price->GetRect().SetAnchoredPosition({isEarned ? 0 : markWidth / 2, price->GetRect().AnchoredPosition().y});
}

void PaySingleData::ShowItems() {
  const std::vector<PropID>& ids = payData->propIDArr;
  if (img) {
    ShowIcon(*img, ids.at(0));
    DescribeOnLongPress(img->GetNode(), ids.at(0));
  }
  if (count) count->SetText(fmt::format("X{0}", payData->countArr.at(0)));
  if (!propList) return;
  FillItemCells(*propList, ids, payData->countArr, "icon", "X");
  // Counts on the list's children standing in the same order as `ids`.
  for (int k = 0; const PropID propID : ids) DescribeOnLongPress(propList->Child(k++), propID);
}

void PaySingleData::ShowDiscount() {
  if (!dis_tag) return;
  const std::string name = fmt::format("{}", payData->disCounts);
  for (const auto& tag : GetNode().GetInParents<TopUpPanel>()->off) {
    // The sprite's name must equal the printed discount exactly; with no match the card keeps the
    // sprite it has.
    if (tag->name == name) dis_tag->sprite = tag;
  }
}

void PaySingleData::CountVideo() {
  // The pack may have been earned since this video was asked for.
  if (IsEarned()) return;
  const bool isComplete = ++currentWatchTimes >= videoTimes;
  // Starts a repeatable pack afresh: with three videos needed, the store holds 1, 2, then 0.
  if (isComplete) currentWatchTimes = 0;
  engine::Platform::Current().Store().SetInt(WatchKey(), currentWatchTimes);
  if (isComplete) Grant();
  // Comes after `Grant`, so that the card is drawn with the new flag.
  InitView();
}

void PaySingleData::Grant() {
  RewardManager::Instance().RewardIntoMail(payData->propIDArr, payData->countArr);
  bool* isEarned = EarnedFlag();
  // A repeatable pack has no flag to set, and is done once mailed.
  if (!isEarned) return;
  *isEarned = true;
  SaveSettings();
  if (GameScene::instance) GameScene::instance->gamePanel->UpdateGiftBagBts();
}

void PayItem::OnPointerDown(const engine::ui::PointerEvent& /*event*/) {
  // Lifting or sliding off sooner cancels this call, so a short tap shows nothing.
  CallLater("Describe", kLongPressSeconds, [this] {
    if (const auto item = KnapsackManager::GetPropData(prop))
      UI().ShowDescriptionPanel(*item, GetNode().Require<engine::ui::Rect>().ScreenBox());
  });
}

void PayItem::Dismiss() {
  CancelAllCalls();
  UI().HidePnael(PathData::UIPanel_DescriptionPanel);
}

}  // namespace game
