#pragma once

#include <string_view>

#include "engine/ui/controls.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

class EnemyAI;
class ItemGrid;
class KnapsackList;
enum class PropID;

/// Taming: the player feeds a fainted creature one unit at a time, and at 100 it becomes a mount.
/// The progress stays on the creature's body and is never saved.
class TameZooPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<TameZooPanel>& fields);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnButtonClick(std::string_view buttonName);
  void OnSeparateClick();
  /// The cell whose item is in the food slot, or null.
  const ItemGrid* FoodCell() const { return currentItem; }

 private:
  void ShowSheet();
  void ShowProgress();
  void UpdateFunctionButtonState();
  void PutFood();
  void TameEvent();
  int AddTamePercent(PropID food) const;
  void CompleteTaming();

  engine::Handle<KnapsackList> knapsackList;
  engine::Handle<engine::ui::Text> zooMsgText, zooName, hpText, atkText;
  engine::Handle<engine::Node> likesFoods;
  engine::Handle<engine::ui::Image> food_icon, zoo_icon, tameProgress;
  /// Split the selected stack, put it into the food slot, and feed.
  engine::Handle<engine::ui::Button> separate_bt, feed_bt, team_bt;
  engine::Handle<EnemyAI> enemy;
  /// The food slot holds a cell of the list, so a feed uses whatever that cell shows by then.
  engine::Handle<ItemGrid> currentItem;
};

}  // namespace game
