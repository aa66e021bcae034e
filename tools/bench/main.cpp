/*
 * Runs the chosen benchmarks one after another, each in a forked child, and prints their figures
 * as one table. The parent waits for each child before it starts the next, and takes the peak
 * memory from the usage that the wait returns.
 */
#include <algorithm>

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/benchmarks.h"
#include "bench/timing.h"
#include "engine/core/log.h"
#include "engine/platform/command_line.h"

namespace {

constexpr std::string_view kUsage =
    R"(Usage: bench [transitions] [camp] [forest] [boss] [toasts] [simulation] [saving] [window]

Measures the real game at 1280x720 with shadows, and prints a table. Without a name it runs them all.
The window benchmark needs a display: it opens a real window on the one that DISPLAY names.
)";

struct Benchmark {
  std::string_view name;
  void (*run)();
  bool isGame = true;
};

constexpr Benchmark kBenchmarks[] = {
    {"transitions", bench::Transitions}, {"camp", bench::Camp},
    {"forest", bench::Forest},           {"boss", bench::Boss},
    {"toasts", bench::Toasts},           {"simulation", bench::Simulation, false},
    {"saving", bench::Saving, false},    {"window", bench::Window, false},
};

int Run(engine::CommandLine& commandLine) {
  const auto names = commandLine.Finish(std::size(kBenchmarks));
  // Every name is checked before anything runs, so a misspelt one costs no measuring time.
  for (const auto& name : names) {
    if (std::ranges::count(kBenchmarks, name, &Benchmark::name) == 0)
      throw engine::UsageError("there is no benchmark " + name);
  }
  engine::SetLogEnabled(false);
  bench::Report("Figure", "Measured", "Goal, at most");
  bench::Report("---", "---:", "---");
  for (const Benchmark& benchmark : kBenchmarks) {
    // The order is that of the table above, whatever the order of the names, and a name given
    // twice runs once.
    if (!names.empty() && std::ranges::count(names, benchmark.name) == 0) continue;
    // Each runs in a process of its own, so that it starts with nothing loaded and its memory is its own.
    const pid_t child = fork();
    if (child == 0) {
      benchmark.run();
      return EXIT_SUCCESS;
    }
    int status = -1;
    rusage usage{};
    // A child that exits with an error or dies by a signal leaves a nonzero status, which ends the
    // whole run.
    if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) return EXIT_FAILURE;
    // Linux gives ru_maxrss in KiB, so 204800 prints as 200 MiB.
    if (benchmark.isGame)
      bench::Report(fmt::format("{}: peak memory", benchmark.name), fmt::format("{} MiB", usage.ru_maxrss / 1024),
                    "220 MiB");
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) { return engine::RunProgram(argc, argv, kUsage, Run); }
