/*
 * Starts the advert gateway, runs its clocks and carries messages between the game and the Java
 * side. `OnCreate` keeps one instance across scenes and loads the settings and the strategy;
 * `OnFirstFrame` then sets the interstitial interval and handles the splash. `OnFrame` advances
 * two separate counts, one down to the next permitted interstitial and one up to the automatic
 * one. Requests leave through `Call`, and answers come back by name in `OnHostMessage`, which runs
 * the handlers that earlier requests stored.
 */
#include "adbridge/gateway/ad_manager.h"

#include "adbridge/gateway/point_event.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"
#include "framework/ui/ui_manager.h"

namespace game {

using engine::Platform;

namespace {

constexpr int kInsertIntervalSeconds = 5;
constexpr float kSplashSeconds = 2.5F;

}  // namespace

void ADManager::Describe(engine::Fields<ADManager>& fields) {
  fields.Add("logoimg", &ADManager::logoimg).Add("banerobj", &ADManager::banerobj);
}

void ADManager::OnCreate() {
  // A second instance removes itself and returns before it can take over `_instance` or query the
  // strategy again.
  if (_instance) {
    GetNode().SetActive(false);
    GetNode().Destroy();
    return;
  }
  _instance = this;
  GetNode().KeepAcrossScenes();
  ReadSettings();
  QueryStrategy();
}

void ADManager::ReadSettings() {
  const Platform& platform = Platform::Current();
  calssl = platform.Setting<std::string>("calssl");
  hasMore = platform.Setting<bool>("hasMore");
  isApplication = platform.Setting<bool>("isApplication");
  startAdtime = platform.Setting<int>("startAdtime");
  Locale_area = platform.Setting<gnhw>("Locale_area");
  isOPPO = platform.Setting<bool>("isOPPO");
  isMi = platform.Setting<bool>("isMi");
  isDebug = platform.Setting<bool>("isDebug");
  commonInsertId = platform.Setting<std::string>("commonInsertId");
  rewardInsertId = platform.Setting<std::string>("rewardInsertId");
  // Every market but EN counts as domestic, APP included.
  isGuoNei = Locale_area != gnhw::EN;
}

void ADManager::QueryStrategy() {
  try {
    ggtype = Platform::Current().Host().QueryActivity("getGGtype");
  } catch (const engine::HostError& error) {
    // After a failed query `ggtype` keeps its earlier value, which at the start is `kAdvertsOff`.
    engine::LogError("getGGtype: {}", error.what());
  }
  engine::Log("==ggtype=={}", ggtype);
}

void ADManager::OnFirstFrame() {
  onEvent(PointEvent::enterGame);
  insertTimeLimit = kInsertIntervalSeconds;

  engine::Vec3 position = banerobj->Position();
  // Puts the banner at half its own height: one 120 units high gets y = 60, while x and z stay.
  position.y = banerobj->Require<engine::ui::Rect>().Size().y / 2;
  banerobj->SetPosition(position);

  if (isApplication) return;
  logoimg->SetActive(isGuoNei);
  if (isGuoNei) CallLater("logo", kSplashSeconds, [this] { logo(); });
}

void ADManager::logo() {
  logoimg->SetActive(false);
  if (IsEagerMi()) showInsert();
}

void ADManager::OnFrame() {
  const float elapsed = engine::World::Current().GetTime().realDelta;
  // May end slightly below zero, which the gate treats like zero: 0.01 s left minus a frame of
  // 0.02 s gives -0.01.
  if (insertTimeCount > 0) insertTimeCount -= elapsed;
  if (!insertIsShow) bjgcount += elapsed;
  // The period can change while the count runs: at 35 s, lowering it from 50 to 30 makes the
  // interstitial due on the next frame. A visible logo holds it back, but the count goes on.
  if (bjgcount < bannertimejg || !autoInsert || logoimg->IsActiveSelf()) return;

  // An interstitial that never reached the screen will not be closed either, and would stop the count for good.
  if (IsEagerMi() && showInsert()) insertIsShow = true;
  // Restarts the count even where no interstitial was asked for, so the other builds and
  // strategies simply begin a new period.
  bjgcount = 0;
}

// Names are compared exactly, odd spellings included, and an unmatched one is ignored.
void ADManager::OnHostMessage(std::string_view method, const std::optional<std::string>& text) {
  if (method == "onVideoComplete") {
    onVideoComplete();
  } else if (method == "onVideoFailed") {
    onVideoFailed();
  } else if (method == "onVideoClose") {
    onVideoClose();
  } else if (method == "onVideoShow") {
    onVideoShow();
  } else if (method == "HideInsert") {
    bjgcount = 0;
    insertIsShow = false;
  } else if (method == "onRetrurnBtnStr") {
    snircb(text);
  } else if (method == "enterVivoGameCenterSucccess") {
    evgcsuccb();
  } else if (method == "onExitGame") {
    exitcb();
  }
}

// True means only that the call raised no `HostError`, not that an advert appeared. A missing Java
// side gives false without a log entry.
bool ADManager::Call(std::string_view method, const std::vector<engine::HostArgument>& arguments) const {
  engine::HostLink& host = Platform::Current().Host();
  if (!host.IsPresent()) return false;
  try {
    host.CallStatic(calssl, method, arguments);
    return true;
  } catch (const engine::HostError& error) {
    engine::LogError("{}: {}", method, error.what());
    return false;
  }
}

void ADManager::onEvent(std::string_view str) {
  engine::Log("{}", str);
  Call("onEvent", {std::string(str)});
}

void ADManager::androidToast(std::string str) {
  if (Platform::Current().Host().IsPresent()) {
    Call("androidToast", {std::move(str)});
  } else if (UIManager::instance) {
    UIManager::instance->ShowToast(str, false);
  }
}

void ADManager::ToastByMarket(const char* domestic, const char* foreign) {
  androidToast(isGuoNei ? domestic : foreign);
}

void ADManager::yizc() {
  if (Platform::Current().Host().IsPresent()) {
    Call("yszc");
  } else {
    ToastByMarket("本版本不收集任何个人信息", "This build collects nothing about you");
  }
}

void ADManager::more() { Call("more"); }

void ADManager::showslts(int age, std::optional<std::string> content) {
  // Absent content is still passed, as a null, so the Java method gets two arguments either way.
  Call("slts", {age, content ? engine::HostArgument(std::move(*content)) : nullptr});
}

void ADManager::exitGame() {
  // The result is ignored: the exit call follows even when the gate drops the interstitial.
  if (!isOPPO) showInsert();
  Call("exitGame");
}

void ADManager::enterVivoGameCenter(engine::Callback<> succcb) {
  // Stored before the call, so that an answer arriving during it already finds the new handler.
  evgcsuccb = std::move(succcb);
  Call("enterVivoGameCenter");
}

void ADManager::setTimeOut(engine::Callback<> acb, float time) { CallLater("setTimeOut", time, std::move(acb)); }

}  // namespace game
