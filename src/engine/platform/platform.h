#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/platform/calendar.h"
#include "engine/platform/files.h"
#include "engine/platform/host_link.h"
#include "engine/platform/input.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/network.h"
#include "engine/scene/world.h"

namespace engine {

/// Everything outside the program that a run depends on. Tests and play scripts inject their own.
struct Device {
  std::filesystem::path dataFolder;
  /// As `LoadSettings` gives them.
  Value settings;
  std::unique_ptr<Calendar> calendar;
  std::unique_ptr<Network> network;
  std::unique_ptr<HostLink> host;
  IVec2 screenSize{1280, 720};
};

/// content/settings.yaml, with single values replaced by those of `overrides` when that is not empty.
/// Throws `DataError` for an unreadable file or an unknown setting.
Value LoadSettings(const std::filesystem::path& overrides = {});

/// A device that touches nothing but `dataFolder`: a stepped clock, no network and a scripted Java side.
Device MakeScriptedDevice(std::filesystem::path dataFolder, DateTime start = {2026, 1, 31, 12, 0, 0});

/// The game's view of its device.
class Platform final : public System {
 public:
  static constexpr int kMaxFrameRate = 60;

  /// The file in the data folder that a running game holds locked, so that no second one plays on the same saves.
  static constexpr std::string_view kLockFile = "bramblekeep.lock";

  /// Throws `std::runtime_error`, before it touches the saves, when another game holds the data folder.
  explicit Platform(Device device);
  static Platform& Current() { return World::Current().Get<Platform>(); }

  /// Where the saves go. It exists.
  const std::filesystem::path& DataFolder() const { return device.dataFolder; }
  KeyValueStore& Store() { return store; }
  const Calendar& GetCalendar() const { return *device.calendar; }
  Network& GetNetwork() { return *device.network; }
  HostLink& Host() { return *device.host; }
  Input& GetInput() { return input; }

  /// One top-level member of the settings, read as a `T`.
  template <class T>
  T Setting(std::string_view name) const {
    return Read<T>(device.settings.At(name));
  }

  IVec2 ScreenSize() const { return device.screenSize; }
  void SetScreenSize(IVec2 size) { device.screenSize = size; }

  /// Several rules count frames, so the rate never exceeds `kMaxFrameRate`.
  void SetTargetFrameRate(int framesPerSecond);
  int TargetFrameRate() const { return targetFrameRate; }

  /// One short buzz, where the device can.
  void Vibrate() const {
    if (vibrator) vibrator();
  }
  std::function<void()> vibrator;

  void Run(Phase phase) override;

 private:
  Device device;
  FileLock lock;
  KeyValueStore store;
  Input input;
  int targetFrameRate = kMaxFrameRate;
};

inline const Input& GetInput() { return Platform::Current().GetInput(); }
/// In pixels.
inline Vec2 ScreenSize() { return Platform::Current().ScreenSize(); }

}  // namespace engine
