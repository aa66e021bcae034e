#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace engine {

class Scheduler;
class Template;

/// The engine's own turns within a frame, in order, with the components' callbacks between them.
enum class Phase {
  /// Messages from the Java side and network answers arrive; the input of this frame is taken.
  Platform,
  /// Touches are handed to the UI. Then come the first frames.
  Input,
  /// Once for each physics step, after `OnPhysicsStep`.
  Physics,
  /// What moves by physics steps is put where it is to be drawn. Then come `OnFrame`, tasks, calls and tweens.
  Interpolation,
  Navigation,
  /// Then comes `OnAfterFrame`.
  Animation,
  /// Particles, sound and UI layout catch up with the frame.
  Presentation,
  /// Then come the end-of-frame tasks and destruction.
  Drawing,
};

/// A part of the engine that lives as long as the world and takes its turns in every frame.
class System {
 public:
  virtual ~System() = default;
  virtual void Run(Phase /*phase*/) {}
};

struct Time {
  static constexpr float kPhysicsStep = 0.02F;

  /// Game seconds that the running frame, or physics step, covers.
  float delta = 0;
  float realDelta = 0;
  /// Game seconds and real seconds since the start.
  double now = 0;
  double real = 0;
  /// Game seconds per real second; 0 stops the game.
  float scale = 1;
  /// How far the frame lies past the last physics step, 0 to 1.
  float stepFraction = 0;
  std::int64_t frame = 0;
};

/// A scene on its way in. The documents that it names are read a few each frame.
class SceneLoad {
 public:
  /// Rises to 0.9 while loading, and to 1 once the scene is active.
  float Progress() const { return progress; }
  bool IsDone() const { return progress >= 1; }

  /// While false, a loaded scene waits at 0.9.
  bool allowActivation = true;

 private:
  friend class World;

  void Discover(const std::string& path);
  void DiscoverIn(const Value& value);
  void ReadNextDocument();

  std::string name;
  std::vector<std::string> documents;
  std::size_t read = 0;
  float progress = 0;
};

/// Lets a background load prepare the assets under `folder` that the scene names, instead of only parsing them.
/// With an empty `folder` it is offered every path that the scene names, whether or not it is a document.
void RegisterPreloader(std::string_view folder, void (*load)(std::string_view path));

/// The scene with its clock and frame loop. One exists at a time.
class World {
 public:
  explicit World(std::uint64_t seed);
  ~World();

  static World& Current();

  /// Runs one frame that covers `realSeconds`.
  void Step(float realSeconds);

  Time& GetTime() { return time; }
  Random& GetRandom() { return random; }
  Scheduler& GetScheduler() { return *scheduler; }

  /// The system of that class, made on first use.
  template <class T>
  T& Get() {
    if (System* found = FindSystem(typeid(T))) return static_cast<T&>(*found);
    if constexpr (std::is_default_constructible_v<T>) {
      return Install(std::make_unique<T>());
    } else {
      ThrowMissingSystem(typeid(T));
    }
  }
  template <class T>
  T& Install(std::unique_ptr<T> system) {
    T& installed = *system;
    systems.push_back({typeid(T), std::move(system)});
    return installed;
  }

  /// The nodes at the top of the scene.
  const std::vector<Node*>& Roots() const { return roots; }

  const std::string& SceneName() const { return sceneName; }
  /// Replaces the scene by "Scenes/" + `name` at the end of the frame, or at once outside a frame.
  void LoadScene(std::string_view name);
  std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);
  /// Runs on every scene load, after the old scene is destroyed and before the new one wakes.
  void OnSceneChange(Callback<> listener) { sceneListeners.push_back(std::move(listener)); }

  /// Runs when the program is about to end in an orderly way, while the scene still stands.
  void OnQuit(Callback<> listener) { quitListeners.push_back(std::move(listener)); }
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  /// Tells the quit listeners, the latest first.
  void Quit();

 private:
  friend class Component;
  friend class Node;

  struct InstalledSystem {
    std::type_index type;
    std::unique_ptr<System> system;
  };

  System* FindSystem(std::type_index type) const;
  [[noreturn]] static void ThrowMissingSystem(const std::type_info& type);
  void RunPhase(Phase phase);
  void RunFirstFrames();
  void RunPhysicsSteps();
  void Visit(bool ComponentType::*has, void (Component::*callback)());
  void DestroyDoomed();
  void DestroyRoots(bool includePersistent);
  void AdvanceSceneLoad();

  Time time;
  Random random;
  double unsteppedSeconds = 0;
  std::unique_ptr<Scheduler> scheduler;
  std::vector<InstalledSystem> systems;
  std::vector<Node*> roots;
  std::vector<Handle<Component>> awaitingFirstFrame;
  std::vector<Handle<Component>> recurring;
  std::vector<Handle<Node>> doomedNodes;
  std::vector<Handle<Component>> doomedComponents;
  std::string sceneName;
  std::shared_ptr<SceneLoad> sceneLoad;
  std::vector<Callback<>> sceneListeners;
  std::vector<Callback<>> quitListeners;
  bool inFrame = false;
  bool quitRequested = false;
};

/// Game seconds that the running frame, or physics step, covers.
inline float DeltaTime() { return World::Current().GetTime().delta; }
inline double GameTime() { return World::Current().GetTime().now; }
inline double RealTime() { return World::Current().GetTime().real; }
/// The random source of the game's rules.
inline Random& Rng() { return World::Current().GetRandom(); }

/// The active node of that name that is nearest the top of the scene; a path goes on among its children.
/// It walks the scene, so keep the result rather than asking every frame.
Node* FindNode(std::string_view nameOrPath);
/// The same, but throws when there is none.
Node& RequireNode(std::string_view nameOrPath);
Node* FindNodeWithTag(std::string_view tag);

void ReportFault(const std::exception& error, const Component* culprit);

/// Runs game code on the engine's behalf: an exception ends only that code and is reported as a fault.
template <class Call>
void RunGuarded(Call&& call, const Handle<Component>& culprit = {}) {
  try {
    call();
  } catch (const DataError&) {
    throw;
  } catch (const std::exception& error) {
    ReportFault(error, culprit);
  }
}

}  // namespace engine
