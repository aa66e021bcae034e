/*
 * Declares the scheduler and the state it keeps between frames. Tasks and tweens are shared
 * objects, so they stay put when the lists grow, while delayed calls are plain values that move.
 * The clock is only read here and must outlive the scheduler.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace engine {

struct Time;

namespace detail {

struct TaskState {
  Task task;
  Handle<Component> owner;
  bool pausing = false;
  bool ended = false;
  // With these defaults, a task stored while its node was inactive can begin in `RunDue` once the
  // node is active.
  Wait::Kind waitKind = Wait::Kind::GameTime;
  // On the real or the game clock, as `waitKind` says.
  double wakeAt = 0;
  std::int64_t waitingSince = 0;
};

struct TweenState {
  // Must not be null, as `IsOver` reads through it. `StopTweens` also uses it to recognise the
  // owner.
  std::shared_ptr<const bool> ownerAlive;
  std::function<void(float)> apply;
  Callback<> done;
  // The length of one pass, whereas `elapsed` runs on over all passes.
  float seconds = 0;
  float elapsed = 0;
  Ease ease = Ease::Out;
  int loops = 1;
  TweenLoop loopKind = TweenLoop::Restart;
  bool paused = false;
  bool ended = false;

  bool IsOver() const { return ended || !*ownerAlive; }
};

}  // namespace detail

/// Keeps the timed tasks, delayed calls and tweens, and runs those that are due in the order they were started.
class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time(time) {}

  TaskHandle Start(Component& owner, Task task, bool pausing);

  /// A `period` of 0 calls once.
  void AddCall(Component& owner, std::string_view name, double seconds, double period, std::function<void()> call);
  /// Without a name, all the owner's.
  void CancelCalls(const Component& owner, std::optional<std::string_view> name);
  bool IsCallPending(const Component& owner, std::string_view name) const;

  void AddTween(std::shared_ptr<detail::TweenState> tween) { tweens.push_back(std::move(tween)); }
  void StopTweens(const Object& owner);

  void RunDue();
  void RunEndOfFrame();

 private:
  struct DelayedCall {
    // Empty once the call is cancelled or a single call has been made; `RunCalls` then erases the
    // entry.
    Handle<Component> owner;
    std::string name;
    double dueAt = 0;
    double period = 0;
    std::int64_t madeInFrame = 0;
    std::function<void()> call;
  };

  // Not a pure question: it postpones the deadline of a paused task.
  bool IsDue(detail::TaskState& task) const;
  void Resume(detail::TaskState& task);
  void RunCalls();
  void Advance(detail::TweenState& tween) const;

  const Time& time;
  std::vector<std::shared_ptr<detail::TaskState>> tasks;
  std::vector<DelayedCall> calls;
  std::vector<std::shared_ptr<detail::TweenState>> tweens;
};

}  // namespace engine
