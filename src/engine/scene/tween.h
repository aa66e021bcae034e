#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/callback.h"

namespace engine {

class Node;
namespace detail {
struct TweenState;
}

enum class Ease { Linear, In, Out, InOut, OutBack };
enum class TweenLoop { Restart, BackAndForth };

float ApplyEase(Ease ease, float t);

/// A value on its way to a target, advanced once a frame by game time. It runs on while its owner
/// is inactive and ends with it. Dropping this handle lets it run on; on an ended tween every call does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  /// Calls `apply` with the eased progress, 0 to 1. The ease is `Ease::Out` unless changed.
  Tween(const Object& owner, float seconds, std::function<void(float)> apply);

  Tween& SetEase(Ease ease);
  Tween& SetLoops(int count, TweenLoop kind = TweenLoop::Restart);
  /// Runs when the tween reaches its end, not when it is stopped.
  Tween& Then(Callback<> done);

  void Pause();
  void Resume();
  void Stop();
  bool IsRunning() const;

 private:
  std::weak_ptr<detail::TweenState> state;
};

/// Tweens a number, vector or colour through `set`.
template <class T, class Set>
Tween TweenValue(const Object& owner, T from, T to, float seconds, Set set) {
  return Tween(owner, seconds, [=](float t) { set(t == 1 ? to : from + (to - from) * t); });
}

Tween TweenScale(Node& node, Vec3 scale, float seconds);
Tween TweenPosition(Node& node, Vec3 position, float seconds);
Tween TweenLocalPosition(Node& node, Vec3 position, float seconds);

/// Stops every tween of `owner` where it is.
void StopTweens(const Object& owner);

}  // namespace engine
