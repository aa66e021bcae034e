/*
 * Gives the game one place to ask for adverts and binds each request to a pair of handlers. A
 * video's answer can come through the gateway, which receives copies of the callbacks, or through
 * `OnHostMessage`, which uses the members.
 */
#include "adbridge/video/native_bridge.h"

#include "engine/core/log.h"

namespace game {

using engine::Callback;

void NativeBridge::OnCreate() {
  if (!Instance) Instance = this;
  nativeBridge = std::make_unique<native::BridgeAndroid>();
  UMAppId = nativeBridge->getUMKey();
  UMChannel = nativeBridge->getUMChannel();
  packageName = nativeBridge->getPackageName();
}

// Both callbacks share one `Request`, so their copies see the same state. Success discards the
// failure handler, but failure keeps the success handler: `onAdFailed` followed by
// `onVideoPlayComplete` runs `fail`, then `succeed`. Each handler is taken out before it runs, so
// a repeated answer cannot run it again.
void NativeBridge::BeginRequest(Callback<> succeed, Callback<> fail) {
  struct Request {
    Callback<> succeed, fail;
  };
  const auto request = std::make_shared<Request>(Request{std::move(succeed), std::move(fail)});
  succeedCallBack = Callback<>::Unowned([request] {
    request->fail = nullptr;
    std::exchange(request->succeed, nullptr)();
  });
  failCallBack = Callback<>::Unowned([request] { std::exchange(request->fail, nullptr)(); });
}

void NativeBridge::ShowVideoAd(Callback<> succeed, Callback<> fail) {
  BeginRequest(std::move(succeed), std::move(fail));
  nativeBridge->showVideoAd(succeedCallBack, failCallBack);
}

void NativeBridge::ShowInsertAd(Callback<> succeed, Callback<> fail) {
  BeginRequest(std::move(succeed), std::move(fail));
  // The bridge gets no handlers here, so only `OnHostMessage` can run them.
  nativeBridge->showInsertAd();
}

void NativeBridge::ShowBannerAd(Callback<> succeed, Callback<> fail) {
  BeginRequest(std::move(succeed), std::move(fail));
  nativeBridge->showBannerAd();
}

void NativeBridge::OnHostMessage(std::string_view method, const std::optional<std::string>& text) {
  if (method == "onAdFailed") {
    failCallBack();
  } else if (method == "onVideoPlayComplete") {
    succeedCallBack();
    engine::Log("{}", text.value_or(""));
  } else if (method == "onAdShow" || method == "onAdReady" || method == "onAdClick" || method == "onAdClose") {
    engine::Log("{}", text.value_or(""));
  }
}

}  // namespace game
