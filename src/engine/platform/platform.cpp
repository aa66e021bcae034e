/*
 * Builds the game's view of its device and starts each frame. LoadSettings lays checked overrides
 * over the packaged settings, the Platform constructor claims the data folder before it opens the
 * store, and Run lets messages, answers and input in, in that order.
 */
#include "engine/platform/platform.h"

#include <algorithm>

#include "engine/platform/files.h"

namespace engine {
namespace {

void RequireKnown(const Value& overrides, const Value& known) {
  for (const auto& [name, value] : overrides.Members()) {
    const Value* setting = known.Find(name);
    if (!setting) value.Fail(fmt::format("there is no setting \"{}\"", name));
    // Goes down map by map, so a misspelt name is caught at any depth of nested maps.
    if (setting->IsMap()) RequireKnown(value, *setting);
  }
}

const std::filesystem::path& Created(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw DataError(fmt::format("cannot use {} for the saves: {}", folder.string(), error.message()));
  return folder;
}

// Hands the folder through, so that the check can stand inside an initialiser.
const std::filesystem::path& Unshared(const std::filesystem::path& folder, const FileLock& lock) {
  if (!lock.IsHeld()) {
    throw std::runtime_error(fmt::format("the saves in {} are in use by another copy of the game", folder.string()));
  }
  return folder;
}

}  // namespace

Value LoadSettings(const std::filesystem::path& overrides) {
  Value settings = ParseYaml(content::ReadText("settings", ".yaml"), "settings.yaml");
  if (overrides.empty()) return settings;
  const auto text = ReadFile(overrides);
  if (!text) throw DataError(fmt::format("{}: there is no such file", overrides.string()));
  const Value changes = ParseYaml(*text, overrides.string());
  RequireKnown(changes, settings);
  if (!changes.IsNull()) Merge(settings, changes);
  return settings;
}

Device MakeScriptedDevice(std::filesystem::path dataFolder, DateTime start) {
  return {std::move(dataFolder), LoadSettings(), std::make_unique<SteppedCalendar>(start),
          std::make_unique<OfflineNetwork>(), std::make_unique<ScriptedHost>()};
}

// Members are set up in the order of their declaration: the folder is created before the lock file
// in it, and the lock is checked before the store reads or renames anything.
Platform::Platform(Device device)
    : device(std::move(device)),
      lock(Created(DataFolder()) / kLockFile),
      store(Unshared(DataFolder(), lock) / "store.json") {}

void Platform::SetTargetFrameRate(int framesPerSecond) {
  // 30 stays 30, 144 becomes 60, and so does 0 or less.
  targetFrameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kMaxFrameRate) : kMaxFrameRate;
}

void Platform::Run(Phase phase) {
  if (phase != Phase::Platform) return;
  // Callbacks run before BeginFrame, so they still see the last frame's input.
  device.host->Deliver();
  device.network->Poll();
  input.BeginFrame();
}

}  // namespace engine
