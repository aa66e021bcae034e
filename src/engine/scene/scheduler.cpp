/*
 * Runs coroutine tasks, delayed calls and tweens against the shared clock. `RunDue` goes through
 * them in that order; `RunEndOfFrame` resumes the tasks that wait for the frame's end. Stopping
 * something only sets a flag or clears an owner, and entries are erased after the loops, so
 * indices hold while callbacks run. Each loop fixes its count beforehand, so work added meanwhile
 * waits for a later pass.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must count as a second, however the sum was rounded.
constexpr double kTolerance = 1e-5;

bool IsOver(const detail::TaskState& task) { return task.ended || !task.owner; }

// Ask `IsOver` first: this goes through the owner, which may be gone.
bool IsPaused(const detail::TaskState& task) { return !task.owner->GetNode().IsActiveInScene(); }

}  // namespace

bool TaskHandle::IsRunning() const {
  const auto task = state.lock();
  return task && !IsOver(*task);
}

void TaskHandle::Stop() {
  if (const auto task = state.lock()) task->ended = true;
}

TaskHandle Scheduler::Start(Component& owner, Task task, bool pausing) {
  const bool active = owner.GetNode().IsActiveInScene();
  // The task is dropped without having run, and the caller gets an empty handle.
  if (!active && !pausing) return {};
  const auto state = std::make_shared<detail::TaskState>(detail::TaskState{std::move(task), &owner, pausing});
  tasks.push_back(state);
  std::erase_if(owner.tasks, [](const auto& earlier) { return earlier.expired(); });
  owner.tasks.push_back(state);
  // An active owner's task runs at once, up to its first wait.
  if (active) Resume(*state);
  return TaskHandle(state);
}

void Scheduler::Resume(detail::TaskState& task) {
  const auto coroutine = task.task.coroutine;
  RunGuarded([&] { coroutine.resume(); }, task.owner);
  // `done()` is also true after an exception has left the coroutine. The `|=` keeps a stop that
  // the task asked for itself.
  task.ended |= coroutine.done();
  const Wait wait = coroutine.promise().wait;
  task.waitKind = wait.kind;
  task.wakeAt = (wait.kind == Wait::Kind::RealTime ? time.real : time.now) + wait.seconds;
  task.waitingSince = time.frame;
}

bool Scheduler::IsDue(detail::TaskState& task) const {
  // The frame check keeps a wait of 0 seconds from ending in the frame it began.
  if (IsOver(task) || task.waitKind == Wait::Kind::EndOfFrame || task.waitingSince == time.frame) return false;
  const bool real = task.waitKind == Wait::Kind::RealTime;
  if (IsPaused(task)) {
    // The deadline moves along with the clock, so a task with 2 s left still has 2 s after any
    // time inactive. This counts on one call per task and frame.
    task.wakeAt += real ? time.realDelta : time.delta;
    return false;
  }
  return (real ? time.real : time.now) >= task.wakeAt - kTolerance;
}

void Scheduler::AddCall(Component& owner, std::string_view name, double seconds, double period,
                        std::function<void()> call) {
  calls.push_back({&owner, std::string(name), time.now + seconds, period, time.frame, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
  for (DelayedCall& call : calls) {
    // The entry stays in place, since `RunCalls` may be in the middle of the list.
    if (call.owner == &owner && (!name || call.name == *name)) call.owner = nullptr;
  }
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::RunCalls() {
  for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
    DelayedCall& due = calls[i];
    if (!due.owner || due.madeInFrame == time.frame || time.now < due.dueAt - kTolerance) continue;
    // The call may add calls, which moves this one.
    const auto call = due.call;
    const auto owner = due.owner;
    if (due.period > 0) {
      // Counted from the due time, so lateness does not add up: due at 1.0 with a period of 0.5
      // and run at 1.02, it is next due at 1.5.
      due.dueAt += due.period;
    } else {
      // Cleared before the call, which therefore no longer counts as pending while it runs.
      due.owner = nullptr;
    }
    RunGuarded(call, owner);
  }
  std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::StopTweens(const Object& owner) {
  const auto lifeline = owner.Lifeline();
  for (const auto& tween : tweens) tween->ended |= tween->ownerAlive == lifeline;
}

void Scheduler::Advance(detail::TweenState& tween) const {
  if (tween.IsOver() || tween.paused) return;
  tween.elapsed += time.delta;
  const bool forever = tween.loops == Tween::kForever;
  const auto loops = static_cast<float>(forever ? 1 : tween.loops);
  // A tween without duration ends at once, which also avoids the division by zero below.
  tween.ended = tween.seconds <= 0 || (!forever && tween.elapsed >= tween.seconds * loops - kTolerance);
  const float passes = tween.ended ? loops : tween.elapsed / tween.seconds;
  const float pass = tween.ended ? loops - 1 : std::floor(passes);
  // Odd passes run backwards. With 2 s a pass, 2.5 s elapsed is pass 1 at a quarter, so the ease
  // gets 0.75. At the end the last pass counts as complete: 1, or 0 if it was returning.
  const bool returning = tween.loopKind == TweenLoop::BackAndForth && std::fmod(pass, 2.0F) == 1;
  // Taken before `apply`, which may stop the tween; a tween stopped that way does not call `done`.
  const bool finished = tween.ended;
  tween.apply(ApplyEase(tween.ease, returning ? 1 - (passes - pass) : passes - pass));
  if (finished) tween.done();
}

void Scheduler::RunDue() {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (IsDue(*tasks[i])) Resume(*tasks[i]);
  }
  RunCalls();
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) RunGuarded([&] { Advance(*tweens[i]); });
  std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}

void Scheduler::RunEndOfFrame() {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    auto& task = *tasks[i];
    if (task.waitKind == Wait::Kind::EndOfFrame && !IsOver(task) && !IsPaused(task)) Resume(task);
  }
  std::erase_if(tasks, [](const auto& task) { return IsOver(*task); });
}

}  // namespace engine
