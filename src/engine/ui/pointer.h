// A touch goes to the topmost graphic under it that blocks touches, and from there up its ancestors to the first
// node with a running component that handles that kind of event. A component handles by deriving from these.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace engine::ui {

struct PointerEvent {
  int fingerId = 0;
  /// In pixels.
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// The node of the graphic under the finger now, and of the one that it pressed.
  Handle<Node> over;
  Handle<Node> pressed;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Wherever the finger is by then; also when another node takes the touch as a drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// The finger, still down, has left the node.
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  /// Pressed and released on this node, without another node having taken the touch as a drag.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// At most once a frame for each finger, when it has moved.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  /// Whether the least movement begins a drag. Otherwise a finger may wobble a little and still tap.
  virtual bool DragsAtOnce() const { return false; }

 protected:
  ~DragHandler() = default;
};

/// For a component beside a graphic: decides point by point whether the graphic takes a touch.
class TouchFilter {
 public:
  virtual bool TakesTouch(Vec2 pixel) const = 0;

 protected:
  ~TouchFilter() = default;
};

/// The node of the graphic that a touch at `pixel` would reach, or null.
Node* NodeAt(Vec2 pixel);
/// What `NodeAt` answers for each of the points, found in one look over the screen.
std::vector<Node*> NodesAt(std::span<const Vec2> pixels);

}  // namespace engine::ui
