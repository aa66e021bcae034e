#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/render/image.h"

namespace engine {

class Window;

/// Lets content use the engine's own components.
void RegisterEngineComponents();

/// The whole engine, running. Without a window it is the same engine with the drawing skipped.
class Runtime {
 public:
  static constexpr float kFrameSeconds = 1.0F / Platform::kMaxFrameRate;
  /// In the window, a picture in which only plants sway and water moves is drawn this often a second. The motion of
  /// those is slow enough to look the same, and the game's rules still run at the full rate.
  static constexpr int kRestingFrameRate = 10;

  Runtime(Device device, std::uint64_t seed);
  ~Runtime();

  /// Opens the window and the sound device. Throws `DisplayError`.
  void OpenWindow(const std::string& title);
  /// Plays in real time until the window is closed or the game asks to quit.
  void RunUntilQuit();

  /// Runs one frame of 1/60 s, as fast as the machine allows.
  void Step();
  /// Whether stepped frames are drawn to completion, off screen.
  void SetDrawing(bool draw);
  /// Draws the scene as it stands.
  Image Capture();

  World& GetWorld() { return *world; }

 private:
  void EnsureSurface();

  std::unique_ptr<Window> window;
  std::unique_ptr<World> world;
  bool drawingSteps = false;
};

}  // namespace engine
