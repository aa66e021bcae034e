/*
 * Each test drives one service of the framework through the scripted player and checks what comes
 * out: nodes, sounds, files or text. Time passes only when a test waits or steps, so timers and
 * per-frame work run between the action and its check. The two clock tests drop the fixture's
 * player and build a runtime of their own, because the network and the page address must be in the
 * device before the runtime takes it.
 */
#include "engine/audio/mixer.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "framework/assets/assets_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/event_listener.h"
#include "framework/framework_test.h"
#include "framework/localisation/language_manager.h"
#include "framework/rendering/merge_utils.h"
#include "framework/time/net_work_time.h"
#include "framework/time/time_manager.h"
#include "framework/tools/android_mainfest_script.h"
#include "framework/tools/file_manager.h"
#include "framework/util/calculate_utils.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using engine::DateTime;
using engine::IsNear;
using engine::Vec3;
using Services = FrameworkTest;

// The destroyed node and the canvas get the same subscription and timer, so the total tells which
// receiver was still served. The canvas alone gives 1 from the event and 100 from the timer, 101
// in all, where a node that went on listening would bring it to 202.
TEST_F(Services, SubscriptionsAndTimersEndWithTheirReceiver) {
  int heard = 0;
  Node& leaving = Node::Create("leaving");
  for (const Node* receiver : {&leaving, &UI().Canvas()}) {
    EventListener::On<int>("Ping", {receiver, [&](int amount) { heard += amount; }});
    TimeManager::instance->StartTimer(1, {receiver, [&] { heard += 100; }});
  }
  leaving.DestroyNow();
  EventListener::Dispatch("Ping", 1);
  player->Wait(1.1);
  EXPECT_EQ(heard, 101);
  // The event was subscribed with an int, so a bool is refused as an error and is not converted to
  // 1.
  EXPECT_THROW(EventListener::Dispatch("Ping", true), std::logic_error);
}

TEST_F(Services, PoolsHandOutTheOldestOnceAndNothingFromAnEarlierScene) {
  Node::Create("EffectList");
  Node& first = Assets().GetEffect("Dizzy", nullptr, engine::kZero);
  Node& second = Assets().GetEffect("Dizzy", nullptr, engine::kZero);
  // The second effect goes back twice. The pool must hold it once, or the third request below
  // would hand out a node that is already in use.
  for (Node* effect : {&second, &first, &second}) Assets().RecycleEffect("Dizzy", *effect);
  EXPECT_EQ(&Assets().GetEffect("Dizzy", nullptr, engine::kZero), &second);
  EXPECT_EQ(&Assets().GetEffect("Dizzy", nullptr, engine::kZero), &first);
  // A handle is kept because the scene change destroys the node: the handle then tests false,
  // where a reference would dangle.
  const engine::Handle<Node> third = &Assets().GetEffect("Dizzy", nullptr, engine::kZero);
  EXPECT_NE(third, &second);

  // Returned before the scene changes, so the pool still lists a node that the change destroys.
  // The next request must pass it over and give a live one.
  Assets().RecycleEffect("Dizzy", *third);
  engine::World::Current().LoadScene("TestStreet");
  EXPECT_FALSE(third);
  EXPECT_TRUE(Assets().GetEffect("Dizzy", nullptr, engine::kZero).IsActiveInScene());
}

TEST_F(Services, TheSwitchesSilenceSoundsAndMusic) {
  std::string played;
  // The callback writes to a local string, so it has to be taken off the mixer again before the
  // test returns.
  engine::Mixer::Current().onPlay = [&](const engine::AudioClip& clip, float) { played += clip.name + " "; };
  for (const bool on : {false, true}) {
    Settings().isPlaySound = Settings().isPlayMusic = on;
    Sound().PlaySound("eat", 1);
    Sound().PlaySound("no such clip", 1);
    Sound().PlayBgMusic("menuScene", 1);
  }
  // Nothing is heard in the pass with the switches off, and the unknown clip adds no name in
  // either pass.
  EXPECT_EQ(played, "eat menuScene ");
  engine::Mixer::Current().onPlay = nullptr;
}

