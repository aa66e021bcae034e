#pragma once

#include <array>

#include "engine/scene/component.h"

namespace engine::ui {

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
};

/// The root of a UI; its descendants are drawn in child order, later ones on top.
///
/// A screen canvas fills the screen, with its pivot at the centre. It is scaled so that 1280 by 720 units always
/// fit, and is wider or higher than that on other shapes of screen. A world canvas is drawn where its node stands.
class Canvas : public Component {
 public:
  enum class Space { Screen, World };

  static void Describe(Fields<Canvas>& fields);

  /// Pixels to a canvas unit.
  float ScaleFactor() const;

  Space space = Space::Screen;
  /// Screen canvases are drawn in rising order.
  int order = 0;
};

}  // namespace engine::ui
