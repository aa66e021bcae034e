#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace engine::ui {

/// Starts with an empty screen canvas of 1280 by 720 pixels.
class UiTest : public EngineTest {
 protected:
  Node& Add(std::string_view yaml) { return Make("node", yaml, &canvas); }

  /// Left, bottom, right and top, in pixels.
  static Vec4 Edges(const Node& node) {
    const Box2 box = node.Require<Rect>().ScreenBox();
    return {box.min, box.max};
  }

  static std::vector<QuadBatch> Batches() {
    std::vector<QuadBatch> batches;
    UiSystem::Current().CollectScreenQuads(batches);
    return batches;
  }

  Node& canvas = Make("Canvas", "Canvas: {}");
};

MATCHER_P4(AreAt, left, bottom, right, top, testing::PrintToString(Vec4(left, bottom, right, top))) {
  return glm::distance(arg, Vec4(left, bottom, right, top)) < 0.05F;
}

}  // namespace engine::ui
