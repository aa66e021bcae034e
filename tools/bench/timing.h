#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

double MillisecondsOf(const std::function<void()>& work);

/// The lengths of a run of frames.
class Frames {
 public:
  void Time(const std::function<void()>& frame) { milliseconds.push_back(MillisecondsOf(frame)); }

  /// `share` 0.5 is the median and 1 the longest.
  double Percentile(double share) const;
  double Mean() const;

 private:
  std::vector<double> milliseconds;
};

/// One line of the table of results.
void Report(std::string_view figure, std::string_view measured, std::string_view goal = "");
std::string Milliseconds(double milliseconds);

}  // namespace bench
