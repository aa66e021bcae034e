/*
 * Implements the bridges for Android, iOS and PC behind one interface. Android and PC pass
 * interstitials and videos on to `ADManager::_instance`, so the gateway must have been created
 * before the first request. Level events take another road: Android sends them to a Java class,
 * and PC logs them.
 */
#include "adbridge/video/bridges.h"

#include "adbridge/gateway/ad_manager.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

namespace game::native {

using engine::Log;
using engine::Platform;

namespace {

void LogMissingActivity() { engine::LogError("In BridgeAndroid, activity is null..........."); }

// The panel is created under the node "Canvas", which the current scene therefore has to contain.
void OpenDebugPanel() { engine::Instantiate("UI/AdDebugPanel", &engine::RequireNode("Canvas")); }

}  // namespace

void BridgeAndroid::showInsertAd() { ADManager::_instance->showInsert(); }

void BridgeAndroid::showVideoAd(engine::Callback<> succeedCallBack, engine::Callback<> failCallBack) {
  ADManager::_instance->showVideo(std::move(succeedCallBack), std::move(failCallBack));
}

void BridgeAndroid::toastShow(const std::string& /*a_Str*/, bool /*a_IsLongTime*/) { LogMissingActivity(); }
void BridgeAndroid::exitGame() { LogMissingActivity(); }
void BridgeAndroid::ShowAdDebug() { OpenDebugPanel(); }

// The event's name doubles as the Java method's name: `finishLevel("3")` calls the static
// `finishLevel` of `umengGameClass` with "3" as its one argument. A `HostError` ends here in the
// log, so failed reporting does not interrupt the level.
void BridgeAndroid::ReportLevel(const char* method, const std::string& level) const {
  if (umengGameClass.empty()) return;
  try {
    Platform::Current().Host().CallStatic(umengGameClass, method, {level});
  } catch (const engine::HostError& error) {
    engine::LogError("{}: {}", method, error.what());
  }
}

std::string BridgeIOS::getUMKey() { return Platform::Current().Setting<std::string>("iosAnalyticsKey"); }
std::string BridgeIOS::getPackageName() { return Platform::Current().Setting<std::string>("iosPackageName"); }
void BridgeIOS::exitGame() { Log("接口-退出游戏！"); }

void BridgePC::showInsertAd() {
  ADManager::_instance->showInsert();
  Log("PC showInsertAd");
}

void BridgePC::showBannerAd() { Log("PC showBannerAd"); }

void BridgePC::showVideoAd(engine::Callback<> succeedCallBack, engine::Callback<> failCallBack) {
  ADManager::_instance->showVideo(std::move(succeedCallBack), std::move(failCallBack));
  // With adverts off, the success handler has already run by the time this is logged.
  Log("PC showVideo");
}

void BridgePC::toastShow(const std::string& a_Str, bool a_IsLongTime) { Log("{0},{1}", a_Str, a_IsLongTime); }
void BridgePC::exitGame() { Log("exitGame"); }
void BridgePC::startLevel(const std::string& a_Level) { Log("startLevel() {}", a_Level); }
void BridgePC::finishLevel(const std::string& a_Level) { Log("finishLevel() {}", a_Level); }
void BridgePC::failLevel(const std::string& a_Level) { Log("failLevel() {}", a_Level); }
void BridgePC::ShowAdDebug() { OpenDebugPanel(); }

}  // namespace game::native
