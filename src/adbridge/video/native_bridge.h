#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adbridge/video/adver_listener.h"
#include "adbridge/video/bridges.h"
#include "engine/platform/host_link.h"
#include "engine/scene/component.h"

namespace game {

/// Where every reward button asks for its video. It sits on "GameManager", so the Java side can answer
/// here as well as at the gateway; by either road a video pays at most once.
class NativeBridge : public engine::Component, public engine::HostMessageReceiver {
 public:
  void OnCreate() override;
  void OnHostMessage(std::string_view method, const std::optional<std::string>& text) override;

  /// With adverts off, `succeed` runs before this returns.
  void ShowVideoAd(engine::Callback<> succeed, engine::Callback<> fail = {});
  void ShowInsertAd(engine::Callback<> succeed, engine::Callback<> fail);
  void ShowBannerAd(engine::Callback<> succeed, engine::Callback<> fail);
  void ToastShow(const std::string& a_Str, bool a_IsLongTime) { nativeBridge->toastShow(a_Str, a_IsLongTime); }
  void ExitGame() { nativeBridge->exitGame(); }
  void startLevel(const std::string& a_Level) { nativeBridge->startLevel(a_Level); }
  void finishLevel(const std::string& a_Level) { nativeBridge->finishLevel(a_Level); }
  void failLevel(const std::string& a_Level) { nativeBridge->failLevel(a_Level); }
  void AddListener(std::shared_ptr<IAdverListener> a_Listener) { listeners.push_back(std::move(a_Listener)); }
  void RemoveListener(const std::shared_ptr<IAdverListener>& a_Listener) { std::erase(listeners, a_Listener); }

  static inline engine::Handle<NativeBridge> Instance;

  const int adverStrategy = 3;
  const std::string gameVersion = "0.0.0";
  std::string UMAppId;
  std::string UMChannel;
  std::string packageName;

 private:
  /// Binds both callbacks to a new request.
  void BeginRequest(engine::Callback<> succeed, engine::Callback<> fail);

  engine::Callback<> succeedCallBack;
  engine::Callback<> failCallBack;
  std::vector<std::shared_ptr<IAdverListener>> listeners;
  std::unique_ptr<native::IBridge> nativeBridge;
};

}  // namespace game
