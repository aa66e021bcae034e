#pragma once

#include <memory>

#include "engine/ui/controls.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

class ItemGrid;
class KnapsackList;
struct ItemGridData;
struct KnapsackData;

/// Splits a chosen amount off a stack into the first blank slot of the same container.
class SeparatePanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<SeparatePanel>& fields);

  void OnEnable() override { Init(); }

  void SetSliderData(ItemGrid& cell, std::shared_ptr<KnapsackData> container);
  void OnSliderMove();
  void OnStepClick(int step);
  void OnSeparateButtonClick();
  void OnColseClick() { Hide(); }

 private:
  void ShowAmount();
  void Split(int amount);

  engine::Handle<engine::ui::Text> countText, propName;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Slider> slider;
  engine::Handle<KnapsackList> list;
  std::shared_ptr<KnapsackData> knapsackData;
  /// The slot of the stack to split.
  std::shared_ptr<ItemGridData> source;
};

}  // namespace game
