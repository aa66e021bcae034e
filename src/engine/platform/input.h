#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Up, Down, Left, Right, Space, Escape, Backspace, Return,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, in pixels from the bottom left. The left mouse button is finger 0.
struct Touch {
  int fingerId = 0;
  Vec2 position{0};
  /// Its movement during this frame.
  Vec2 delta{0};
  TouchPhase phase = TouchPhase::Began;
};

struct TouchEvent {
  /// `Began`, `Moved` or `Ended`.
  TouchPhase phase = TouchPhase::Began;
  int fingerId = 0;
  Vec2 position{0};
};

struct KeyEvent {
  Key key = Key::A;
  bool down = false;
};

struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<TouchEvent, KeyEvent, TextEvent>;

/// The player's input during the running frame.
class Input {
 public:
  /// Queues an event for the next frame.
  void Push(InputEvent event);
  /// Queues the release of every finger and key that is down, for a game that leaves the screen, whose releases may
  /// never come.
  void LetGo();
  void BeginFrame();

  /// The fingers that are down or were lifted during this frame, oldest first.
  const std::vector<Touch>& Touches() const { return touches; }
  /// What the fingers did, in order: a press and its release can share a frame.
  const std::vector<TouchEvent>& TouchEvents() const { return touchEvents; }

  // The primary pointer is finger 0.
  bool WasPointerPressed() const { return PointerDid(TouchPhase::Began); }
  bool WasPointerReleased() const { return PointerDid(TouchPhase::Ended); }
  Vec2 PointerPosition() const { return pointerPosition; }
  /// The pointer's movement to the right during this frame, in tens of pixels.
  float PointerAxisX() const;

  bool IsKeyHeld(Key key) const { return held[static_cast<std::size_t>(key)]; }
  bool WasKeyPressed(Key key) const { return pressed[static_cast<std::size_t>(key)]; }
  const std::string& TypedText() const { return typedText; }

 private:
  bool PointerDid(TouchPhase phase) const;
  void Apply(const TouchEvent& event);
  void Apply(const KeyEvent& event);
  void Apply(const TextEvent& event) { typedText += event.text; }

  std::vector<InputEvent> queue;
  std::vector<Touch> touches;
  std::vector<TouchEvent> touchEvents;
  Vec2 pointerPosition{0};
  std::bitset<64> held;
  std::bitset<64> pressed;
  std::string typedText;
};

}  // namespace engine
