/*
 * Searches the current touches by finger id, or takes the last one in the list, and returns an
 * empty touch when there is none.
 */
#include "framework/util/input_utils.h"

#include "engine/platform/platform.h"

namespace game {

engine::Touch InputUtils::FindTouchInID(int touchID) {
  for (const engine::Touch& touch : engine::GetInput().Touches()) {
    if (touch.fingerId == touchID) return touch;
  }
  engine::Log("找不到id为：{}的Touch", touchID);
  return {};
}

engine::Touch InputUtils::GetNewestTouch() {
  const auto& touches = engine::GetInput().Touches();
  return touches.empty() ? engine::Touch{} : touches.back();
}

}  // namespace game
