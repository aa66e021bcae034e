#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace engine::ui {

// clang-format off
/// A point of a rectangle, or a band right across it.
enum class Anchor {
  TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
  Fill, FillTop, FillMiddle, FillBottom, FillLeft, FillCenter, FillRight,
};
// clang-format on

/// (0, 0) is the bottom left and (1, 1) the top right; a band gives its middle.
Vec2 AnchorPoint(Anchor anchor);

/// The rectangle of a UI node, in canvas units, anchored in its parent's.
///
/// The node's local position is that of the pivot, relative to the parent's pivot: moving the node moves the
/// rectangle, and it keeps its distance to its anchors when the parent changes size. In content:
///
///   Rect: {anchor: TopLeft, at: [20, -20], size: [200, 60]}     # the pivot is the anchor unless given
///   Rect: {anchor: Fill, margin: [8, 8, 8, 8]}                  # left, bottom, right, top
class Rect : public Component {
 public:
  static void Describe(Fields<Rect>& fields);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }
  /// (0, 0) is the bottom left and (1, 1) the top right.
  Vec2 Pivot() const;
  void SetPivot(Vec2 pivot);
  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// Relative to the pivot.
  Box2 LocalBox() const;
  /// Bottom left, top left, top right and bottom right; in pixels on a screen canvas.
  std::array<Vec3, 4> WorldCorners() const;
  Box2 ScreenBox() const;
  bool ContainsScreenPoint(Vec2 pixel) const;
  /// A screen point in this rectangle's units, relative to its pivot.
  Vec2 ScreenToLocal(Vec2 pixel) const;

  /// Whether it stretches with its parent along x (0) or y (1).
  bool Fills(int axis) const;
  /// Catches up with the parent's rectangle and gives its own. For walks that go down the tree.
  Box2 FitInto(const Box2& parentBox) const;

  void OnLoaded() override;
  void OnEnable() override;
  void OnHierarchyChanged() override;

 private:
  friend class Canvas;
  friend class Graphic;

  void Reshaped() const;

  Anchor anchor = Anchor::Center;
  Vec2 at{0};
  std::optional<Vec2> size;
  std::optional<Vec2> pivot;
  /// Left, bottom, right, top.
  Vec4 margin{0};
  bool coversScreen = false;

  // As of the last fit. The node's position is the truth, so a new fit moves it by as much as the anchor moved.
  mutable Vec2 anchorPosition{0};
  mutable Vec2 fittedPosition{0};
  mutable std::optional<const Node*> fittedParent;
};

/// The node's rectangle, relative to its pivot. A node without one fills its parent.
Box2 BoxOf(const Node* node);
/// The node's `Rect`, which it is given if it has none.
Rect& EnsureRect(Node& node);
/// A screen point in the units of a node on a screen canvas; infinitely far for a node scaled to nothing.
Vec2 ScreenToNode(const Node& node, Vec2 pixel);

/// Pixels to a unit of a screen canvas, on the screen's present size.
float ScreenScale();

/// The root of a UI; its descendants are drawn in child order, later ones on top.
///
/// A screen canvas fills the screen, with its pivot at the centre. It is scaled so that 1280 by 720 units always
/// fit, and is wider or higher than that on other shapes of screen. A world canvas is drawn where its node stands.
class Canvas : public Component {
 public:
  enum class Space { Screen, World };

  static constexpr Vec2 kLeastSize{1280, 720};

  static void Describe(Fields<Canvas>& fields);

  /// Pixels to a canvas unit.
  float ScaleFactor() const;

  /// Brings a screen canvas to the screen's present size.
  void CoverScreen();

  void OnLoaded() override { CoverScreen(); }
  void OnEnable() override;

  Space space = Space::Screen;
  /// Screen canvases are drawn in rising order.
  int order = 0;
  /// Whether nearer solid things hide a world canvas.
  bool depthTested = true;
};

}  // namespace engine::ui
