// Rewarded videos. Answers can come late or twice, so a handler is taken out before it runs.
#include "adbridge/gateway/ad_manager.h"
#include "engine/scene/scene.h"

namespace game {

void ADManager::showVideo(engine::Callback<> action1, engine::Callback<> failure) {
  action = std::move(action1);
  falsecb = std::move(failure);
  adcallback = nullptr;
  RequestVideo();
}

void ADManager::showVideo(std::shared_ptr<ADCallback> adc, int index) {
  action = nullptr;
  falsecb = nullptr;
  adcallback = std::move(adc);
  ADIndex = index;
  RequestVideo();
}

void ADManager::showFullScreenVideo() { CallIfAdvertsOn("FullScreenVideo"); }

void ADManager::RequestVideo() {
  if (ggtype == kAdvertsOff) {
    onVideoComplete();
  } else if (!Call("showVideo")) {
    onVideoFailed();
  }
}

void ADManager::onVideoComplete() {
  if (!engine::FindNode("ADManager")) {
    engine::LogError("A video ended, but there is no \"ADManager\"");
    return;
  }
  falsecb = nullptr;
  const auto target = std::exchange(adcallback, nullptr);
  std::exchange(action, nullptr)();
  if (target) target->onVideoComplete(ADIndex);
  ToastByMarket("成功获得奖励", "Reward for success");
}

// A failure keeps the success handler: some networks report the close before the completion.
void ADManager::onVideoFailed() {
  if (const auto target = adcallback) target->onVideoFailed(ADIndex);
  std::exchange(falsecb, nullptr)();
  ToastByMarket("暂时无广告", "No advertising for the time being");
}

void ADManager::onVideoClose() {
  if (const auto target = adcallback) target->onVideoClose(ADIndex);
  std::exchange(falsecb, nullptr)();
  ToastByMarket("未观看完整视频无法获得奖励", "No reward for not watching full video");
}

void ADManager::onVideoShow() {
  if (const auto target = adcallback) target->onVideoShow(ADIndex);
  ToastByMarket("观看完整视频可获得奖励", "Watch the full video for a reward");
}

}  // namespace game
