// Layouts place the active children of their node, in child order, before the frame is drawn or touched.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace engine::ui {

struct Padding {
  Vec2 Total() const { return {left + right, bottom + top}; }

  float left = 0, bottom = 0, right = 0, top = 0;
};

/// Code that changes a layout's fields calls `RebuildLayout` afterwards.
class Layout : public Component {
 public:
  static void Describe(Fields<Layout>& fields);

  /// Gives the children whatever size the layout dictates.
  virtual void SizeChildren() = 0;
  /// The room that the children take, without the padding.
  virtual Vec2 ContentSize() const = 0;
  virtual void PlaceChildren() = 0;

  void OnEnable() override;
  void OnHierarchyChanged() override;

  Padding padding;
  /// Where the children lie when there is room to spare.
  Anchor align = Anchor::TopLeft;

 protected:
  std::vector<Rect*> Items() const;
  /// The node's rectangle within the padding.
  Box2 InnerBox() const;
};

/// Equal cells, row by row from the top left.
class GridLayout : public Layout {
 public:
  static void Describe(Fields<GridLayout>& fields);

  void SizeChildren() override;
  Vec2 ContentSize() const override;
  void PlaceChildren() override;

  Vec2 cellSize{100, 100};
  Vec2 spacing{0};
  /// 0 takes as many as fit.
  int columns = 0;

 private:
  int ColumnCount() const;
};

/// Children in one line, each at its own size; one that fills across the line takes the room within the padding.
class LineLayout : public Layout {
 public:
  static void Describe(Fields<LineLayout>& fields);

  void SizeChildren() override;
  Vec2 ContentSize() const override;
  void PlaceChildren() override;

  float spacing = 0;

 protected:
  LineLayout(int axis, Anchor defaultAlign) : along(axis), across(1 - axis) { align = defaultAlign; }

 private:
  int along;
  int across;
};

/// Children side by side.
class RowLayout : public LineLayout {
 public:
  static void Describe(Fields<RowLayout>& fields) { fields.Extends<LineLayout>(); }

  RowLayout() : LineLayout(0, Anchor::Left) {}
};

/// Children one below the other.
class ColumnLayout : public LineLayout {
 public:
  static void Describe(Fields<ColumnLayout>& fields) { fields.Extends<LineLayout>(); }

  ColumnLayout() : LineLayout(1, Anchor::Top) {}
};

/// Sizes its node's rectangle to what the layout or text on that node needs.
class FitSize : public Component {
 public:
  static void Describe(Fields<FitSize>& fields);

  /// True when that changed the size.
  bool Apply();

  void OnEnable() override;

  bool width = false;
  bool height = false;
};

/// Carries out the layouts on and below `node` at once, for a caller that needs their result now.
void RebuildLayout(Node& node);

}  // namespace engine::ui

/// [left, bottom, right, top], or one number for all.
template <>
struct engine::Codec<engine::ui::Padding> {
  static void Read(const Value& value, ui::Padding& out, const ReadContext&);
};
