#include "crafting/items/description_panel.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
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

namespace {

/// Covering the pressed cell, under the finger, counts most.
constexpr float kPressedWeight = 3;

}  // namespace

// The best place lies with its edges against the edges of what it keeps clear of, or of the screen, so those are the
// places tried; among the free ones, the nearest wins. Where none is free, each thing counts by the share of it that is
// covered, so that a short label hidden whole weighs more than the corner of a wide button. A thing covered whole
// counts as many as the placed box has pixels, so that a difference of less than one is still none.
Vec2 DescriptionPanel::PlaceClear(const engine::Box2& pressed, Vec2 size, const engine::Box2& screen,
                                  std::span<const engine::Box2> keepClear) {
  struct Weighed {
    engine::Box2 box;
    float weight;
  };
  const float placedArea = size.x * size.y;
  const auto weighed = [&](const engine::Box2& box, float weight) {
    return Weighed{box, weight * placedArea / std::max(box.OverlapArea(box), 1.0F)};
  };
  std::vector<Weighed> boxes{weighed(pressed, kPressedWeight)};
  for (const engine::Box2& box : keepClear) boxes.push_back(weighed(box, 1));
  std::vector<float> lefts{screen.min.x, screen.max.x - size.x, pressed.Center().x - size.x / 2};
  std::vector<float> bottoms{screen.min.y, screen.max.y - size.y, pressed.Center().y - size.y / 2};
  for (const Weighed& each : boxes) {
    lefts.insert(lefts.end(), {each.box.min.x - size.x, each.box.max.x});
    bottoms.insert(bottoms.end(), {each.box.min.y - size.y, each.box.max.y});
  }
  const Vec2 lowest = screen.min, highest = glm::max(screen.max - size, screen.min);

  Vec2 best = glm::clamp(pressed.Center() - size / 2.0F, lowest, highest);
  float fewest = std::numeric_limits<float>::max(), nearest = 0;
  std::vector<const Weighed*> column;
  for (const float left : lefts) {
    // Only what reaches into the column of places at this left can be covered from it; the rest adds nothing.
    const float low = glm::clamp(left, lowest.x, highest.x), high = low + size.x;
    column.clear();
    for (const Weighed& each : boxes) {
      if (std::min(high, each.box.max.x) > std::max(low, each.box.min.x)) column.push_back(&each);
    }
    for (const float bottom : bottoms) {
      const Vec2 corner = glm::clamp(Vec2{left, bottom}, lowest, highest);
      const engine::Box2 placed{corner, corner + size};
      // A place that already covers a pixel more than the best so far cannot win, so the rest is not looked at.
      float covered = 0;
      for (const Weighed* each : column) {
        covered += each->weight * placed.OverlapArea(each->box);
        if (covered >= fewest + 1) break;
      }
      const float distance = glm::distance(placed.Center(), pressed.Center());
      // Less than a pixel's difference is none.
      if (covered < fewest - 1 || (covered < fewest + 1 && distance < nearest)) {
        fewest = covered;
        nearest = distance;
        best = corner;
      }
    }
  }
  return best + size / 2.0F;
}

void DescriptionPanel::ShowPanel(const Prop& prop, const engine::Box2& pressed,
                                 std::span<const engine::Box2> keepClear) {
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
  const engine::Box2 screen = UI().Canvas().Require<Rect>().ScreenBox();
  node.SetPosition({PlaceClear(pressed, node.Require<Rect>().ScreenBox().Size(), screen, keepClear), 0});
}

void DescriptionPanel::HideShown() {
  if (engine::Node* tooltip = UI().GetExistUIPanel(PathData::UIPanel_DescriptionPanel)) tooltip->SetActive(false);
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
