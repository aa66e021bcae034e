/*
 * Lays out one cell for each row of `PropData::shopData` and sells that row's offer when its cell
 * is clicked. A purchase passes its checks first, then takes the gold, fills the pocket and shows
 * what was bought.
 */
#include "progression/shop/shop_panel.h"

#include "engine/ui/graphic.h"
#include "framework/audio/sound_manager.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/rewards/panel_helpers.h"

namespace game {

void ShopPanel::Describe(engine::Fields<ShopPanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("group", &ShopPanel::group).Method("OnColseClick", &ShopPanel::OnColseClick);
}

void ShopPanel::InitView() {
  FitCells(*group, static_cast<int>(PropData::shopData.size()));
  for (int row = 0; const ShopDataJsonData& offer : PropData::shopData) {
    engine::Node& cell = group->Child(row);
    cell.SetName(std::to_string(row++));
    SetLabel(cell, "name", PropDisplayName(offer.propID));
    SetLabel(cell, "price", std::to_string(offer.price));
    SetLabel(cell, "count", CountText(offer.count));
    ShowIcon(cell.Require<engine::ui::Image>("icon"), offer.propID);
    // Holds a reference to the row, not a copy, so the table must not be rebuilt while the cells
    // can be clicked.
    BindClick(cell, {this, [&offer] { ClickShopItem(offer); }});
  }
}

void ShopPanel::ClickShopItem(const ShopDataJsonData& offer) {
  Sound().PlaySound("gridDown");
  const auto prop = KnapsackManager::GetPropData(offer.propID);
  if (!prop) return;
  // Gold equal to the price is enough: 50 buys an offer at 50 and leaves 0.
  if (Progress().gold < offer.price) return UI().ShowToast("金币不足！", true);
  // Asked for the whole count before the gold is taken, as nothing below gives gold back.
  if (!KnapsackManager::IsImpletion(Pocket(), offer.propID, offer.count)) return UI().ShowToast("背包已满！", true);

  DataManager::instance->UpdateGold(-offer.price);
  Inventory().AddProp(Pocket(), offer.propID, offer.count, false, PropGetType::Null);
  UI().ShowPopUpPanel(PopUpType::IMG, prop->skin, offer.count, nullptr, nullptr);
}

}  // namespace game
