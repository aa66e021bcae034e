#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Platform;

/// The machine has no display or no OpenGL ES 3.0.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A surface with a current OpenGL ES 3.0 context: a resizable window, or one that is never shown.
class Window {
 public:
  enum class Kind { Visible, Offscreen };

  /// Throws `DisplayError`.
  Window(Kind kind, const std::string& title, IVec2 size);
  ~Window();

  /// Passes input and size changes on. False once the player or the system asks the program to end.
  bool PumpEvents(Platform& platform);
  /// Whether anybody can see the game: the window is shown and not minimised, and the app is not in the background.
  bool IsSeen() const;
  /// Whether the picture in the window was lost, or the window changed its size, since the last call.
  bool TakeDamage();
  /// Sleeps until an event comes, or for at most `seconds`, without using the processor.
  void AwaitEvent(float seconds) const;
  void Present();
  void Vibrate();

 private:
  struct Native;
  std::unique_ptr<Native> native;
};

/// Lets a phone turn the picture whichever way it is held, instead of keeping it in landscape.
void AllowAnyOrientation();

/// What the system tells the game about its window and its app.
enum class WindowNews { Hidden, Shown, Minimised, Restored, Background, Foreground, Quit };
/// Tells the window as the system would, from any thread; it hears of it when it next looks at its events.
void Announce(WindowNews news);

}  // namespace engine
