/*
 * Checks the advert widgets: the native advert with its downloaded pictures, the buttons that show
 * in certain builds only, the shared interstitial count, the daily game-centre offer and the debug
 * panel. The answer parser is called directly, and the picture test assembles its own runtime
 * because it needs real network traffic to a loopback server. The other tests use AdvertBuild and
 * look at active nodes, texts, callbacks or recorded calls.
 */
#include "adbridge/advert_test.h"
#include "adbridge/video/native_bridge.h"
#include "adbridge/widgets/channel_buttons.h"
#include "adbridge/widgets/native_selfad.h"
#include "app/components.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using engine::LoopbackServer;
using engine::Node;
using testing::ElementsAre;
using testing::Pair;

TEST(NativeAdvert, AnswersAreReadLeniently) {
  // "stray" has no comma and ",x" has no key, so both are dropped. The second img replaces the
  // first, and logo loses its third field and then the ending ".short.webp", which leaves "b". In
  // "d.short.webp.png" that text is not at the end and stays. An empty value, as for icon, is
  // kept.
  EXPECT_THAT(ParseAdvertAnswer("img,a;stray;,x;logo,b.short.webp,c;img,d.short.webp.png;icon,;"),
              ElementsAre(Pair("icon", ""), Pair("img", "d.short.webp.png"), Pair("logo", "b")));
}

TEST(NativeAdvert, RunsOnlyOnOppoAndUsesAPositionOnce) {
  // Each pair meets one of the two conditions, the store or a strategy other than 0, and neither
  // is enough alone.
  for (const auto& [strategy, store] : {std::pair(0, "isOPPO: true"), std::pair(2, "")}) {
    AdvertBuild build(strategy, store);
    build.Settle()->Tap("showNativeImg");
    EXPECT_FALSE(build->IsActive("nativeImg"));
  }
  AdvertBuild build(2, "isOPPO: true");
  build.Settle()->Tap("showNativeImg");
  auto& widget = build->Find("nativeImg")->Require<Native_Selfad>();
  // Set before the wait, so that the first request carries this id. The flush then has to ask with
  // a different one, as the expected calls show.
  widget.adIdString = "111111";
  build->Wait(0.1);
  widget.flushAd();
  build.Answer("onRetrurnBtnStr");
  EXPECT_FALSE(build->IsActive("nativeImg/bg"));
  // Empty addresses still make an advert, unlike the answer without text above: its button reports
  // the click to the Java side and closes the background.
  build.Answer("onRetrurnBtnStr", "logo,;img,");
  build->Tap("watchBtn");
  EXPECT_FALSE(build->IsActive("nativeImg/bg"));
  EXPECT_EQ(build.Calls(), "showNativeImage_selfId(111111) showNativeImage_selfId(183953) nativeImageBtnClicked_self");
}

TEST(NativeAdvert, ShowsADownloadedPictureAndNothingElse) {
  const engine::TemporaryFolder folder;
  const auto png = [&](engine::IVec2 size) {
    EXPECT_TRUE((engine::Image{size, std::vector<std::uint8_t>(size.x * size.y * 4)}.SavePng(folder.Path() / "a.png")));
    return *engine::ReadFile(folder.Path() / "a.png");
  };
  auto device = engine::MakeScriptedDevice(folder.Path());
  device.network = engine::MakeDeviceNetwork();
  engine::Runtime runtime(std::move(device), 1);
  RegisterGameComponents();
  runtime.GetWorld().LoadScene("AdTestScene");
  // No settings file is read here, so the store and the strategy are set by hand to let the widget
  // run.
  ADManager::_instance->isOPPO = true;
  ADManager::_instance->ggtype = 2;
  Node& widget = engine::RequireNode("Canvas/nativeImg");
  widget.SetActive(true);
  widget.Require<Native_Selfad>().flushAd();
  const auto& logo = widget.Require<engine::ui::Image>("bg/logo");
  const auto& picture = widget.Require<engine::ui::Image>("bg");
  const auto original = picture.sprite;

  const LoopbackServer good("200 OK\r\n", png({30, 15})), text("200 OK\r\n", "no picture"),
      huge("200 OK\r\n", png({3000, 1})), missing("404 Not Found\r\n", "");
  // A refused picture changes nothing that could be waited for. Each offer therefore adds a logo
  // that does load, and steps the runtime until that one has changed.
  const auto offer = [&](const std::string& material) {
    const auto earlierLogo = logo.sprite;
    ADManager::_instance->OnHostMessage("onRetrurnBtnStr", material + ";logo," + good.Url());
    EXPECT_TRUE(engine::AwaitNetwork([&] { runtime.Step(); }, [&] { return logo.sprite != earlierLogo; }));
  };
  const auto onDisk = "file://" + (folder.Path() / "a.png").string();
  // Four addresses that must leave the picture alone: a reply that is no image, an image 3000
  // pixels wide, a 404 and a file on the disk.
  for (const auto& url : {text.Url(), huge.Url(), missing.Url(), onDisk}) offer("img," + url);
  offer("");
  EXPECT_EQ(picture.sprite, original);
  // With img empty the icon takes its place, and its address works only once ".short.webp" has
  // been cut off.
  offer("img,;icon," + good.Url() + ".short.webp");
  EXPECT_TRUE(engine::AwaitNetwork([&] { runtime.Step(); }, [&] { return picture.sprite != original; }));
}

