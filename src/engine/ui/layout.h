// Layouts place the active children of their node, in child order, before the frame is drawn or touched.
#pragma once

#include "engine/scene/node.h"

namespace engine::ui {

struct Padding {
  float left = 0, bottom = 0, right = 0, top = 0;
};

/// Equal cells, row by row from the top left.
class GridLayout : public Component {
 public:
  static void Describe(Fields<GridLayout>& fields);

  Vec2 cellSize{100, 100};
  Vec2 spacing{0};
  Padding padding;
  /// 0 takes as many as fit.
  int columns = 0;
};

/// Children side by side, each at its own size.
class RowLayout : public Component {
 public:
  static void Describe(Fields<RowLayout>& fields);

  float spacing = 0;
  Padding padding;
};

/// Children one below the other, each at its own size.
class ColumnLayout : public Component {
 public:
  static void Describe(Fields<ColumnLayout>& fields);

  float spacing = 0;
  Padding padding;
};

/// Sizes its node's rectangle to what the layout or text on that node needs.
class FitSize : public Component {
 public:
  static void Describe(Fields<FitSize>& fields);

  bool width = false;
  bool height = false;
};

/// Carries out the layouts on and below `node` at once, for a caller that needs their result now.
void RebuildLayout(Node& node);

}  // namespace engine::ui
