// The real window, measured from outside: by the processor time of the process that shows it, as the system counts
// it, and with the window hidden by the display itself.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/benchmarks.h"
#include "bench/game.h"
#include "bench/timing.h"
#include "engine/render/renderer.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSettling = std::chrono::seconds(6);
constexpr auto kMeasured = std::chrono::seconds(10);

std::atomic<bool> measuring = false;

/// Inside the game: the frames drawn since the measurement began, and the longest time between two frames.
class Meter final : public engine::System {
 public:
  void Run(engine::Phase phase) override {
    if (phase != engine::Phase::Drawing) return;
    const auto now = Clock::now();
    const auto drawn = engine::Renderer::Current().FramesDrawn();
    if (measuring && !begun) {
      begun = now;
      drawnBefore = drawn;
    }
    if (begun && now - last > longestGap) {
      longestGap = now - last;
      gameSecondsAfterGap = engine::DeltaTime();
      drawnAfterGap = engine::Renderer::Current().DrewLastFrame();
    }
    last = now;
    framesPerSecond =
        begun ? static_cast<double>(drawn - drawnBefore) / std::chrono::duration<double>(now - *begun).count() : 0;
  }

  double framesPerSecond = 0;
  Clock::duration longestGap{};
  float gameSecondsAfterGap = 0;
  bool drawnAfterGap = false;

 private:
  std::optional<Clock::time_point> begun;
  Clock::time_point last = Clock::now();
  std::int64_t drawnBefore = 0;
};

struct Sighting {
  double cores = 0;
  double framesPerSecond = 0;
  double longestGapSeconds = 0;
  double gameSecondsAfterGap = 0;
  bool drawnAfterGap = false;
};

/// Plays `scene` in a real window, in this child process, until it is told to end; then writes what it measured.
[[noreturn]] void Show(const std::string& scene, int restingRate, int answer) {
  std::signal(SIGUSR1, [](int) { measuring = true; });
  Game game(Veteran(), scene);
  engine::Runtime& runtime = game.player.GetRuntime();
  runtime.OpenWindow("Bramblekeep");
  if (restingRate >= 0) engine::Renderer::Current().SetRestingRate(restingRate);
  Meter& meter = runtime.GetWorld().Install(std::make_unique<Meter>());
  runtime.RunUntilQuit();
  const std::string line =
      fmt::format("{} {} {} {:d}\n", meter.framesPerSecond, std::chrono::duration<double>(meter.longestGap).count(),
                  meter.gameSecondsAfterGap, meter.drawnAfterGap);
  const bool written = write(answer, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  std::_Exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// The seconds of processor time that the process has used, in all its threads.
double ProcessorSeconds(pid_t process) {
  std::ifstream file(fmt::format("/proc/{}/stat", process));
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  // The name in brackets may hold spaces; the times are the 12th and 13th fields after it.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 0; i < 11; ++i) fields >> field;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string Output(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    pclose(pipe);
  }
  return output;
}

/// The window of `process`, once the display knows it.
std::string WindowOf(pid_t process) {
  for (int tries = 0; tries < 600; ++tries) {
    const std::string found = Output(fmt::format("xdotool search --pid {} 2>/dev/null | head -n 1", process));
    if (!found.empty()) return found.substr(0, found.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  throw std::runtime_error("the game's window did not appear");
}

void Xdotool(const std::string& command, const std::string& window) {
  if (std::system(fmt::format("xdotool {} {}", command, window).c_str()) != 0)
    throw std::runtime_error("xdotool " + command + " failed");
}

/// Shows `scene` with the renderer's resting rate set to `restingRate` (below 0: the game's own), lets it settle,
/// and measures it for ten seconds, with its window hidden when `hide`.
Sighting Watch(const std::string& scene, int restingRate, bool hide = false) {
  int answer[2];
  if (pipe(answer) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(answer[0]);
    Show(scene, restingRate, answer[1]);
  }
  close(answer[1]);
  const std::string window = WindowOf(child);
  std::this_thread::sleep_for(kSettling);
  kill(child, SIGUSR1);
  if (hide) {
    Xdotool("windowunmap", window);
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  const double before = ProcessorSeconds(child);
  std::this_thread::sleep_for(kMeasured);
  Sighting sighting{.cores = (ProcessorSeconds(child) - before) / std::chrono::duration<double>(kMeasured).count()};
  if (hide) {
    Xdotool("windowmap", window);
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  kill(child, SIGTERM);
  std::string line(256, '\0');
  line.resize(std::max<ssize_t>(read(answer[0], line.data(), line.size()), 0));
  close(answer[0]);
  int status = -1;
  waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error("the window's game failed");
  std::istringstream(line) >> sighting.framesPerSecond >> sighting.longestGapSeconds >> sighting.gameSecondsAfterGap >>
      sighting.drawnAfterGap;
  return sighting;
}

std::string Cores(double cores) { return fmt::format("{:.3f}", cores); }
std::string PerSecond(double frames) { return fmt::format("{:.1f} /s", frames); }

}  // namespace

void Window() {
  if (!std::getenv("DISPLAY")) {
    Report("window: not measured, since DISPLAY names no display", "");
    return;
  }
  // The options for the menu at rest: every frame drawn, and the picture drawn at lower rates while only plants and
  // water move.
  for (const int rate : {0, 30, 20, 15, 10}) {
    const Sighting menu = Watch("MenuScene", rate);
    const std::string option = rate == 0 ? "every frame drawn" : fmt::format("drawn {} a second at rest", rate);
    const bool own = rate == engine::Runtime::kRestingFrameRate;
    Report(fmt::format("menu at rest, {}: cores", option), Cores(menu.cores), own ? "1" : "");
    Report(fmt::format("menu at rest, {}: frames drawn", option), PerSecond(menu.framesPerSecond));
  }

  const Sighting hidden = Watch("MenuScene", -1, true);
  Report("hidden window: cores over ten seconds", Cores(hidden.cores), "0.05");
  Report("hidden window: longest time between two frames", Milliseconds(hidden.longestGapSeconds * 1000));
  Report("hidden window: game time of the frame after it", Milliseconds(hidden.gameSecondsAfterGap * 1000),
         Milliseconds(1000.0 / engine::Platform::kMaxFrameRate));
  Report("hidden window: that frame drawn", hidden.drawnAfterGap ? "yes" : "no", "yes");

  const Sighting camp = Watch("GameScene", -1);
  Report("camp, standing still in the window: cores", Cores(camp.cores));
  Report("camp, standing still in the window: frames drawn", PerSecond(camp.framesPerSecond));
}

}  // namespace bench
