#pragma once

#include "engine/scene/node.h"

namespace game {

/// The width that shows `value` of `max` on a bar; a half goes to the even neighbour.
float BarWidth(float fullWidth, int value, int max);

/// One of the HUD's three bars, on a node with the children "value", "progress" and "property_hint_img".
/// It pulses once when its stat changes, and keeps pulsing beside a warning while the stat is low.
class StatBar {
 public:
  static constexpr int kLowValue = 20;

  /// Takes the bar's authored width as its full one. `headIcon` is shown with the warning.
  void Bind(engine::Node& bar, engine::Node* headIcon = nullptr);
  void Show(int value, int max);
  /// The value shown last; 0 before the first.
  int Shown() const { return shownValue; }

 private:
  engine::Handle<engine::Node> node;
  engine::Handle<engine::Node> icon;
  float fullWidth = 0;
  int shownValue = 0;
};

}  // namespace game
