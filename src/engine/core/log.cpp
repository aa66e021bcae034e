#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

// A fault in a per-frame callback repeats sixty times a second; the first few tell the story.
constexpr int kFaultsShown = 50;

bool logEnabled = true;
int faultCount = 0;

}  // namespace

void SetLogEnabled(bool enabled) { logEnabled = enabled; }

bool IsLogEnabled() { return logEnabled; }

void WriteLogLine(std::string_view level, std::string_view text) {
  std::fputs(fmt::format("[{}] {}\n", level, text).c_str(), stderr);
}

void ReportFault(std::string_view text) {
  if (++faultCount <= kFaultsShown) WriteLogLine("fault", text);
}

int FaultCount() { return faultCount; }

}  // namespace engine
