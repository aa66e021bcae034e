#pragma once

#include "engine/scene/component.h"

namespace game {

/// Delays that outlive the panel or scene that asked for them. A callback whose owner is gone by then is skipped.
class TimeManager : public engine::Component {
 public:
  static inline engine::Handle<TimeManager> instance;

  void OnCreate() override;

  /// Calls back after `time` seconds of game time, on the next frame at the earliest.
  engine::TaskHandle StartTimer(float time, engine::Callback<> callBack);
  /// The same wait as a task that is not started yet.
  static engine::Task Coroutine(float time, engine::Callback<> callback);
  static void StopTimer(engine::TaskHandle& timer) { timer.Stop(); }
};

}  // namespace game