// Both runs last five seconds of game time: 80 frames of 1/16 second keep shadows and full
// resolution, while 50 frames of 1/10 second lose both.
TEST_F(Services, ASlowDeviceLosesResolutionAndShadows) {
  for (const auto& [framesPerSecond, isSpared] : {std::pair(16, true), {10, false}}) {
    engine::Instantiate("UI/FrameGuard", &UI().Canvas());
    for (int frame = 0; frame < 5 * framesPerSecond; ++frame) engine::World::Current().Step(1.0F / framesPerSecond);
    EXPECT_EQ(engine::Renderer::Current().HasShadows(), isSpared);
    EXPECT_EQ(engine::Renderer::Current().RenderScale() == 1, isSpared);
  }
}

TEST_F(Services, DateHeadersAreReadOrRefused) {
  const auto moment = DateTime{2026, 12, 17, 17, 36, 46}.AsUtc();
  EXPECT_EQ(NetWorkTime::FormattingGMT("Thu, 17 Dec 2026 17:36:46 GMT"), moment);
  // The same moment with an offset: 01:36:46 on the 18th less eight hours is 17:36:46 on the 17th,
  // so the day changes as well.
  EXPECT_EQ(NetWorkTime::FormattingGMT("Fri, 18 Dec 2026 01:36:46 GMT+08:00"), moment);
  // An empty header, a word, a day that February lacks, an unknown month and an offset without GMT
  // each give no value, so a caller must be ready for none.
  for (const char* bad :
       {"", "soon", "Thu, 31 Feb 2026 17:36:46 GMT", "Thu, 17 Foo 2026 17:36:46 GMT", "Thu, 17 Dec 2026 17:36:46 +8"}) {
    EXPECT_EQ(NetWorkTime::FormattingGMT(bad), std::nullopt) << bad;
  }
}

TEST_F(Services, TheClockFollowsTheTimePageAndIgnoresAnUnreadableDate) {
  player.reset();
  // With the readable header the clock shows the page's day. With the other it shows the date that
  // it has without any answer.
  for (const auto& [date, shown] :
       {std::pair("Thu, 17 Dec 2026 17:36:46 GMT", "2026-12-17"), {"yesterday", "2026-01-31"}}) {
    const engine::LoopbackServer page(fmt::format("200 OK\r\nDate: {}\r\n", date), "");
    auto device = engine::MakeScriptedDevice(folder.Path());
    // The scripted device gets a real network here, since the page is served over a loopback
    // connection.
    device.network = engine::MakeDeviceNetwork();
    device.settings.Set("timePage", engine::Value(page.Url()));
    engine::Runtime runtime(std::move(device), 1);
    const auto& clock = Node::Create("clock").Add<NetWorkTime>();
    // The clock sends its next request only after an answer, so a third request proves that
    // earlier answers have been handled.
    ASSERT_TRUE(engine::AwaitNetwork([&] { runtime.Step(); }, [&] { return page.Requests() >= 3; }));
    EXPECT_EQ(clock.WebNowTime().IsoDate(), shown);
  }
}

/// A time page that never answers, unless the test does.
struct SilentNetwork final : engine::Network {
  bool IsReachable() override { return true; }
  void Get(const std::string& /*url*/, engine::Callback<const engine::HttpResponse&> done) override {
    // Keeping the callback leaves the request open until the test calls it, in the order in which
    // requests came.
    waiting.push_back(std::move(done));
  }
  void Poll() override {}

  std::vector<engine::Callback<const engine::HttpResponse&>> waiting;
};

