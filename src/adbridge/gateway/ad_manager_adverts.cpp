// Interstitials, native adverts and the banner.
#include "adbridge/gateway/ad_manager.h"
#include "engine/scene/scene.h"

namespace game {

namespace {

constexpr float kInsertPauseSeconds = 300;
constexpr float kHudAdvertDelay = 30;
constexpr float kBannerRetrySeconds = 10;
constexpr std::array kHudPlacements{7, 8};

}  // namespace

void ADManager::CallIfAdvertsOn(std::string_view method, const std::vector<engine::HostArgument>& arguments) const {
  if (ggtype != kAdvertsOff) Call(method, arguments);
}

// Decides whether an interstitial may be requested and, if so, starts the next wait. With a limit
// of 5 s, a request at 0 s passes, one at 3 s is refused with 2 s left, and one at 6 s passes. A
// refusal does not lengthen the wait, but a request that passes uses up the interval even if the
// Java call then fails.
bool ADManager::PassInsertGate(bool ignoreInterval) {
  if (ggtype == kAdvertsOff) {
    engine::Log("No interstitial: adverts are off");
    return false;
  }
  if (insertTimeCount > 0 && !ignoreInterval) {
    engine::Log("No interstitial for another {} s", insertTimeCount);
    return false;
  }
  insertTimeCount = static_cast<float>(insertTimeLimit);
  return true;
}

// The Mi build skips the wait here but still restarts it, so this call can hold back a following
// `showInsertId` or `showInsertCloseSize`, which respect the interval in every build.
bool ADManager::showInsert() { return PassInsertGate(isMi) && Call("showInsert"); }

void ADManager::showInsertId(std::string id) {
  if (PassInsertGate(false)) Call("showInsertId", {std::move(id)});
}

void ADManager::showInsertCloseSize(int size) {
  if (PassInsertGate(false)) Call("showInsertSzie", {size});
}

void ADManager::DelayShowInsert(float time) {
  if (!isOPPO && !isMi) OPPODelayShowInsert(time);
}

// Tests no build itself, despite its name. The gate is consulted when the delay ends, not when the
// request is made.
void ADManager::OPPODelayShowInsert(float time) {
  CallLater("showInsert", time, [this] { showInsert(); });
}

void ADManager::DelayShowInsertID(std::string id, float time) {
  CallLater("showInsertId", time, [this, id = std::move(id)] { showInsertId(id); });
}

void ADManager::DelayShowCommonInsertOnOppo() {
  if (isOPPO) DelayShowInsertID(commonInsertId, kPanelInsertDelay);
}

void ADManager::RestoreAutoInsert() {
  autoInsert = true;
  bannertimejg = kNormalPeriod;
}

void ADManager::InsertTimer() {
  // A call during a running pause changes nothing, so repeated calls cannot extend the 300
  // seconds.
  if (!std::exchange(canShowInsert, false)) return;
  CallLater("InsertTimer", kInsertPauseSeconds, [this] { canShowInsert = true; });
}

// Goes out as `showSmallNative`, the name that pairs with `hideNativeAd`; the overload with a
// position pairs with `hideNative`.
void ADManager::showNative(int type) { CallIfAdvertsOn("showSmallNative", {type}); }

void ADManager::showNative(int x, int y, int size) { CallIfAdvertsOn("showNative", {x, y, size}); }

void ADManager::hideNative() {
  if (isMi) Call("hideNative");
}

void ADManager::hideNativeAd() { Call("hideSmallNative"); }

void ADManager::hideBanner(bool isShowInsert) {
  if (!isMi) return;
  if (isShowInsert && IsEagerMi()) showInsert();
  // The shorter period is also the sign by which `showNativeBanner` and `ShowGamePanelNative` know
  // that they must wait; `RestoreAutoInsert` clears it.
  bannertimejg = kBannerHiddenPeriod;
  hideNativeAd();
}

void ADManager::showNativeBanner() {
  if (bannertimejg != kBannerHiddenPeriod) return CallIfAdvertsOn("showNativeBanner");
  // Drops waiting calls of this name first, including one from `DelayShowNativeBanner`, so several
  // requests leave a single retry.
  CancelCalls("showNativeBanner");
  CallLater("showNativeBanner", kBannerRetrySeconds, [this] { showNativeBanner(); });
}

void ADManager::DelayShowNativeBanner() {
  // Under strategy 0 the call is still scheduled, but `CallIfAdvertsOn` drops it when it runs.
  if (ggtype != kAskBeforeVideos) CallLater("showNativeBanner", kHudAdvertDelay, [this] { showNativeBanner(); });
}

void ADManager::DelayShowGamePanelNative() {
  CallLater("ShowGamePanelNative", kHudAdvertDelay, [this] { ShowGamePanelNative(); });
}

void ADManager::ShowGamePanelNative() {
  if (bannertimejg == kBannerHiddenPeriod) {
    CallLater("ShowGamePanelNative", kBannerRetrySeconds, [this] { ShowGamePanelNative(); });
    return;
  }
  for (const int placement : kHudPlacements) showNative(placement);
}

void ADManager::showNativeImage(NativeImageReceiver rcb) {
  RequestNativeImage(std::move(rcb), "showNativeImage_self", {});
}

void ADManager::showNativeImageId(NativeImageReceiver rcb, std::string id) {
  RequestNativeImage(std::move(rcb), "showNativeImage_selfId", {std::move(id)});
}

void ADManager::RequestNativeImage(NativeImageReceiver rcb, std::string_view method,
                                   const std::vector<engine::HostArgument>& arguments) {
  // A new receiver replaces one still waiting. With adverts off it gets its empty answer before
  // this returns; otherwise the answer comes through `OnHostMessage`.
  snircb = std::move(rcb);
  if (ggtype == kAdvertsOff) {
    snircb(std::nullopt);
  } else {
    Call(method, arguments);
  }
}

void ADManager::nativeImageBtnClicked() { Call("nativeImageBtnClicked_self"); }

}  // namespace game
