#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Turns what each finger does into presses, clicks and drags.
class TouchRouter {
 public:
  /// `now` is in real seconds. While `areHeld` answers true, a touch that begins reaches nothing, from its press to its
  /// release, unless it begins on one of `openWhileHeld` or a node below it. It is asked at each touch that begins,
  /// since one that ends before it in the same frame may close a panel.
  void Route(std::span<const TouchEvent> events, double now, const std::function<bool()>& areHeld,
             std::span<const Handle<Node>> openWhileHeld = {});
  /// Lifts are remembered this long, in real seconds.
  static constexpr double kLiftsRemembered = 2;

  /// Whether a touch was lifted over `node` or a node below it no longer than `seconds` ago, whatever other touches
  /// ended since: a tap that lands elsewhere while a panel closes does not undo the tap that closed it.
  bool WasLiftedOver(const Node& node, double now, double seconds) const;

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
    /// It began while touches were held: it has no targets and its release asks nothing of the screen.
    bool isHeld = false;
  };

  static Finger Press(const TouchEvent& touch, Node* touched);
  static Finger PressWhileHeld(const TouchEvent& touch, std::span<const Handle<Node>> openWhileHeld);
  static void Move(Finger& finger);
  static void Drag(Finger& finger);
  /// Notes where the finger was lifted before any handler hears of it, since one may close the panel under it.
  void Release(Finger& finger);

  struct Lift {
    Handle<Node> over;
    double time = 0;
  };

  std::map<int, Finger> fingers;
  /// The touches that ended in the last `kLiftsRemembered` seconds, oldest first.
  std::vector<Lift> lifts;
  /// When the events being routed happened, in real seconds.
  double routeTime = 0;
};

}  // namespace engine::ui
