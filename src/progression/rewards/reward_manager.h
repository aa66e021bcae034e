#pragma once

#include <vector>

#include "framework/items/prop_id.h"
#include "progression/rewards/reward_type.h"

namespace game {

struct KnapsackData;
struct PropTable;

/// The one road by which rewards enter the game: gold goes to the purse and items to a container,
/// and the mail box takes what is addressed to it or does not fit. Nothing is ever lost.
class RewardManager {
 public:
  static const RewardManager& Instance();

  /// Gold goes to the purse whatever the target. `isShowPanel` shows the item in a popup.
  void RewardSingle(KnapsackData& knapsackData, const PropTable& propTable, bool isShowPanel) const;
  /// Places each item on its own, `multiple` times its count, and saves. Gold addressed to the mail box is mailed.
  void RewardMultiple(KnapsackData& knapsackData, const std::vector<PropID>& propIDArr,
                      const std::vector<int>& countArr, int multiple) const;
  /// Mails a list that the player has earned, and shows him what came and that it waits in the mail box.
  void RewardIntoMail(const std::vector<PropID>& propIDArr, const std::vector<int>& countArr) const;
};

}  // namespace game
