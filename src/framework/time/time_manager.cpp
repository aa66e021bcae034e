/*
 * Starts a coroutine that waits and then calls back; a new component becomes the shared instance
 * only while there is none.
 */
#include "framework/time/time_manager.h"

namespace game {

void TimeManager::OnCreate() {
  if (!instance) instance = this;
}

engine::TaskHandle TimeManager::StartTimer(float time, engine::Callback<> callBack) {
  return StartTask(Coroutine(time, std::move(callBack)));
}

engine::Task TimeManager::Coroutine(float time, engine::Callback<> callback) {
  co_await engine::Seconds(time);
  callback();
}

}  // namespace game
