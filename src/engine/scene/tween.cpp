/*
 * Starts tweens and gives their callers a handle for changing them. The constructor fills a shared
 * state and hands it to the current world's scheduler, while the handle keeps only a weak pointer,
 * so the setters and controls lock it first and do nothing once the state is gone. The helpers for
 * nodes go through `TweenValue`, which maps progress onto a start and an end value.
 */
#include "engine/scene/tween.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

float ApplyEase(Ease ease, float t) {
  constexpr float kOvershoot = 1.7F;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - rest * rest;
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::OutBack:
      // Passes the target and comes back: at t = 0.5 this is 1 - 0.25 * (0.5 - 0.85) = 1.0875, and
      // at t = 1 exactly 1.
      return 1 - rest * rest * (rest - kOvershoot * t);
    case Ease::Linear:
      break;
  }
  return t;
}

Tween::Tween(const Object& owner, float seconds, std::function<void(float)> apply) {
  const auto tween = std::make_shared<detail::TweenState>();
  tween->ownerAlive = owner.Lifeline();
  tween->apply = std::move(apply);
  tween->seconds = seconds;
  World::Current().GetScheduler().AddTween(tween);
  state = tween;
}

Tween& Tween::SetEase(Ease ease) {
  if (const auto tween = state.lock()) tween->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, TweenLoop kind) {
  if (const auto tween = state.lock()) {
    tween->loops = count;
    tween->loopKind = kind;
  }
  return *this;
}

Tween& Tween::Then(Callback<> done) {
  if (const auto tween = state.lock()) tween->done = std::move(done);
  return *this;
}

void Tween::Pause() {
  if (const auto tween = state.lock()) tween->paused = true;
}

void Tween::Resume() {
  if (const auto tween = state.lock()) tween->paused = false;
}

void Tween::Stop() {
  if (const auto tween = state.lock()) tween->ended = true;
}

bool Tween::IsRunning() const {
  const auto tween = state.lock();
  return tween && !tween->IsOver() && !tween->paused;
}

Tween TweenScale(Node& node, Vec3 scale, float seconds) {
  // The start is read at the call, not when the tween first advances. The node is also the owner,
  // so the tween holds the lifeline of the object that the setter refers to.
  return TweenValue(node, node.LocalScale(), scale, seconds, [&node](Vec3 now) { node.SetLocalScale(now); });
}

Tween TweenPosition(Node& node, Vec3 position, float seconds) {
  return TweenValue(node, node.Position(), position, seconds, [&node](Vec3 now) { node.SetPosition(now); });
}

Tween TweenLocalPosition(Node& node, Vec3 position, float seconds) {
  return TweenValue(node, node.LocalPosition(), position, seconds, [&node](Vec3 now) { node.SetLocalPosition(now); });
}

void StopTweens(const Object& owner) { World::Current().GetScheduler().StopTweens(owner); }

}  // namespace engine
