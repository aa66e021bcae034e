/*
 * Offers gift bags in return for a video: gold, a pocket extension, or one of three sets of items.
 * ShowGiftBagData picks the view by the name of the reward type. The item bags share a single
 * view, which FillItemView renames and refills beforehand. Each button starts a video whose
 * callback grants the bag and hides the panel.
 */
#include "progression/shop/gift_bag_panel.h"

#include <algorithm>
#include <array>

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/video/native_bridge.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/config/path_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop_table.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/rewards/panel_helpers.h"
#include "progression/rewards/reward_manager.h"
#include "world/hud/game_panel.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Node;
using engine::Vec2;

// The name of the kind also selects the picture, the title and the view, so the scene's nodes must
// be named after the enum's values.
struct ItemBag {
  RewardType kind;
  /// The place of its button among the HUD's gift buttons.
  int assetsGiftBagIndex;
  // The grid in the item view must have exactly this many cells, or the bag is not shown.
  std::array<PropTable, 6> items;
};

namespace {

using enum PropID;

// clang-format off
constexpr ItemBag kItemBags[] = {
    {RewardType::MaterialGiftBag, 0,
     {{{M_Wood, 30}, {M_Rock, 30}, {M_Fiber, 30}, {M_IronOrg, 30}, {M_CopperOrg, 20}, {M_GoldOrg, 20}}}},
    {RewardType::WeaponGiftBag, 1,
     {{{W_Iron_Axe, 1}, {W_Iron_PickAxe, 1}, {W_Mack, 1}, {W_Hand_Gun, 1}, {W_Shot_Gun, 1}, {C_Bandage, 3}}}},
    {RewardType::FoodGiftBag, 2,
     {{{C_Berry, 20}, {C_Water, 5}, {C_RoastFish, 2}, {C_Coconut, 5}, {C_Omelette, 2}, {C_RelishMeat, 2}}}},
};
// clang-format on

constexpr int kGoldInBag = 500;
constexpr int kNativePlacement = 9;

// The dialog's children.
constexpr int kGoldView = 0;
// One view serves all the item bags and bears the name of the one shown last.
constexpr int kItemView = 2;

/// Where a view and its button stand.
struct Layout {
  Vec2 view, button;
};
constexpr Layout kGoldBesideAdvert{{-250, 52}, {330, -68.97974F}};
constexpr Layout kItemsBesideAdvert{{-260, 52}, {-60, -84}};
constexpr Layout kItemsCentered{{0, 52}, {24, -84}};

void Arrange(const Node& view, const Layout& layout) {
  view.Require<engine::ui::Rect>().SetAnchoredPosition(layout.view);
  view.Require<engine::ui::Rect>("getButton").SetAnchoredPosition(layout.button);
}

}  // namespace

void GiftBagPanel::Describe(engine::Fields<GiftBagPanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("imgs", &GiftBagPanel::imgs).Add("title", &GiftBagPanel::title);
  fields.Add("assetsNativeAD", &GiftBagPanel::assetsNativeAD);
  fields.Method("OnGoldBagClick", &GiftBagPanel::OnGoldBagClick).Method("HidePanel", &GiftBagPanel::HidePanel);
  fields.Method("OnExpansionKnapsackClick", &GiftBagPanel::OnExpansionKnapsackClick);
  fields.Method("OnAssetsGiftBagClick", &GiftBagPanel::OnAssetsGiftBagClick);
}

void GiftBagPanel::OnFirstFrame() {
  // Once is enough for the gold view, since CloseNativeAD moves only the item view.
  if (ADManager::_instance->isOPPO) Arrange(GetNode().Child(kGoldView), kGoldBesideAdvert);
}

void GiftBagPanel::OnEnable() {
  Init();
  ADManager& ads = *ADManager::_instance;
  if (ads.isOPPO) {
    assetsNativeAD->SetActive(true);
    // Repeated at each opening, because CloseNativeAD may have centred the view the last time.
    Arrange(GetNode().Child(kItemView), kItemsBesideAdvert);
  }
  ads.DelayShowInsert(ADManager::kPanelInsertDelay);
  ads.bjgcount = 0;
  if (ads.isMi) {
    ads.bannertimejg = ADManager::kBannerHiddenPeriod;
    ads.showNative(kNativePlacement);
  }
}

void GiftBagPanel::OnDisable() {
  OnPanelHidden();
  PutAdvertsAway();
}

void GiftBagPanel::CloseNativeAD() {
  assetsNativeAD->SetActive(false);
  Arrange(GetNode().Child(kItemView), kItemsCentered);
}

