#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// Switches the diagnostic log. Faults are reported either way.
void SetLogEnabled(bool enabled);
bool IsLogEnabled();
void WriteLogLine(std::string_view level, std::string_view text);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  if (IsLogEnabled()) WriteLogLine("info", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  if (IsLogEnabled()) WriteLogLine("error", fmt::format(format, std::forward<Args>(args)...));
}

/// Tells standard error of a bug that the game survived. Tests and play scripts fail on any.
void ReportFault(std::string_view text);
int FaultCount();

}  // namespace engine
