#pragma once

#include "framework/ui/ui_ctrl.h"

namespace engine::ui {
class Rect;
}

namespace game {

/// The map of the whole island, with the player's place on it.
class MapPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<MapPanel>& fields);

  void OnCreate() override;
  void OnEnable() override;

 private:
  /// Its pivot is its bottom left corner.
  engine::Handle<engine::ui::Rect> mapZooImg;
  engine::Handle<engine::Node> playerPos;
};

}  // namespace game