TEST(ChannelButtons, ShowOnlyInTheirBuilds) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "", "YszcScripte "},
      {2, "hasMore: true", "ADGGType MoreScript YszcScripte "},
      {2, "{hasMore: true, isApplication: true}", "ADGGType YszcScripte "},
      {0, "{hasMore: true, Locale_area: EN}", ""},
  };
  for (const auto& [strategy, settings, expected] : cases) {
    AdvertBuild build(strategy, settings);
    std::string shown;
    for (const char* name : {"ADGGType", "MoreScript", "YszcScripte"}) {
      // The doubled braces are fmt escapes: the first name gives the document "ADGGType: {}", a
      // node with just that component.
      const Node& button = engine::Template::FromYaml("button", fmt::format("{}: {{}}", name))->Instantiate();
      build->Wait(0.1);
      if (button.IsActiveSelf()) shown += std::string(name) + " ";
    }
    EXPECT_EQ(shown, expected) << settings;
  }
}

TEST(ChannelButtons, InterstitialWidgetsCountTogether) {
  AdvertBuild build(2, "startAdtime: 3");
  build.Settle();
  // Three widgets on three nodes reach a startAdtime of 3 together, so the count cannot be kept in
  // the widget.
  for (const char* expected : {"", "", "showInsert"}) {
    Node::Create("panel").Add<InertEnable>();
    EXPECT_EQ(build.Calls(), expected);
  }
}

TEST(ChannelButtons, TheGameCentreIsOfferedOnceADayAndRewardsAreCountedAcrossRestarts) {
  AdvertBuild build(0);
  build.Settle()->Tap("btn1");
  build->Tap("btn2/go");
  build.Answer("enterVivoGameCenterSucccess");
  EXPECT_EQ(build.Calls(), "enterVivoGameCenter androidToast(恭喜获得奖励)");
  build->Tap("showVideo");
  // The first restart stays within the day and keeps btn1 hidden, the second moves one day on and
  // brings it back. The count reads 1 after both, so it is saved and does not depend on the day.
  for (const int days : {0, 1}) {
    build->Restart(std::chrono::days(days));
    build->Step();
    EXPECT_EQ(build->IsActive("btn1"), days == 1);
    EXPECT_EQ(build->Find("goodnum")->Require<engine::ui::Text>().GetText(), "1");
  }
}

TEST(ChannelButtons, TheDebugPanelAnswersThePendingVideo) {
  AdvertBuild build(2);
  build.Settle();
  bool paid = false;
  NativeBridge::Instance->ShowVideoAd({NativeBridge::Instance.Get(), [&] { paid = true; }});
  native::BridgeAndroid().ShowAdDebug();
  // The button stands in for the host's answer: none is posted here, yet the waiting video is paid
  // and the panel is gone afterwards.
  build->Tap("onVideoPlayComplete");
  EXPECT_TRUE(paid);
  EXPECT_EQ(build->Find("onVideoPlayComplete"), nullptr);
}

}  // namespace
}  // namespace game
