/*
 * Times work on the steady clock, which never goes back as the wall clock may, reduces the samples
 * to a percentile or a mean, and prints rows of a table.
 */
#include "bench/timing.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include <fmt/core.h>

namespace bench {

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Frames::Percentile(double share) const {
  auto sorted = milliseconds;
  std::ranges::sort(sorted);
  // Needs at least one frame. The cast cuts the place down: with 10 frames, 0.5 gives 4.5 and so
  // the fifth shortest.
  return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

double Frames::Mean() const {
  return std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(milliseconds.size());
}

void Report(std::string_view figure, std::string_view measured, std::string_view goal) {
  fmt::print("| {:<60} | {:>12} | {:<16} |\n", figure, measured, goal);
  // Shows the row at once, even when the output goes to a pipe and is buffered.
  std::fflush(stdout);
}

std::string Milliseconds(double milliseconds) {
  return fmt::format("{:.{}f} ms", milliseconds, milliseconds < 2 ? 2 : 1);
}

}  // namespace bench
