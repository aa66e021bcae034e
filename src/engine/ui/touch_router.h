#pragma once

#include <map>
#include <span>

#include "engine/platform/input.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Turns what each finger does into presses, clicks and drags.
class TouchRouter {
 public:
  void Route(std::span<const TouchEvent> events);

 private:
  struct Finger {
    PointerEvent event;
    /// The nodes that handle each kind of event for this touch.
    Handle<Node> pressTarget;
    Handle<Node> clickTarget;
    Handle<Node> dragTarget;
    /// Where the drag's handlers last heard of it.
    Vec2 dragPosition{0};
    bool moved = false;
    bool dragging = false;
    bool inside = true;
  };

  static Finger Press(const TouchEvent& touch);
  static void Move(Finger& finger);
  static void Drag(Finger& finger);
  static void Release(Finger& finger);

  std::map<int, Finger> fingers;
};

}  // namespace engine::ui
