#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace game {

/// One line over everything, for two and a half seconds. Later ones push it up the screen.
class Toast : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;

  /// Rises by one line to leave its place to a newer toast.
  void MakeWay();

 private:
  engine::Vec2 restingPlace{0};
  int line = 0;
  engine::Tween motion;
};

}  // namespace game
