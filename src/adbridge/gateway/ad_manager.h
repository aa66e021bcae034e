#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/host_link.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace game {

/// Hears the outcome of a video that was asked for with an index instead of two handlers.
class ADCallback {
 public:
  virtual ~ADCallback() = default;
  virtual void onVideoComplete(int i) = 0;
  virtual void onVideoFailed(int i) = 0;
  virtual void onVideoClose(int i) = 0;
  virtual void onVideoShow(int i) = 0;
};

/// The one gateway to the Java side: adverts, analytics and store services. It also owns the advertising
/// strategy and the logo splash. Without a Java side the strategy is 0: no advert shows and videos pay at once.
/// A call that fails is logged and never disturbs its caller.
class ADManager : public engine::Component, public engine::HostMessageReceiver {
 public:
  /// The market of the build.
  enum class gnhw { EN, CN, APP };
  /// Takes the material of a self-rendered advert, or nothing when there is none.
  using NativeImageReceiver = engine::Callback<const std::optional<std::string>&>;

  // Values of `ggtype`.
  static constexpr int kAdvertsOff = 0;
  static constexpr int kAskBeforeVideos = 1;
  static constexpr int kEagerAdverts = 3;

  // Values of `bannertimejg`.
  static constexpr float kNormalPeriod = 50;
  static constexpr float kBannerHiddenPeriod = 30;

  /// Seconds between a panel's opening and its interstitial, unless the panel has a delay of its own.
  static constexpr float kPanelInsertDelay = 0.8F;

  static void Describe(engine::Fields<ADManager>& fields);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnHostMessage(std::string_view method, const std::optional<std::string>& text) override;

  /// Reports one of `PointEvent`'s names.
  void onEvent(std::string_view str);

  // Interstitials keep `insertTimeLimit` seconds apart; a request within that time is dropped.

  /// The Mi build does not keep the interval here. Whether the request reached the Java side.
  bool showInsert();
  void showInsertId(std::string id);
  void showInsertCloseSize(int size);
  /// Does nothing in the OPPO and Mi builds.
  void DelayShowInsert(float time);
  void DelayShowInsertID(std::string id, float time);
  void OPPODelayShowInsert(float time);
  /// The OPPO build, and the Mi build under `kAskBeforeVideos`, ask the player before a rewarded video.
  bool AsksBeforeVideos() const { return isOPPO || (isMi && ggtype == kAskBeforeVideos); }
  /// What most panels do as they open: in the OPPO build, the interstitial of `commonInsertId` after 0.8 s.
  void DelayShowCommonInsertOnOppo();
  /// What most panels do as they close: `autoInsert` on and `bannertimejg` back to normal.
  void RestoreAutoInsert();
  void InsertTimer();
  /// The Mi build with the strategy that shows the most adverts.
  bool IsEagerMi() const { return isMi && ggtype == kEagerAdverts; }

  // Native adverts and the banner

  void showNative(int type);
  void showNative(int x, int y, int size);
  void hideNative();
  void hideNativeAd();
  void hideBanner(bool isShowInsert);
  /// Waits for as long as a panel keeps the banner hidden.
  void showNativeBanner();
  void showBanner() {}
  void DelayShowNativeBanner();
  void DelayShowGamePanelNative();
  void ShowGamePanelNative();
  void showNativeImage(NativeImageReceiver rcb);
  void showNativeImageId(NativeImageReceiver rcb, std::string id);
  void nativeImageBtnClicked();

  // Videos. A request replaces the pending one, and each of its handlers runs at most once.

  void showVideo(engine::Callback<> action1, engine::Callback<> failure = {});
  void showVideo(std::shared_ptr<ADCallback> adc, int index);
  void showFullScreenVideo();

  // Store services

  /// Without a Java side the game shows the toast itself.
  void androidToast(std::string str);
  /// The privacy policy.
  void yizc();
  /// The maker's other games.
  void more();
  /// The age-rating notice.
  void showslts(int age, std::optional<std::string> content);
  void exitGame();
  void enterVivoGameCenter(engine::Callback<> succcb);
  void reigstExitCb(engine::Callback<> ecb) { exitcb = std::move(ecb); }
  void setTimeOut(engine::Callback<> acb, float time);

  static inline engine::Handle<ADManager> _instance;

  // From the settings.
  std::string calssl;
  bool hasMore = false;
  bool isApplication = false;
  int startAdtime = 0;
  gnhw Locale_area = gnhw::CN;
  bool isOPPO = false;
  bool isMi = false;
  bool isDebug = false;
  std::string commonInsertId;
  /// The position of the interstitial that goes with a reward which is not a mission's.
  std::string rewardInsertId;

  /// The advertising strategy, 0 to 3, as the Java side gave it at the start.
  int ggtype = kAdvertsOff;
  /// A build for the domestic market.
  bool isGuoNei = false;

  /// Real seconds until the next interstitial may be asked for.
  float insertTimeCount = 0;
  int insertTimeLimit = 0;
  bool canShowInsert = true;
  /// The period of the automatic interstitial, and the real seconds counted towards it.
  float bannertimejg = kNormalPeriod;
  float bjgcount = 0;
  bool autoInsert = true;
  /// An automatic interstitial is on screen, and the count stands still.
  bool insertIsShow = false;

 private:
  void ReadSettings();
  void QueryStrategy();
  /// False when the call failed.
  bool Call(std::string_view method, const std::vector<engine::HostArgument>& arguments = {}) const;
  void CallIfAdvertsOn(std::string_view method, const std::vector<engine::HostArgument>& arguments = {}) const;
  bool PassInsertGate(bool ignoreInterval);
  void RequestNativeImage(NativeImageReceiver rcb, std::string_view method,
                          const std::vector<engine::HostArgument>& arguments);
  void RequestVideo();
  void ToastByMarket(const char* domestic, const char* foreign);
  /// Ends the splash.
  void logo();

  void onVideoComplete();
  void onVideoFailed();
  void onVideoClose();
  void onVideoShow();

  engine::Handle<engine::Node> logoimg;
  engine::Handle<engine::Node> banerobj;
  engine::Callback<> action;
  engine::Callback<> falsecb;
  std::shared_ptr<ADCallback> adcallback;
  int ADIndex = 0;
  engine::Callback<> evgcsuccb;
  NativeImageReceiver snircb;
  engine::Callback<> exitcb;
};

}  // namespace game
