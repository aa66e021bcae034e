#include "crafting/items/description_panel.h"

#include "engine/scene/scene.h"
#include "framework/items/prop.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"

namespace game {

using engine::Vec2;
using engine::ui::Rect;

void DescriptionPanel::Describe(engine::Fields<DescriptionPanel>& fields) {
  using P = DescriptionPanel;
  fields.Add("propName", &P::propName).Add("propMsg", &P::propMsg).Add("getMsg", &P::getMsg);
  fields.Add("hpMsg", &P::hpMsg).Add("foodFullMsg", &P::foodFullMsg).Add("moistureMsg", &P::moistureMsg);
  fields.Add("propImg", &P::propImg);
}

Vec2 DescriptionPanel::PlaceBeside(Vec2 finger, Vec2 size, Vec2 screen) {
  const Vec2 half = size / 2.0F;
  const float x = finger.x > screen.x / 2 ? finger.x - half.x : finger.x + half.x;
  const float y =
      finger.y > screen.y / 2 ? std::max(finger.y - half.y, half.y) : std::min(finger.y + half.y, screen.y - half.y);
  return {x, y};
}

void DescriptionPanel::ShowPanel(const Prop& prop, Vec2 pos) {
  propName->SetText(prop.name);
  propMsg->SetText(prop.message);
  getMsg->SetText(prop.getText);
  ShowIcon(*propImg, prop.skin);

  if (prop.IsConsumable()) {
    const auto& food = static_cast<const ConsumablesProp&>(prop);
    ShowNumbers(true, food.hpValue, food.foodFullValue, food.moistureValue);
  } else if (prop.IsWeapon()) {
    ShowNumbers(false, static_cast<const WeaponProp&>(prop).atkValue, 0, 0);
  } else if (prop.IsEquipment()) {
    const auto& armour = static_cast<const EquipmentProp&>(prop);
    ShowNumbers(false, 0, armour.defense, armour.moveSpeed);
  } else {
    ShowNumbers(true, 0, 0, 0);
  }

  engine::Node& node = GetNode();
  node.MoveToLast();
  const Vec2 screen = UI().Canvas().Require<Rect>().ScreenBox().Size();
  node.SetPosition({PlaceBeside(pos, node.Require<Rect>().ScreenBox().Size(), screen), 0});
}

void DescriptionPanel::ShowNumbers(bool isConsumable, int first, int second, int third) {
  hpMsg->SetText(std::to_string(first));
  foodFullMsg->SetText(std::to_string(second));
  moistureMsg->SetText(std::to_string(third));
  UpdatePropertyImg(isConsumable);
}

void DescriptionPanel::UpdatePropertyImg(bool isConsumable) {
  for (const auto& number : {hpMsg, foodFullMsg, moistureMsg}) {
    number->GetNode().Child(0).SetActive(isConsumable);
    number->GetNode().Child(1).SetActive(!isConsumable);
  }
}

}  // namespace game
