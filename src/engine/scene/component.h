#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/callback.h"
#include "engine/scene/handle.h"
#include "engine/scene/task.h"

namespace engine {

class Collider;
class Node;
struct Collision;
struct ComponentType;

/// A piece of behaviour or data on a node.
///
/// An exception that leaves a callback ends that callback only and is reported as a fault;
/// a `DataError` ends the program.
class Component : public Object {
 public:
  Node& GetNode() const { return *node; }
  const ComponentType& Type() const { return *type; }

  /// A switched-off component gets no per-frame callbacks, but still gets contacts and animation events.
  /// In content every component takes `enabled: false`.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled; }
  /// Switched on, on a node that is active in the scene: true from `OnEnable` to `OnDisable`.
  bool IsRunning() const { return running; }

  /// Takes the component off its node at the end of the frame.
  void Destroy();

  /// Calls a method that `Describe` lists; false when there is none of that name.
  bool CallMethod(std::string_view name, const Value& argument = {});
  bool HasMethod(std::string_view name) const;

  /// Runs `task` up to its first wait and keeps it going. It ends when the node is deactivated,
  /// and does not start on an inactive node. Switching the component off does not affect it.
  TaskHandle StartTask(Task task);
  /// The same, but the task and its wait stand still while the node is inactive and resume with it.
  TaskHandle StartPausingTask(Task task);
  void StopTasks();

  /// Calls `call` after `seconds` of game time, on the next frame at the earliest, even if the node is inactive
  /// by then. The name serves to cancel it; several pending calls may share one.
  void CallLater(std::string_view name, double seconds, std::function<void()> call);
  void CallRepeatedly(std::string_view name, double firstSeconds, double periodSeconds, std::function<void()> call);
  void CancelCalls(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

  // Life cycle. When several components wake together, all are created before any is enabled, parents first.

  /// Once the fields of the whole template are read, active or not, and also when content is only being checked.
  /// The place to validate them; nothing outside the template may be touched yet.
  virtual void OnLoaded() {}
  /// Once, inside the call that first makes the node active in the scene, even if the component is switched off.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  /// Every 0.02 s of game time, before the physics moves.
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  /// After every `OnFrame`, the tasks and the animation.
  virtual void OnAfterFrame() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}

  // Contacts reach the components on the collider's node and on the node of the body that it belongs to.

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  /// A particle of the emitter on this node touched a collider on `other`.
  virtual void OnParticleCollision(Node& /*other*/) {}

  // For components that mirror their node elsewhere, such as colliders. They must only take note.

  /// The node's place in the world changed. Not called again until that place has been read.
  virtual void OnMoved() {}
  /// The node's layer or parent changed, or the number, order or active flags of its children.
  virtual void OnHierarchyChanged() {}

 private:
  friend class Node;
  friend class Scheduler;
  friend class World;

  void CreateOnce();
  void UpdateRunning();
  void EndTasksOfActiveNode();
  void RetireOnce();
  void RunCallback(void (Component::*callback)());

  Node* node = nullptr;
  const ComponentType* type = nullptr;
  std::vector<std::weak_ptr<detail::TaskState>> tasks;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool hadFirstFrame = false;
  bool listed = false;
  bool retired = false;
};

/// What the engine knows of a component class.
struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*make)() = nullptr;
  /// The whole object, as its description expects it.
  void* (*address)(Component&) = nullptr;
  const Description& (*describe)() = nullptr;
  // Only components that override a recurring callback are visited for it.
  bool hasPhysicsStep = false;
  bool hasFrame = false;
  bool hasAfterFrame = false;
  bool hasTriggerStay = false;
};

namespace detail {
template <class Method>
concept NotOverridden =
    std::same_as<Method, void (Component::*)()> || std::same_as<Method, void (Component::*)(Collider&)>;
}

template <class T>
ComponentType& ComponentTypeOf() {
  static ComponentType type{.name = {},
                            .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                            .address = [](Component& component) -> void* { return static_cast<T*>(&component); },
                            .describe = &DescriptionOf<T>,
                            .hasPhysicsStep = !requires {requires detail::NotOverridden<decltype(&T::OnPhysicsStep)>;
}
, .hasFrame = !requires { requires detail::NotOverridden<decltype(&T::OnFrame)>; }
, .hasAfterFrame = !requires { requires detail::NotOverridden<decltype(&T::OnAfterFrame)>; }
, .hasTriggerStay = !requires { requires detail::NotOverridden<decltype(&T::OnTriggerStay)>; }
,
};  // namespace engine
return type;
}

void RegisterComponentType(std::string_view name, ComponentType& type);
const ComponentType* FindComponentType(std::string_view name);

/// Lets content use `T` under `name`.
template <class T>
void RegisterComponent(std::string_view name) {
  RegisterComponentType(name, ComponentTypeOf<T>());
}

}  // namespace engine
