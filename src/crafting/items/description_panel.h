#pragma once

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

class Prop;

/// The tooltip that a long press on an item opens beside the finger.
class DescriptionPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<DescriptionPanel>& fields);
  /// The centre of a tooltip that opens from `finger` towards the middle of the screen and stays within its height.
  static engine::Vec2 PlaceBeside(engine::Vec2 finger, engine::Vec2 size, engine::Vec2 screen);

  /// `pos` is in pixels.
  void ShowPanel(const Prop& prop, engine::Vec2 pos);

 private:
  void ShowNumbers(bool isConsumable, int first, int second, int third);
  void UpdatePropertyImg(bool isConsumable);

  engine::Handle<engine::ui::Text> propName, propMsg, getMsg;
  /// Each has two icons: child 0 for a consumable's value, child 1 for that of gear.
  engine::Handle<engine::ui::Text> hpMsg, foodFullMsg, moistureMsg;
  engine::Handle<engine::ui::Image> propImg;
};

}  // namespace game