// Addresses are accepted by their scheme, in upper or lower case. A refused one causes a single
// warning and no request, however long the game runs.
TEST_F(Services, TheClockWaitsForItsAnswerAndAsksNothingOfAPageThatIsNoWebPage) {
  player.reset();
  for (const auto& [page, isWebPage] : {std::pair("http://127.0.0.1:9/", true),
                                        {"ftp://127.0.0.1/", false},
                                        {"HTTPS://127.0.0.1/", true},
                                        {"127.0.0.1", false}}) {
    SCOPED_TRACE(page);
    auto device = engine::MakeScriptedDevice(folder.Path());
    auto network = std::make_unique<SilentNetwork>();
    // Taken before the device gets ownership. It stays valid as long as the runtime, which ends
    // with each pass of the loop.
    const SilentNetwork& silent = *network;
    device.network = std::move(network);
    device.settings.Set("timePage", engine::Value(page));
    // Capturing starts before the runtime exists, so a warning given during its setup is counted
    // too.
    testing::internal::CaptureStderr();
    engine::Runtime runtime(std::move(device), 1);
    Node::Create("clock").Add<NetWorkTime>();
    const auto runSeconds = [&](int seconds) {
      for (int frame = 0; frame < seconds * engine::Platform::kMaxFrameRate; ++frame) runtime.Step();
    };
    runSeconds(15);
    const std::string said = testing::internal::GetCapturedStderr();
    // Fifteen seconds without an answer still leave one request, so a page that hangs does not
    // pile up callbacks.
    EXPECT_EQ(silent.waiting.size(), isWebPage ? 1U : 0U);
    const auto warnings = std::ranges::count(engine::Split(said, '\n'), true, [](std::string_view line) {
      return line.find("is no http or https address") != std::string_view::npos;
    });
    EXPECT_EQ(warnings, isWebPage ? 0 : 1) << said;
    if (!isWebPage) continue;
    silent.waiting[0](engine::HttpResponse{"timed out"});
    runSeconds(2);
    EXPECT_EQ(silent.waiting.size(), 2U) << "an answer, even a failure, lets the next request go";
  }
}

TEST_F(Services, MinutesAndAnglesReadAsExpected) {
  // Seconds are padded to two digits once the time is above zero, and a negative time counts as
  // none: 659 is 10 minutes and 59 seconds, -3 is 0 and 0.
  for (const auto& [seconds, text] : {std::pair(-3, "0分0秒"), {5, "0分05秒"}, {60, "1分00秒"}, {659, "10分59秒"}}) {
    EXPECT_EQ(CalculateUtils::NumberToMinute(seconds), text);
  }
  // The angle is signed, so a turn to the left is -90, and the exact opposite comes out as 180
  // rather than -180.
  EXPECT_FLOAT_EQ(CalculateUtils::GetVectorAngle(engine::kForward, -engine::kRight), -90);
  EXPECT_FLOAT_EQ(CalculateUtils::GetVectorAngle(engine::kForward, -engine::kForward), 180);
  // The value keeps its relative place: 15 lies a quarter of the way from 10 to 30, and a quarter
  // of the way from 100 to 0 is 75. The target range may run downwards.
  EXPECT_FLOAT_EQ(CalculateUtils::SwitchNumberExtent(15, 10, 30, 100, 0), 75);
}

TEST_F(Services, MergedMeshesStayWhereTheirSourcesWereAndTheParentSurvives) {
  const std::function<void(Node&)> merges[] = {[](Node& root) { MergeUtils::MergeMesh(root, true); },
                                               [](Node& root) { MergeUtils::MergeMesh2(root, true); },
                                               [](Node& root) { MergeUtils::MergeMesh3(root, true, true); }};
  // Joins the world bounds of the renderers under a node, so that one merged mesh can be compared
  // with the several it came from.
  const auto extent = [](const Node& root) {
    engine::Bounds all;
    for (const auto* renderer : root.GetAllInChildren<engine::MeshRenderer>()) {
      for (const Vec3& corner : {renderer->WorldBounds().min, renderer->WorldBounds().max}) all.Include(corner);
    }
    return all;
  };
  for (const auto& merge : merges) {
    // The root stands away from the origin, so a merge that mixed up local and world positions
    // would shift the result by 5. The nested rock ends up at (8, 4, 0), which also needs the
    // transforms of its parents.
    const engine::Handle<Node> root = &Make(R"(
      position: [5, 0, 0]
      MeshRenderer: {model: Models/Props/D_Rock_S}
      children:
        a: {position: [3, 0, 0], MeshRenderer: {model: Models/Props/D_Rock_S}, children: {b: {position: [0, 4, 0], MeshRenderer: {model: Models/Props/D_Rock_S}}}}
        hidden: {active: false, position: [0, 0, 50], MeshRenderer: {model: Models/Props/D_Rock_S}}
    )");
    const auto before = extent(*root);
    merge(*root);
    player->Step();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Find("a"), nullptr);
    EXPECT_THAT(extent(*root).min, IsNear(before.min, 1e-3));
    EXPECT_THAT(extent(*root).max, IsNear(before.max, 1e-3));
  }
}

