#pragma once

#include "framework/ui/ui_ctrl.h"
#include "progression/rewards/reward_type.h"

namespace game {

struct ItemBag;

/// Offers one gift bag for one video: gold, another row of the pocket, or a bag of items that goes to the mail box.
class GiftBagPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<GiftBagPanel>& fields);

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowGiftBagData(RewardType rewardType);
  /// Takes the advert slot away from the item bag and centres it.
  void CloseNativeAD();

  void OnGoldBagClick();
  void OnExpansionKnapsackClick();
  void OnAssetsGiftBagClick();
  void HidePanel();

 private:
  bool FillItemView(const ItemBag& bag);
  void GrantGold();
  void GrantPocketRow();
  void GrantItems(const ItemBag& bag);

  engine::Handle<engine::Node> imgs, title, assetsNativeAD;
  /// The item bag last shown.
  const ItemBag* assetsBag = nullptr;
};

}  // namespace game
