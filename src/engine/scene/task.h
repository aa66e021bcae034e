#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct TaskState;
}

/// What a task waits for. Every wait lasts at least until the next frame, except that for the frame's end.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };

  Kind kind = Kind::GameTime;
  double seconds = 0;
};

inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::RealTime, 0}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

/// A timed task: a coroutine that a component starts with `StartTask` and that pauses at `co_await Seconds(1)`.
/// Take parameters by value, and write it as a member function: a lambda's captures do not survive a wait.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }

    Wait wait;
  };

  Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (coroutine) coroutine.destroy();
  }

 private:
  friend class Scheduler;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

/// Refers to a started task. Dropping the handle lets the task run on.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<detail::TaskState> state) : state(std::move(state)) {}

  bool IsRunning() const;
  /// Ends the task, if there is one. A task that stops itself ends at its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::TaskState> state;
};

}  // namespace engine
