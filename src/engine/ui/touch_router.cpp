/*
 * Turns raw touches into press, click and drag events for UI nodes. Press fixes a finger's targets
 * when it lands, and they stay its own wherever it goes; Route then gathers a finger's movements
 * and passes them through Move to Drag. Release delivers what movement is left before it ends the
 * touch. A finger that lands during a hold stays marked as held until it is lifted, so it remains
 * without effect even if the hold ends first.
 */
#include "engine/ui/touch_router.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/controls.h"

namespace engine::ui {
namespace {

/// How far a finger may wobble, in canvas units, before its touch is a drag.
constexpr float kDragThreshold = 10;

template <class Handler>
Handler* RunningHandler(Component* component) {
  // The handler classes do not derive from Component, so this casts across to another base of the
  // same object.
  return component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

bool IsInteractable(const Node* node) {
  for (; node; node = node->Parent()) {
    const auto* group = node->Get<Group>();
    // One enabled group that is not interactable, at any height, is enough; a disabled group is
    // ignored.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

template <class Handler>
Node* TargetFor(Node* touched) {
  for (Node* node = touched; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      // The search ends at the first node with a handler even if its group blocks it, so a blocked
      // button does not let its touch through to an ancestor.
      if (RunningHandler<Handler>(component.get())) return IsInteractable(node) ? node : nullptr;
    }
  }
  return nullptr;
}

/// Every handler that runs when the event happens hears it, even if the first one hides the node.
template <class Handler>
void Send(const Node* target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (!target) return;
  // The listeners are gathered as handles before any is called, because a handler may add or
  // remove components; each handle is checked again before its turn.
  std::vector<Handle<Component>> listeners;
  for (const auto& component : target->Components()) {
    if (RunningHandler<Handler>(component.get())) listeners.emplace_back(component.get());
  }
  for (Component* listener : listeners) {
    if (listener) RunGuarded([&] { (dynamic_cast<Handler*>(listener)->*method)(event); });
  }
}

Node* DragTargetFor(Node* touched) {
  Node* target = TargetFor<DragHandler>(touched);
  const Node* button = TargetFor<Button>(touched);
  const bool aboveButton = target && button && !target->IsUnder(*button);
  // A drag handler above a button does not take the drag from it, unless a ScrollView is found
  // from there upwards. Lists can thus be scrolled by their buttons.
  return aboveButton ? TargetFor<ScrollView>(target) : target;
}

float DragThreshold(const Node& target) {
  if (const auto* handler = target.Get<DragHandler>(); handler && handler->DragsAtOnce()) return 0;
  const auto* canvas = target.GetInParents<Canvas>();
  // At a scale factor of 1.5 the finger has to move more than 15 pixels.
  return kDragThreshold * (canvas ? canvas->ScaleFactor() : 1);
}

}  // namespace

void TouchRouter::Route(std::span<const TouchEvent> events, double now, const std::function<bool()>& areHeld,
                        std::span<const Handle<Node>> openWhileHeld) {
  routeTime = now;
  for (const TouchEvent& touch : events) {
    if (const auto found = fingers.find(touch.fingerId); found != fingers.end()) {
      Finger& finger = found->second;
      if (touch.phase == TouchPhase::Began) {
        // The end of the finger's last touch was lost.
        finger.clickTarget = nullptr;
      } else if (touch.position != finger.event.position) {
        finger.event.position = touch.position;
        finger.moved = true;
      }
      // A new touch with a known id first releases the old one where it was last seen, without a
      // click, so that its handlers still get their closing events.
      if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) {
        if (!finger.isHeld) Release(finger);
        fingers.erase(found);
      }
    }
    if (touch.phase != TouchPhase::Began) continue;
    fingers[touch.fingerId] = areHeld() ? PressWhileHeld(touch, openWhileHeld) : Press(touch, NodeAt(touch.position));
  }
  for (auto& [id, finger] : fingers) {
    // Several movements of a finger in one call lead to one Move, to the last position.
    if (finger.moved && !finger.isHeld) Move(finger);
  }
}

// Release forgets lifts older than kLiftsRemembered, so a longer `seconds` finds no more. Lifts of
// held fingers are not recorded.
bool TouchRouter::WasLiftedOver(const Node& node, double now, double seconds) const {
  return std::ranges::any_of(
      lifts, [&](const Lift& lift) { return lift.over && lift.over->IsUnder(node) && now - lift.time <= seconds; });
}

TouchRouter::Finger TouchRouter::PressWhileHeld(const TouchEvent& touch, std::span<const Handle<Node>> openWhileHeld) {
  // Not even the screen's touch filters hear of a held touch, unless something is open to it: they may act on a
  // release.
  const auto isShown = [](const Handle<Node>& open) { return open && open->IsActiveInScene(); };
  if (std::ranges::none_of(openWhileHeld, isShown)) return {.isHeld = true};
  Node* touched = NodeAt(touch.position);
  const bool reaches = touched && std::ranges::any_of(openWhileHeld, [&](const Handle<Node>& open) {
                         return isShown(open) && touched->IsUnder(*open);
                       });
  return reaches ? Press(touch, touched) : Finger{.isHeld = true};
}

TouchRouter::Finger TouchRouter::Press(const TouchEvent& touch, Node* touched) {
  Finger finger{.event = {.fingerId = touch.fingerId,
                          .position = touch.position,
                          .pressPosition = touch.position,
                          .over = touched,
                          .pressed = touched},
                .pressTarget = TargetFor<PressHandler>(touched),
                .clickTarget = TargetFor<ClickHandler>(touched),
                .dragTarget = DragTargetFor(touched),
                .dragPosition = touch.position};
  Send(finger.pressTarget, &PressHandler::OnPointerDown, finger.event);
  return finger;
}

void TouchRouter::Move(Finger& finger) {
  finger.moved = false;
  finger.event.over = NodeAt(finger.event.position);
  const bool inside = finger.event.over && finger.pressTarget && finger.event.over->IsUnder(*finger.pressTarget);
  // The exchange reports the step from inside to outside once; coming back in arms it again.
  if (std::exchange(finger.inside, inside) && !inside) {
    Send(finger.pressTarget, &PressHandler::OnPointerExit, finger.event);
  }
  if (finger.dragTarget) Drag(finger);
}

void TouchRouter::Drag(Finger& finger) {
  PointerEvent& event = finger.event;
  event.delta = event.position - finger.dragPosition;
  if (!finger.dragging) {
    // Until the drag begins, dragPosition is still the press position, so slow movements add up
    // towards the threshold.
    if (glm::length(event.delta) <= DragThreshold(*finger.dragTarget)) return;
    finger.dragging = true;
    // A node that handles both keeps its click after a drag of its own.
    if (finger.clickTarget.Get() != finger.dragTarget.Get()) finger.clickTarget = nullptr;
    if (finger.pressTarget.Get() != finger.dragTarget.Get()) {
      // Clearing the target here keeps Release from sending a second OnPointerUp.
      Send(std::exchange(finger.pressTarget, nullptr), &PressHandler::OnPointerUp, event);
    }
    Send(finger.dragTarget, &DragHandler::OnBeginDrag, event);
  }
  finger.dragPosition = event.position;
  Send(finger.dragTarget, &DragHandler::OnDrag, event);
}

void TouchRouter::Release(Finger& finger) {
  if (finger.moved) {
    // The last movement must reach OnDrag before OnEndDrag, and it may itself begin the drag and
    // so cancel the click.
    Move(finger);
  } else {
    finger.event.over = NodeAt(finger.event.position);
  }
  std::erase_if(lifts, [&](const Lift& lift) { return routeTime - lift.time > kLiftsRemembered; });
  lifts.push_back({finger.event.over, routeTime});
  // Decided before OnPointerUp is sent, as that handler may hide or move nodes. Two null targets
  // also compare equal, but Send ignores a null target.
  const bool clicked = finger.clickTarget.Get() == TargetFor<ClickHandler>(finger.event.over);
  Send(finger.pressTarget, &PressHandler::OnPointerUp, finger.event);
  if (clicked) Send(finger.clickTarget, &ClickHandler::OnPointerClick, finger.event);
  if (finger.dragging) Send(finger.dragTarget, &DragHandler::OnEndDrag, finger.event);
}

}  // namespace engine::ui
