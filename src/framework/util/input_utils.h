#pragma once

#include "engine/platform/input.h"

namespace game {

/// Looks up the fingers on the screen. The all-zero touch stands for none.
struct InputUtils {
  static engine::Touch FindTouchInID(int touchID);
  static engine::Touch GetNewestTouch();
};

}  // namespace game