void GiftBagPanel::ShowGiftBagData(RewardType rewardType) {
  // The gold and knapsack bags have no entry in the table, so the search ends at its end for them.
  const ItemBag* bag = std::ranges::find(kItemBags, rewardType, &ItemBag::kind);
  const bool holdsItems = bag != std::end(kItemBags);
  // Must come before the loop, which finds views by name: for MaterialGiftBag the shared view is
  // renamed to that first and then matches. On a failure no view is switched and no video starts.
  if (holdsItems && !FillItemView(*bag)) return;

  for (Node* view : GetNode().Children()) {
    view->SetActive(view->Name() == engine::EnumName(rewardType));
    if (view->IsActiveSelf()) scaleImg = view;
  }
  PlayUIStartAnim();

  if (!ADManager::_instance->IsEagerMi()) return;
  // On an eager Mi build the video starts as the bag opens, without waiting for a click.
  if (holdsItems) return OnAssetsGiftBagClick();
  rewardType == RewardType::GoldGiftBag ? OnGoldBagClick() : OnExpansionKnapsackClick();
}

bool GiftBagPanel::FillItemView(const ItemBag& bag) {
  // The bag lives in a constant table, so the pointer stays valid after this call and in the
  // video's callback.
  assetsBag = &bag;
  Node& view = GetNode().Child(kItemView);
  view.SetName(std::string(engine::EnumName(bag.kind)));
  // Pictures and titles run in parallel: the title at an index belongs to the picture there, and
  // only the picture's name is compared. Reordering one list means reordering the other.
  for (int i = 0; i < imgs->ChildCount(); ++i) {
    const bool belongs = imgs->Child(i).Name() == view.Name();
    imgs->Child(i).SetActive(belongs);
    title->Child(i).SetActive(belongs);
  }

  const Node& grid = view.Require("grid");
  if (grid.ChildCount() != std::ssize(bag.items)) {
    engine::LogError("数据组长度不一样！");
    return false;
  }
  for (int i = 0; const auto& [propID, count] : bag.items) {
    const Node& cell = grid.Child(i++);
    ShowIcon(cell.Require<engine::ui::Image>("icon"), propID);
    SetLabel(cell, "count", CountText(count));
    SetLabel(cell, "name", PropDisplayName(propID));
  }
  return true;
}

void GiftBagPanel::OnGoldBagClick() { NativeBridge::Instance->ShowVideoAd({this, &GiftBagPanel::GrantGold}); }

void GiftBagPanel::OnExpansionKnapsackClick() {
  NativeBridge::Instance->ShowVideoAd({this, &GiftBagPanel::GrantPocketRow});
}

void GiftBagPanel::OnAssetsGiftBagClick() {
  // The bag is captured when the video starts, so opening another one meanwhile does not change
  // what this video pays.
  if (assetsBag) NativeBridge::Instance->ShowVideoAd({this, [this, bag = assetsBag] { GrantItems(*bag); }});
}

void GiftBagPanel::GrantGold() {
  RewardManager::Instance().RewardSingle(Pocket(), {C_Gold, kGoldInBag}, true);
  // The gold is granted before these events go out, so listeners such as PurseView read the new
  // amount.
  EventListener::Dispatch(PathData::Event_UpdateKnapsackPanelPanelGold);
  EventListener::Dispatch(PathData::Event_UpdateMailPanelGold);
  Hide();
}

void GiftBagPanel::GrantPocketRow() {
  // The expansion can be refused, in which case a toast replaces the popup. The panel closes
  // either way.
  if (Inventory().ExpansionKnapsackRow(Pocket())) {
    UI().ShowPopUpPanel(PopUpType::HINT, "背包格子 +5", nullptr, nullptr);
    EventListener::Dispatch(PathData::Event_UpdateExpansionKnapsackList);
  } else {
    UI().ShowToast(PathData::Toast_PocketFull, true);
  }
  Hide();
}

void GiftBagPanel::GrantItems(const ItemBag& bag) {
  std::vector<PropID> ids;
  std::vector<int> counts;
  for (const auto& [propID, count] : bag.items) {
    ids.push_back(propID);
    counts.push_back(count);
  }
  // The whole bag goes to the mail box, so a full pocket does not matter here, and the reward
  // dialog announces it.
  RewardManager::Instance().RewardIntoMail(ids, counts);
  // Hides the HUD button of the bag just granted. The index comes from the table, so it must
  // follow the order of the HUD's gift buttons.
  GameScene::instance->gamePanel->giftBag_bts->Child(bag.assetsGiftBagIndex).SetActive(false);
  Hide();
}

void GiftBagPanel::HidePanel() {
  // Only a close through this method brings the interstitial. The grants call Hide directly, so a
  // player who has just watched a video does not get it from here.
  if (ADManager& ads = *ADManager::_instance; ads.IsEagerMi()) {
    ads.showInsert();
    ads.bjgcount = 0;
  }
  Hide();
}

}  // namespace game
