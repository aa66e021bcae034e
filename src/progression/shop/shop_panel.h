#pragma once

#include "framework/ui/ui_ctrl.h"

namespace game {

struct ShopDataJsonData;

/// The gold shop: fixed offers, bought straight into the pocket. What is bought counts for no mission.
class ShopPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<ShopPanel>& fields);

  void OnCreate() override { InitView(); }
  void OnEnable() override { Init(); }
  void OnColseClick() { PlayUICloseAnim(); }

 private:
  void InitView();
  static void ClickShopItem(const ShopDataJsonData& offer);

  /// Its children are the offers' cells, each named after its row's number.
  engine::Handle<engine::Node> group;
};

}  // namespace game