TEST_F(Services, TheBuildToolsChangeOnlyTheValuesThatTheyName) {
  const AndroidMainfestScript script(File("manifest"), File("project"));
  ASSERT_FALSE(
      engine::ReplaceFile(script.fpath, "<a name=\"Package_Name\" android:value=\"old\" b=\"old\"/>\nPackage_Name\n"));
  ASSERT_FALSE(engine::ReplaceFile(
      script.fpath1,
      "  productName: product\n  companyName: \n    Android: 1\n  applicationIdentifier:\n    Android: a\n"));
  // The value changes only inside the tag that names the key. The other attribute with the same
  // old value and the bare line below stay as they are.
  script.init_pkg_value("new", "key");
  // An empty company name is filled in, and of the two Android lines only the one under
  // applicationIdentifier gets the new identifier.
  script.init_pkg_value1("Game", "Us", "org.us");
  EXPECT_EQ(engine::ReadFile(script.fpath),
            "<a name=\"Package_Name\" android:value=\"new\" b=\"old\"/>\nPackage_Name\n");
  EXPECT_EQ(engine::ReadFile(script.fpath1),
            "  productName: Game\n  companyName: Us\n    Android: 1\n  applicationIdentifier:\n    Android: org.us\n");

  LanguageManager::_instance->printTextArrr = true;
  // Two labels with the same text give one row, and the label that holds a number gives none.
  FileManager::partText(
      Make("children: {a: {Text: {text: 你好}, repeat: 2}, b: {Text: {text: '-1.5'}}}", &UI().Canvas()),
      File("labels"));
  EXPECT_EQ(engine::ReadFile(File("labels")), "{\"1.0\",\"\",\"你好\"},\n");
}

// The direct child x wins although a/x comes earlier in the tree. For y no direct child exists, so
// the whole branch of a is searched before c.
TEST_F(Services, ASearchPrefersADirectChildAndThenGoesDepthFirst) {
  const Node& root = Make("children: {a: {children: {x: {}, b: {children: {y: {}}}}}, c: {children: {y: {}}}, x: {}}");
  EXPECT_EQ(CalculateUtils::FindChlidInAll(root, "x"), root.Find("x"));
  EXPECT_EQ(CalculateUtils::FindChlidInAll(root, "y"), root.Find("a/b/y"));
  EXPECT_EQ(CalculateUtils::FindChlidInAll(root, "z"), nullptr);
}

TEST_F(Services, AStoppedTimerNeverFires) {
  bool fired = false;
  // The callback has no receiver whose end could stop it, so only StopTimer keeps it from firing.
  // The wait is twice the delay.
  auto timer = TimeManager::instance->StartTimer(0.5F, engine::Callback<>::Unowned([&] { fired = true; }));
  TimeManager::StopTimer(timer);
  player->Wait(1);
  EXPECT_FALSE(fired);
}

TEST_F(Services, AContainerKeepsItsPlaceAsTextAndIsDestroyedByItsId) {
  KnapsackDataList& saved = Progress().saveKnapsackDataList;
  const auto place = std::make_shared<KnapsackSaveContainer3D>(KnapsackSaveContainer3D::At("isle", {0.1F, -2, 30}, ""));
  const int id = Inventory().CreateKnapsack(KnapsackType::SaveBox, "box", &saved, place)->id;
  // An id that no container has must remove nothing, which the file shows by still holding the
  // position. The numbers are written in short form: 0.1 without rounding digits and -2 without
  // decimals.
  Inventory().DestroyKnapsack(id + 1, saved);
  EXPECT_THAT(*engine::ReadFile(File()), testing::HasSubstr(R"("posX":"0.1","posY":"-2","posZ":"30")"));
  Inventory().DestroyKnapsack(id, saved);
  // Only the container made here is gone; the other three stay.
  EXPECT_EQ(saved.size(), 3U);
  EXPECT_THAT(*engine::ReadFile(File()), testing::Not(testing::HasSubstr("isle")));
}

}  // namespace
}  // namespace game
