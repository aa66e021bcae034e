/*
 * Turns queued events into a picture of one frame's input. Push and LetGo only add to the queue;
 * BeginFrame clears what belonged to the last frame and applies the queue in order, so the state
 * read through the getters changes nowhere else.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace engine {

void Input::Push(InputEvent event) { queue.push_back(std::move(event)); }

void Input::LetGo() {
  for (const Touch& touch : touches) queue.emplace_back(TouchEvent{TouchPhase::Ended, touch.fingerId, touch.position});
  for (std::size_t key = 0; key < held.size(); ++key) {
    // Input sees these releases at the next BeginFrame, like real ones.
    if (held[key]) queue.emplace_back(KeyEvent{static_cast<Key>(key), false});
  }
}

void Input::BeginFrame() {
  // A lifted finger stays listed for the frame of its release and goes here.
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches) touch = {touch.fingerId, touch.position, Vec2(0), TouchPhase::Stationary};
  touchEvents.clear();
  pressed.reset();
  typedText.clear();
  for (const InputEvent& event : queue) std::visit([this](const auto& concrete) { Apply(concrete); }, event);
  queue.clear();
}

void Input::Apply(const TouchEvent& event) {
  const auto touch = std::ranges::find_if(
      touches, [&](const Touch& down) { return down.fingerId == event.fingerId && down.phase != TouchPhase::Ended; });
  // Neither a second press of a finger that is down nor the move or release of one that is not can be real.
  if ((touch == touches.end()) != (event.phase == TouchPhase::Began)) return;
  if (event.phase == TouchPhase::Began) {
    touches.push_back({event.fingerId, event.position});
  } else {
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    // A finger pressed in this frame stays Began while it moves: down at x 10 and on to x 30 gives
    // Began with a delta of 20. A release does override it.
    if (event.phase == TouchPhase::Ended || touch->phase != TouchPhase::Began) touch->phase = event.phase;
  }
  if (event.fingerId == 0) pointerPosition = event.position;
  touchEvents.push_back(event);
}

void Input::Apply(const KeyEvent& event) {
  const auto key = static_cast<std::size_t>(event.key);
  // Repeated down events of a held key are no new press. A tap within one frame leaves pressed set
  // and held clear.
  if (event.down && !held[key]) pressed.set(key);
  held.set(key, event.down);
}

bool Input::PointerDid(TouchPhase phase) const {
  return std::ranges::any_of(touchEvents,
                             [phase](const TouchEvent& event) { return event.fingerId == 0 && event.phase == phase; });
}

float Input::PointerAxisX() const {
  const auto touch = std::ranges::find(touches, 0, &Touch::fingerId);
  return touch == touches.end() ? 0 : touch->delta.x / 10;
}

}  // namespace engine
