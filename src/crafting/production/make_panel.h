#pragma once

#include <vector>

#include "framework/ui/ui_ctrl.h"

namespace game {

class KnapsackList;
enum class PropType;

/// Hand crafting. It lists every recipe of the game by kind, and makes those that need no building at once.
class MakePanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<MakePanel>& fields);

  void OnCreate() override;
  void OnEnable() override;

  void OnSelectPropType(bool isOn);
  void OnMakeButtonClick();

  engine::Handle<KnapsackList> knapsackList;

 private:
  /// Its children are the tabs.
  engine::Handle<engine::Node> bt_items;
  std::vector<PropType> currentPropTypeArr;
};

}  // namespace game
