/*
 * Opens an SDL window with an OpenGL ES 3.0 context and feeds its events to the platform.
 * PumpEvents drains SDL's queue through Native::Handle, which pushes touches, keys and text into
 * Input and keeps flags for whether the window can be seen and must be drawn again. When the
 * window goes out of sight, fingers and keys are let go. Announce puts made-up events into the
 * same queue, so they take the same path as real ones.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/platform/platform.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

constexpr IVec2 kSmallestSize{480, 270};
constexpr float kVibrationStrength = 0.7F;
constexpr int kVibrationMilliseconds = 120;

// Letters go by their place on the keyboard, so that WASD is a cluster in every layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
  // SDL numbers the letters in a row, as Key does: SDL_SCANCODE_C less SDL_SCANCODE_A is 2, which
  // is Key::C.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
  constexpr std::pair<SDL_Scancode, Key> kOthers[] = {{SDL_SCANCODE_UP, Key::Up},
                                                      {SDL_SCANCODE_DOWN, Key::Down},
                                                      {SDL_SCANCODE_LEFT, Key::Left},
                                                      {SDL_SCANCODE_RIGHT, Key::Right},
                                                      {SDL_SCANCODE_SPACE, Key::Space},
                                                      {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                      {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                      {SDL_SCANCODE_RETURN, Key::Return}};
  for (const auto& [other, key] : kOthers) {
    if (other == code) return key;
  }
  return std::nullopt;
}

/// Without a display SDL falls back on drivers that show nothing; a player gets those only by asking for them.
bool ShowsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in the environment was asked for, so it passes.
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

struct Window::Native {
  // The context goes before its window, and the video system last. It also runs when Window's
  // constructor throws half-way, hence the null checks.
  ~Native() {
    if (haptic) SDL_HapticClose(haptic);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  /// `share` runs 0..1 from the top left.
  void PushTouch(Platform& platform, TouchPhase phase, int finger, Vec2 share) const {
    // Input counts from the bottom, so y is turned over: a share of (0.25, 0.25) on 1280 by 720
    // becomes (320, 540).
    platform.GetInput().Push(TouchEvent{phase, finger, Vec2(share.x, 1 - share.y) * Vec2(platform.ScreenSize())});
  }

  void PushMouse(Platform& platform, TouchPhase phase, IVec2 point) const {
    IVec2 size;
    // Mouse positions come in window units, which on a dense screen are not pixels. Dividing by
    // the window's size gives a share that suits both: 200 of 400 units is 0.5, or pixel 400 of
    // 800.
    SDL_GetWindowSize(window, &size.x, &size.y);
    PushTouch(platform, phase, 0, Vec2(point) / Vec2(size));
  }

  /// A finger gets the lowest number that is free.
  void PushFinger(Platform& platform, TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A press looks for the first empty slot, a move or release for the slot that holds SDL's id.
    // With fingers 0 and 1 down, lifting the first and pressing again gives 0 once more.
    const auto slot = phase == TouchPhase::Began ? std::ranges::find_if(fingers, std::logical_not())
                                                 : std::find(fingers.begin(), fingers.end(), event.fingerId);
    // An eleventh finger finds no slot, and one forgotten when the window went out of sight finds
    // none either; both are ignored.
    if (slot == fingers.end()) return;
    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.fingerId);
    // The slot's index is the finger's number, so the first finger down acts as the primary
    // pointer.
    PushTouch(platform, phase, static_cast<int>(slot - fingers.begin()), {event.x, event.y});
  }

  void Handle(Platform& platform, const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return PushMouse(platform, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                         {event.button.x, event.button.y});
      case SDL_MOUSEMOTION:
        // Input knows no hovering: a move counts only while the left button is down.
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0) break;
        return PushMouse(platform, TouchPhase::Moved, {event.motion.x, event.motion.y});
      case SDL_FINGERDOWN:
        return PushFinger(platform, TouchPhase::Began, event.tfinger);
      case SDL_FINGERMOTION:
        return PushFinger(platform, TouchPhase::Moved, event.tfinger);
      case SDL_FINGERUP:
        return PushFinger(platform, TouchPhase::Ended, event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Repeats of a held key pass through; Input does not count them as presses.
        if (const auto key = KeyOf(event.key.keysym.scancode))
          platform.GetInput().Push(KeyEvent{*key, event.type == SDL_KEYDOWN});
        break;
      case SDL_TEXTINPUT:
        return platform.GetInput().Push(TextEvent{event.text.text});
      case SDL_WINDOWEVENT:
        return HandleWindow(event.window.event);
      // A phone says it is going before it has gone, and nothing may be drawn after that.
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        background = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        background = false;
        // What was on the surface may be lost by now, so a new frame is due.
        damaged = true;
        break;
      default:
        break;
    }
  }

  // Hidden and minimised are kept apart, because each ends with its own event: showing a window
  // does not clear minimised.
  void HandleWindow(Uint8 change) {
    switch (change) {
      case SDL_WINDOWEVENT_HIDDEN:
        hidden = true;
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        break;
      case SDL_WINDOWEVENT_SHOWN:
        hidden = false;
        damaged = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      // A minimised window may come back maximised, so either event ends that state.
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = false;
        damaged = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        damaged = true;
        break;
      default:
        break;
    }
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  SDL_Haptic* haptic = nullptr;
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver keeps some memory for good, and is unloaded before a suppression could name it.
  // So leaks are only looked for while nothing is drawn.
  __lsan::ScopedDisabler driverLeaks;
#endif
  std::array<std::optional<SDL_FingerID>, 10> fingers;
  bool hidden = false;
  bool minimised = false;
  bool background = false;
  // Starts true, so that the first TakeDamage asks for a frame.
  bool damaged = true;
};

Window::Window(Kind kind, const std::string& title, IVec2 size) : native(std::make_unique<Native>()) {
  const bool visible = kind == Kind::Visible;
  // Without these two hints SDL would also report a touch as a mouse press, or the reverse, and
  // one press would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!visible) {
    // The override priority wins over a driver set in the environment. It must precede the start
    // of the video system, which picks the driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody pumps this surface's events, so a signal turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (visible && ShowsNothing())) {
    throw DisplayError("there is no display to open a window on; start the game from a desktop session");
  }

  // The attributes shape the window as well as the context, so they come before both are created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  native->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0));
  if (native->window) native->context = SDL_GL_CreateContext(native->window);
  // A window that could not be created leaves the context null too, so this one test covers both
  // failures.
  if (!native->context)
    throw DisplayError(fmt::format("this machine cannot draw with OpenGL ES 3.0 ({})", SDL_GetError()));
  // The offscreen surface is not resized or shown, so the rest does not concern it.
  if (!visible) return;
  SDL_SetWindowMinimumSize(native->window, kSmallestSize.x, kSmallestSize.y);
  // Waits for the screen's refresh unless the frame is late already; where that is not on offer, never waits.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(0);
}

Window::~Window() = default;

bool Window::PumpEvents(Platform& platform) {
  // Compared with the state after the whole batch: a window hidden and shown again within one
  // batch lets nothing go.
  const bool wasSeen = IsSeen();
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // Quitting is only noted; the remaining events are still handled.
    open &= event.type != SDL_QUIT && event.type != SDL_APP_TERMINATING;
    native->Handle(platform, event);
  }
  if (wasSeen && !IsSeen()) {
    // With the slots empty, a late release of one of these fingers is ignored, and a new press
    // starts again from 0.
    native->fingers = {};
    platform.GetInput().LetGo();
  }
  // After the events, so that a window shown again at another size is laid out for that size at once.
  IVec2 size;
  SDL_GL_GetDrawableSize(native->window, &size.x, &size.y);
  // Never less than 1 by 1, so that a size of zero cannot reach code that divides by it.
  platform.SetScreenSize(glm::max(size, 1));
  return open;
}

bool Window::IsSeen() const { return !native->hidden && !native->minimised && !native->background; }

// Reading clears the flag, so a single damage leads to a single true.
bool Window::TakeDamage() { return std::exchange(native->damaged, false); }

// Given no place to store it, SDL leaves the event in the queue for PumpEvents. 0.5 seconds become
// 500 milliseconds, and a fraction of one is cut off.
void Window::AwaitEvent(float seconds) const { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

// Only queues the event; its effect shows after the next PumpEvents.
void Announce(WindowNews news) {
  SDL_Event event{};
  // Window changes need two fields, the general type and the change itself; the other news are
  // event types of their own.
  const auto window = [&](SDL_WindowEventID change) {
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
  };
  switch (news) {
    case WindowNews::Hidden:
      window(SDL_WINDOWEVENT_HIDDEN);
      break;
    case WindowNews::Shown:
      window(SDL_WINDOWEVENT_SHOWN);
      break;
    case WindowNews::Minimised:
      window(SDL_WINDOWEVENT_MINIMIZED);
      break;
    case WindowNews::Restored:
      window(SDL_WINDOWEVENT_RESTORED);
      break;
    case WindowNews::Background:
      event.type = SDL_APP_DIDENTERBACKGROUND;
      break;
    case WindowNews::Foreground:
      event.type = SDL_APP_DIDENTERFOREGROUND;
      break;
    case WindowNews::Quit:
      event.type = SDL_QUIT;
      break;
  }
  SDL_PushEvent(&event);
}

void AllowAnyOrientation() {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown");
}

// Where a swap interval is in force, the wait for the screen's refresh can happen here.
void Window::Present() { SDL_GL_SwapWindow(native->window); }

void Window::Vibrate() {
  // The motor is opened at the first buzz and kept until Native goes. While none has been opened,
  // each call tries again.
  if (!native->haptic && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0)
    native->haptic = SDL_HapticOpen(0);
  // A device that cannot rumble is passed over silently, as a buzz is not worth an error.
  if (native->haptic && SDL_HapticRumbleInit(native->haptic) == 0) {
    SDL_HapticRumblePlay(native->haptic, kVibrationStrength, kVibrationMilliseconds);
  }
}

}  // namespace engine
