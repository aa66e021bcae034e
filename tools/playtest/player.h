#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/files.h"
#include "engine/runtime.h"

namespace engine::ui {
class TouchStick;
}

namespace playtest {

/// A step of a play could not be done; the message says what was in the way.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A walk came to a halt short of its target.
class Stuck : public PlayError {
 public:
  using PlayError::PlayError;
};

struct Options {
  /// A fresh temporary folder when empty.
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;
  std::uint64_t seed = 1;
  engine::IVec2 screenSize{1280, 720};
  engine::DateTime now{2026, 1, 31, 12, 0, 0};
  /// What the scripted Java side answers to "getGGtype".
  int strategy = 0;
  /// None is loaded when empty.
  std::string scene = "MenuScene";
};

/// Runs the real game without a window and plays it as a person would, by touches and keys.
/// Every action throws `PlayError` when it cannot be done or the game reports a fault.
///
/// A path is node names joined by "/". The first is looked for in the whole scene and each later one among all
/// descendants, nearest first, active before inactive; "#2" is the child with that index.
class Player {
 public:
  explicit Player(Options options = {});
  ~Player();

  /// Quits as closing the window does.
  void Quit();
  /// Quits and starts the game again on the same data folder, `pause` later by the device's clock.
  void Restart(std::chrono::seconds pause = {});

  bool IsRunning() const { return runtime != nullptr; }

  void Step();
  /// Runs after every frame, and may throw `PlayError`, while it is set.
  std::function<void()> everyFrame;
  void Wait(double seconds);
  /// Lets frames pass until `done` holds; false when it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& done, double seconds);
  engine::Node& WaitFor(std::string_view path, double seconds = 20);

  engine::Node* Find(std::string_view path) const;
  bool IsActive(std::string_view path) const;
  /// Waits until a touch at the node's centre would reach it, then presses and releases there.
  void Tap(std::string_view path);
  /// The same, but gives up, answering false, as soon as `isPointless` holds.
  bool TapUnless(std::string_view path, const std::function<bool()>& isPointless);
  /// Why a touch at the node's centre would not reach it now, or nothing when it would.
  std::optional<std::string> WhyUntouchable(std::string_view path) const;
  // These use the lowest finger that is not down.
  void TapAt(engine::Vec2 pixel);
  /// A tap at once, even in the moment after a panel has gone, when the game holds new touches back.
  void TapHastilyAt(engine::Vec2 pixel);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
  int FreeFinger() const;
  /// Each is one raw event, then one frame. A finger comes down only once the moment after a panel's going is over,
  /// as a person's does who sees the panel go.
  void Touch(engine::TouchPhase phase, int finger, engine::Vec2 pixel);
  void Key(engine::Key key, bool down);
  void Type(std::string text);
  /// Steers with the on-screen stick, along a navigation path, until as near as it can get
  /// to the nearest active node of that name.
  void WalkTo(std::string_view name);
  /// The same for one node, stopping early once `until` holds.
  void WalkTowards(engine::Node& target, std::function<bool()> until);
  /// Walks a few steps, in another direction at each attempt, to get round what stands in the way.
  void StepAside(int attempt);

  void Shot(const std::filesystem::path& file);

  engine::Runtime& GetRuntime() { return *runtime; }
  engine::ScriptedHost& Host() { return *host; }
  engine::OfflineNetwork& Network() { return *network; }
  const std::filesystem::path& DataFolder() const { return options.dataFolder; }
  std::uint64_t Seed() const { return options.seed; }
  /// Game time over all restarts.
  double SecondsPlayed() const { return static_cast<double>(framesPlayed) * engine::Runtime::kFrameSeconds; }

 private:
  void Start();
  void CheckFaults();
  void Send(engine::InputEvent event);

  Options options;
  std::optional<engine::TemporaryFolder> temporaryFolder;
  std::unique_ptr<engine::Runtime> runtime;
  engine::ScriptedHost* host = nullptr;
  engine::OfflineNetwork* network = nullptr;
  int knownFaults = 0;
  std::int64_t framesPlayed = 0;
};

/// The centre of a UI node, in pixels.
engine::Vec2 CenterOf(const engine::Node& node);
/// The stick that is on the screen, or null.
engine::ui::TouchStick* FindStick();
/// Where a finger takes hold of the stick.
const engine::Node& PressedNodeOf(const engine::ui::TouchStick& stick);

}  // namespace playtest
