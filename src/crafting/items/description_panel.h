#pragma once

#include <span>

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

class Prop;

/// The tooltip that a long press on an item opens beside the finger.
class DescriptionPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<DescriptionPanel>& fields);
  /// The centre of a tooltip of `size` that stays on `screen` and covers none of `keepClear`, as near the middle of
  /// `pressed` as it can be; where no place is free, the one that covers least.
  static engine::Vec2 PlaceClear(const engine::Box2& pressed, engine::Vec2 size, const engine::Box2& screen,
                                 std::span<const engine::Box2> keepClear);

  /// Everything is in pixels: what was pressed, which the tooltip never covers where it can help it, and what else it
  /// should leave to be seen.
  void ShowPanel(const Prop& prop, const engine::Box2& pressed, std::span<const engine::Box2> keepClear = {});
  /// Hides the tooltip, if it was ever made, at once.
  static void HideShown();

 private:
  void ShowNumbers(bool isConsumable, int first, int second, int third);
  void UpdatePropertyImg(bool isConsumable);

  engine::Handle<engine::ui::Text> propName, propMsg, getMsg;
  /// Each has two icons: child 0 for a consumable's value, child 1 for that of gear.
  engine::Handle<engine::ui::Text> hpMsg, foodFullMsg, moistureMsg;
  engine::Handle<engine::ui::Image> propImg;
};

}  // namespace game
