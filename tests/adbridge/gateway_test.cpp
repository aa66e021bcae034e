/*
 * Pins down which calls reach the Java side for each strategy and store, and what the host's
 * answers do to a waiting video. Each test starts an AdvertBuild, taps buttons, posts answers or
 * lets time pass, and compares the outcome or the recorded calls. Reading the calls also empties
 * the record, so a comparison covers just what has happened since the previous reading.
 */
#include "adbridge/advert_test.h"
#include "adbridge/gateway/sdk_platform_manager.h"
#include "adbridge/video/bridges.h"
#include "adbridge/video/native_bridge.h"

namespace game {
namespace {

constexpr const char* kPlain = "";
constexpr const char* kOppo = "isOPPO: true";
constexpr const char* kMi = "isMi: true";

TEST(Gateway, EachStrategyAndStoreMakesItsOwnCalls) {
  struct Case {
    std::vector<int> strategies;
    const char* store;
    /// During the first minute; then for two interstitials, the banner and native buttons, a video and the exit.
    const char* idle;
    const char* tapped;
  };
  // Strategy 0 expects no advert to be shown in any store: its video button leads straight to the
  // reward toast, where the other strategies expect showVideo.
  const Case cases[] = {
      {{0}, kPlain, "", "androidToast(成功获得奖励) exitGame"},
      {{0}, kOppo, "", "androidToast(成功获得奖励) exitGame"},
      {{0}, kMi, "", "hideSmallNative hideNative androidToast(成功获得奖励) exitGame"},
      {{1, 2, 3}, kPlain, "", "showInsert showNative(30,10,40) FullScreenVideo showVideo showInsert exitGame"},
      {{1, 2, 3}, kOppo, "", "showInsert showNative(30,10,40) FullScreenVideo showVideo exitGame"},
      {{1, 2},
       kMi,
       "",
       "showInsert showInsert hideSmallNative showNative(30,10,40) hideNative FullScreenVideo showVideo showInsert "
       "exitGame"},
      {{3},
       kMi,
       " showInsert showInsert",
       "showInsert showInsert showInsert hideSmallNative showNative(30,10,40) hideNative FullScreenVideo showVideo "
       "showInsert exitGame"},
  };
  for (const Case& row : cases) {
    for (const int strategy : row.strategies) {
      SCOPED_TRACE(fmt::format("strategy {}, {}", strategy, row.store));
      // A fresh build for every strategy and store, so that no interval or open advert carries
      // over from the row before.
      AdvertBuild build(strategy, row.store);
      build->Wait(60);
      // The three start-up calls are common to all rows. The idle text of a row is appended to
      // them, which is why a filled one begins with a space.
      EXPECT_EQ(build.Calls(), std::string("getLanguageType getGGtype onEvent(enterGame)") + row.idle);
      for (const char* button : {"showInsert", "showInsert", "showInsertSize", "hideBanner", "showNative", "hidNative",
                                 "showInsertVideo", "showVideo"}) {
        build->Tap(button);
      }
      build->Wait(5.1);
      build->Tap("exitgame");
      EXPECT_EQ(build.Calls(), row.tapped);
    }
  }
}

TEST(Gateway, TheAutomaticInterstitialWaitsUntilTheLastOneIsClosed) {
  AdvertBuild build(3, kMi);
  build.Settle()->Wait(200);
  // One call in 200 seconds, although 51 are enough for the next one once HideInsert has arrived:
  // the open interstitial holds the timer back, not the length of the wait.
  EXPECT_EQ(build.Calls(), "showInsert");
  build.Answer("HideInsert");
  build->Wait(51);
  EXPECT_EQ(build.Calls(), "showInsert");
}

TEST(Gateway, AnAutomaticInterstitialThatFailedIsAskedForAgain) {
  AdvertBuild build(3, kMi);
  build.Settle();
  // A call that failed never brings a HideInsert, so it must not count as an open interstitial, or
  // no other would follow.
  build->Host().failing = {"showInsert"};
  build->Wait(51);
  build->Host().failing.clear();
  // Drops whatever the failing period recorded, so that the last check sees the new attempt alone.
  build.Calls();
  build->Wait(51);
  EXPECT_EQ(build.Calls(), "showInsert");
}

TEST(Gateway, AVideoPaysAtMostOnceByEitherRoad) {
  using Answers = std::vector<std::pair<const char*, const char*>>;
  const Answers::value_type complete{"ADManager", "onVideoComplete"}, failed{"ADManager", "onVideoFailed"},
      closed{"ADManager", "onVideoClose"}, facadeComplete{"GameManager", "onVideoPlayComplete"},
      facadeFailed{"GameManager", "onAdFailed"};
  const std::pair<Answers, const char*> cases[] = {
      {{complete, complete, facadeComplete, failed, closed, facadeFailed}, "paid "},
      {{facadeComplete, facadeComplete, complete, failed}, "paid "},
      {{failed, closed, facadeFailed}, "failed "},
      {{closed, complete}, "failed paid "},
      {{{"ADManager", "showVideo"}, {"Canvas", "showVideo"}, {"Nobody", "onVideoComplete"}}, ""},
  };
  // One build serves all rows, so each request must also start unaffected by the answers to the
  // one before it. A completion pays even after a close has reported failure, which gives "failed
  // paid", but nothing is reported after a payment. The last row has known methods on the wrong
  // object, or the reverse, and they reach no callback.
  AdvertBuild build(2);
  build.Settle();
  for (const auto& [answers, expected] : cases) {
    std::string outcome;
    const auto& panel = engine::Node::Create("panel");
    NativeBridge::Instance->ShowVideoAd({&panel, [&] { outcome += "paid "; }}, {&panel, [&] { outcome += "failed "; }});
    for (const auto& [object, method] : answers) build.Answer(method, {}, object);
    EXPECT_EQ(outcome, expected);
  }
}

TEST(Gateway, LateAnswersAndFailingCallsDisturbNobody) {
  AdvertBuild build(2, "Locale_area: EN");
  build.Settle();
  std::string outcome;
  auto& gone = engine::Node::Create("panel");
  NativeBridge::Instance->ShowVideoAd({&gone, [&] { outcome += "paid"; }});
  gone.DestroyNow();
  build.Answer("onVideoComplete");
  // The reward callback belonged to the destroyed panel and is dropped, but the toast still
  // appears, in English because of the locale setting.
  EXPECT_EQ(build.Calls(), "showVideo androidToast(Reward for success)");

  build->Host().failing = {"showVideo", "onEvent"};
  build->Tap("onEvent");
  NativeBridge::Instance->ShowVideoAd({}, {NativeBridge::Instance.Get(), [&] { outcome += "failed"; }});
  // No frame passes after the request, so a failing call has to report at once. The outcome was
  // never reset, so this also proves that the destroyed panel added no "paid".
  EXPECT_EQ(outcome, "failed");
}

TEST(Bridges, EachDeviceReachesTheJavaSideOnlyWhereItCan) {
  const std::pair<std::shared_ptr<native::IBridge>, const char*> cases[] = {
      {std::make_shared<native::BridgeAndroid>(), "showInsert showVideo"},
      {std::make_shared<native::BridgePC>(), "showInsert showVideo"},
      {std::make_shared<native::BridgeIOS>(), ""}};
  AdvertBuild build(2);
  for (const auto& [bridge, expected] : cases) {
    // Settling again for each bridge puts the previous interstitial eight seconds back and empties
    // the record. Banner and level events are expected to add no call on any of the three.
    build.Settle();
    SDKPlatformManager::getInstance().SDKInit();
    bridge->showInsertAd();
    bridge->showBannerAd();
    bridge->showVideoAd({}, {});
    bridge->startLevel("1");
    bridge->finishLevel("1");
    bridge->failLevel("1");
    EXPECT_EQ(build.Calls(), expected) << bridge->getPackageName();
  }
}

}  // namespace
}  // namespace game
