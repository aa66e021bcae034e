/*
 * Takes a component through its life and hands its tasks and timed calls to the current world's
 * scheduler, with the component as their owner. Its node calls CreateOnce, then UpdateRunning when
 * activity may have changed, and RetireOnce at the end. The flags created, running and retired
 * turn repeated calls into no-ops.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::map<std::string, ComponentType*, std::less<>>& RegisteredTypes() {
  static std::map<std::string, ComponentType*, std::less<>> types;
  return types;
}

Scheduler& GetScheduler() { return World::Current().GetScheduler(); }

}  // namespace

void RegisterComponentType(std::string_view name, ComponentType& type) {
  // emplace keeps an entry that is already there, so registering the same type twice passes, and
  // only a second type under a taken name throws.
  if (RegisteredTypes().emplace(name, &type).first->second != &type) {
    throw std::logic_error(fmt::format("two components are called \"{}\"", name));
  }
  type.name = name;
}

const ComponentType* FindComponentType(std::string_view name) {
  const auto found = RegisteredTypes().find(name);
  return found == RegisteredTypes().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool on) {
  enabled = on;
  UpdateRunning();
}

void Component::Destroy() { World::Current().doomedComponents.emplace_back(this); }

bool Component::CallMethod(std::string_view name, const Value& argument) {
  const auto* method = type->describe().FindMethod(name);
  if (method) method->call(type->address(*this), argument);
  return method != nullptr;
}

bool Component::HasMethod(std::string_view name) const { return type->describe().FindMethod(name) != nullptr; }

TaskHandle Component::StartTask(Task task) { return GetScheduler().Start(*this, std::move(task), false); }

TaskHandle Component::StartPausingTask(Task task) { return GetScheduler().Start(*this, std::move(task), true); }

void Component::StopTasks() {
  for (const auto& task : tasks) TaskHandle(task).Stop();
}

void Component::EndTasksOfActiveNode() {
  for (const auto& weak : tasks) {
    // Pausing tasks are left alone; the others are only flagged as ended, and a task that no
    // longer exists is skipped.
    if (const auto task = weak.lock()) task->ended |= !task->pausing;
  }
}

void Component::CallLater(std::string_view name, double seconds, std::function<void()> call) {
  GetScheduler().AddCall(*this, name, seconds, 0, std::move(call));
}

void Component::CallRepeatedly(std::string_view name, double firstSeconds, double periodSeconds,
                               std::function<void()> call) {
  GetScheduler().AddCall(*this, name, firstSeconds, periodSeconds, std::move(call));
}

void Component::CancelCalls(std::string_view name) { GetScheduler().CancelCalls(*this, name); }

void Component::CancelAllCalls() { GetScheduler().CancelCalls(*this, std::nullopt); }

bool Component::IsCallPending(std::string_view name) const { return GetScheduler().IsCallPending(*this, name); }

void Component::RunCallback(void (Component::*callback)()) {
  RunGuarded([&] { (this->*callback)(); }, this);
}

void Component::CreateOnce() {
  if (created || retired || !node->IsActiveInScene()) return;
  // Set before the callback, so an OnCreate that switches its node off and on does not run a
  // second time.
  created = true;
  RunCallback(&Component::OnCreate);
}

void Component::UpdateRunning() {
  const bool shouldRun = created && enabled && !retired && node->IsActiveInScene();
  if (running == shouldRun) return;
  // Changed before the callback: an OnEnable that calls SetEnabled(false) gets back here, finds
  // running true against shouldRun false, and runs OnDisable nested inside it.
  running = shouldRun;
  if (running) {
    World& world = World::Current();
    if (!hadFirstFrame) world.awaitingFirstFrame.emplace_back(this);
    // Stopping does not clear listed, so switching the component off and on does not enter it in
    // recurring twice.
    if (!listed && (type->hasPhysicsStep || type->hasFrame || type->hasAfterFrame)) {
      listed = true;
      world.recurring.emplace_back(this);
    }
  }
  RunCallback(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RetireOnce() {
  if (retired) return;
  // Comes first because it makes shouldRun false: OnDisable then runs before OnDestroy, and
  // CreateOnce can no longer act.
  retired = true;
  UpdateRunning();
  if (created) RunCallback(&Component::OnDestroy);
}

}  // namespace engine
