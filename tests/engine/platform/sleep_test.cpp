#include <chrono>
#include <thread>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Notes every frame in real time, counts a repeating call once a game second, as the survival tick does, and notes
/// when answers from the Java side arrive.
class Witness : public Component, public HostMessageReceiver {
 public:
  struct Frame {
    Clock::time_point at;
    double gameTime = 0;
    float delta = 0;
    bool drawn = false;
  };

  static void Describe(Fields<Witness>& /*fields*/) {}

  std::vector<Frame> frames;
  int ticks = 0;
  std::vector<Clock::time_point> answers;

 private:
  void OnHostMessage(std::string_view /*method*/, const std::optional<std::string>& /*text*/) override {
    answers.push_back(Clock::now());
  }
  void OnFirstFrame() override {
    CallRepeatedly("tick", 1, 1, [this] { ++ticks; });
  }
  // The renderer has not drawn yet in this frame: what it drew shows in the next.
  void OnFrame() override {
    if (!frames.empty()) frames.back().drawn = Renderer::Current().DrewLastFrame();
    frames.push_back({Clock::now(), GameTime(), DeltaTime()});
  }
};

/// The real frame loop, in a window that is never shown, told by the system what a phone or a desktop would tell it.
class SleepTest : public EngineTest {
 protected:
  SleepTest() {
    RegisterComponent<Witness>("Witness");
    runtime->SetDrawing(true);
    Renderer::Current().SetRestingRate(4);
    witness = &Node::Create("witness").Add<Witness>();
  }

  /// Plays in real time while `news` arrives, each after so many seconds after the one before. An answer of the Java
  /// side comes halfway through the first absence.
  void Play(const std::vector<std::pair<double, WindowNews>>& news) {
    HostLink& host = Platform::Current().Host();
    std::thread system([&] {
      for (const auto& [seconds, what] : news) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        told.push_back(Clock::now());
        Announce(what);
        if (told.size() == 1) {
          std::this_thread::sleep_for(std::chrono::duration<double>(news[1].first / 2));
          host.Post({"witness", "onVideoComplete", std::nullopt});
        }
      }
    });
    runtime->RunUntilQuit();
    system.join();
  }

  /// The frames that began between the two moments.
  std::vector<Witness::Frame> FramesBetween(Clock::time_point from, Clock::time_point to) const {
    std::vector<Witness::Frame> between;
    for (const auto& frame : witness->frames) {
      if (frame.at > from && frame.at < to) between.push_back(frame);
    }
    return between;
  }

  Witness* witness = nullptr;
  std::vector<Clock::time_point> told;
};

/// What a frame may take beyond its period on a busy machine, before the loop has heard the news.
constexpr auto kLatency = std::chrono::milliseconds(300);

TEST_F(SleepTest, OutOfSightNoGameTimePassesAndTheGameGoesOnWithoutAJump) {
  Platform::Current().GetInput().Push(KeyEvent{Key::W, true});
  Play({{0.5, WindowNews::Hidden},
        {1.5, WindowNews::Shown},
        {0.4, WindowNews::Minimised},
        {1.5, WindowNews::Restored},
        {0.4, WindowNews::Background},
        {1.5, WindowNews::Foreground},
        {0.4, WindowNews::Quit}});
  ASSERT_EQ(told.size(), 7U);

  for (const std::size_t away : {0, 2, 4}) {
    SCOPED_TRACE(away);
    EXPECT_THAT(FramesBetween(told[away] + kLatency, told[away + 1]), testing::IsEmpty());
    const auto back = FramesBetween(told[away + 1], told[away + 2]);
    ASSERT_FALSE(back.empty());
    EXPECT_FLOAT_EQ(back.front().delta, Runtime::kFrameSeconds) << "the frame back covers one period, not the absence";
    EXPECT_TRUE(back.front().drawn) << "the window's picture is drawn at once, whatever the resting rate";
  }
  // Seen for about 1.7 s of the 6.2 s, and the repeating call kept to game time.
  const double gameTime = witness->frames.back().gameTime;
  EXPECT_LT(gameTime, 1.7 + 3 * kLatency.count() / 1000.0);
  EXPECT_LE(witness->ticks, gameTime + 0.01);
  EXPECT_GE(witness->ticks, gameTime - 1);
  EXPECT_FALSE(GetInput().IsKeyHeld(Key::W)) << "a key held when the game left the screen is let go";
  ASSERT_EQ(witness->answers.size(), 1U) << "an answer that came out of sight waits for the game's return";
  EXPECT_GT(witness->answers[0], told[1]);
}

TEST_F(SleepTest, QuittingOutOfSightStillTellsTheQuitListeners) {
  bool quitHeard = false;
  runtime->GetWorld().OnQuit(Callback<>::Unowned([&] { quitHeard = true; }));
  Play({{0.3, WindowNews::Background}, {0.5, WindowNews::Quit}});
  EXPECT_TRUE(quitHeard);
  EXPECT_THAT(FramesBetween(told[0] + kLatency, Clock::now()), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
