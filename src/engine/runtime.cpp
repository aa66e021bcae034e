#include "engine/runtime.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <malloc.h>

#include "engine/audio/mixer.h"
#include "engine/components.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// After a longer stall the game carries on as if only this much time had passed.
constexpr float kLongestFrameSeconds = 0.1F;
/// Out of sight, the game looks this often whether it was asked to quit by a signal, which brings no event.
constexpr float kSleepingLookSeconds = 0.25F;

/// A software renderer frees and takes large buffers in every frame.
/// Handing them back to the system each time doubles the time a frame takes.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

void RegisterEngineComponents() {
  RegisterRenderComponents();
  RegisterUiComponents();
  RegisterPhysicsComponents();
  RegisterNavComponents();
  RegisterAnimComponents();
  RegisterParticlesComponents();
  RegisterAudioComponents();
}

Runtime::Runtime(Device device, std::uint64_t seed) : world(std::make_unique<World>(seed)) {
  KeepFreedMemory();
  RegisterEngineComponents();
  world->Install(std::make_unique<Platform>(std::move(device)));
}

Runtime::~Runtime() = default;

void Runtime::OpenWindow(const std::string& title) {
  window = std::make_unique<Window>(Window::Kind::Visible, title, Platform::Current().ScreenSize());
  Platform::Current().vibrator = [this] { window->Vibrate(); };
  Renderer::Current().SetDrawing(true);
  Renderer::Current().SetRestingRate(kRestingFrameRate);
  if (!Mixer::Current().Open()) WriteLogLine("info", "there is no sound device; playing in silence");
}

void Runtime::RunUntilQuit() {
  using Clock = std::chrono::steady_clock;
  Platform& platform = Platform::Current();
  Renderer& renderer = Renderer::Current();
  auto frameStart = Clock::now();
  float frameSeconds = kFrameSeconds;
  bool asleep = false;
  while (window->PumpEvents(platform) && !world->IsQuitRequested()) {
    // Out of sight the game stands still, as a phone's app does: no frame, no game time, no sound.
    if (!window->IsSeen()) {
      if (!std::exchange(asleep, true)) Mixer::Current().Suspend(true);
      window->AwaitEvent(kSleepingLookSeconds);
      continue;
    }
    if (std::exchange(asleep, false)) {
      Mixer::Current().Suspend(false);
      // It goes on where it stood, with a frame like any other.
      frameStart = Clock::now();
      frameSeconds = kFrameSeconds;
    }
    if (window->TakeDamage()) renderer.Redraw();
    world->Step(frameSeconds);
    if (renderer.DrewLastFrame()) window->Present();
    // A frame that was on time counts as exactly one period, so that motion is even.
    const auto period = Clock::duration(std::chrono::seconds(1)) / platform.TargetFrameRate();
    const auto nextStart = std::max(frameStart + period, Clock::now());
    std::this_thread::sleep_until(nextStart);
    frameSeconds = std::min(std::chrono::duration<float>(nextStart - frameStart).count(), kLongestFrameSeconds);
    frameStart = nextStart;
  }
  world->Quit();
}

void Runtime::Step() {
  world->Step(kFrameSeconds);
  if (drawingSteps) Renderer::Current().Finish();
}

void Runtime::SetDrawing(bool draw) {
  if (draw) EnsureSurface();
  drawingSteps = draw;
  Renderer::Current().SetDrawing(draw);
}

Image Runtime::Capture() {
  EnsureSurface();
  return Renderer::Current().Capture();
}

void Runtime::EnsureSurface() {
  if (!window) window = std::make_unique<Window>(Window::Kind::Offscreen, "", Platform::Current().ScreenSize());
}

}  // namespace engine
