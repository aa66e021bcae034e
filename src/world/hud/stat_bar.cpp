/*
 * Draws a stat as a bar's width and number, and starts the pulse and warning when the value
 * changes. Bind must come before Show, which uses the node and full width stored there.
 */
#include "world/hud/stat_bar.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/graphic.h"

namespace game {

float BarWidth(float fullWidth, int value, int max) {
  // The division is done in floats, as integers would give 0 for any value below the maximum: 30
  // of 100 on a width of 200 gives 60. A maximum of 0 gives an empty bar.
  return max > 0 ? std::nearbyint(fullWidth * (static_cast<float>(value) / static_cast<float>(max))) : 0;
}

void StatBar::Bind(engine::Node& bar, engine::Node* headIcon) {
  node = &bar;
  icon = headIcon;
  fullWidth = bar.Require<engine::ui::Rect>("value").Size().x;
}

void StatBar::Show(int value, int max) {
  node->Require<engine::ui::Rect>("value").SetWidth(BarWidth(fullWidth, value, max));
  node->Require<engine::ui::Text>("progress").SetText(std::to_string(value));
  if (value == shownValue) return;
  shownValue = value;

  const bool isLow = value <= kLowValue;
  auto& pulse = node->Require<engine::Animator>("value");
  if (isLow) {
    pulse.Play("property_value_loop");
  } else {
    pulse.Restart("property_value_once");
  }
  node->Require("property_hint_img").SetActive(isLow);
  if (icon) icon->SetActive(isLow);
}

}  // namespace game
