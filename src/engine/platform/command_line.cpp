/*
 * Takes a program's arguments apart by removal: each flag asked for leaves the list, and Finish
 * judges what is left, so it has to come after the other calls. The names of taken flags are
 * remembered, which lets it tell a repeated flag from an unknown one. Bad use is thrown as
 * UsageError, which RunProgram turns into a message with the usage text.
 */
#include "engine/platform/command_line.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace engine {

bool CommandLine::TakeSwitch(std::string_view flag) {
  const auto count = std::erase(arguments, flag);
  if (count > 1) throw UsageError(fmt::format("{} is given more than once", flag));
  taken.emplace(flag);
  return count == 1;
}

std::optional<std::string> CommandLine::Take(std::string_view flag) {
  const auto place = std::ranges::find(arguments, flag);
  if (place == arguments.end()) return std::nullopt;
  if (place + 1 == arguments.end()) throw UsageError(fmt::format("{} needs a value", flag));
  if (place[1].empty()) throw UsageError(fmt::format("{} needs a value, and was given an empty argument", flag));
  // The value is moved out before both slots are erased, since erasing ends the iterator.
  std::string value = std::move(place[1]);
  arguments.erase(place, place + 2);
  taken.emplace(flag);
  return value;
}

std::optional<int> CommandLine::TakeInt(std::string_view flag, int min, int max) {
  const auto text = Take(flag);
  if (!text) return std::nullopt;
  const auto number = ParseInt(*text);
  if (!number || *number < min || *number > max) {
    throw UsageError(fmt::format("{} needs a whole number from {} to {}", flag, min, max));
  }
  return number;
}

std::optional<IVec2> CommandLine::TakeSize(std::string_view flag) {
  constexpr int kSmallest = 16;
  constexpr int kLargest = 8192;
  const auto text = Take(flag);
  if (!text) return std::nullopt;
  const auto sides = Split(*text, 'x');
  // A side that is no number becomes 0, which is below the smallest and fails the check;
  // 1280x720x2 fails by its three parts.
  const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || size != glm::clamp(size, kSmallest, kLargest)) {
    throw UsageError(fmt::format("{} needs a size such as 1280x720", flag));
  }
  return size;
}

std::vector<std::string> CommandLine::Finish(std::size_t most) {
  for (const std::string& argument : arguments) {
    // Asked before the dash, or a repeated flag would be called unknown.
    if (taken.contains(argument)) throw UsageError(fmt::format("{} is given more than once", argument));
    if (argument.starts_with('-')) throw UsageError(fmt::format("unknown option {}", argument));
  }
  // Names the first one too many: with a limit of 1, the second.
  if (arguments.size() > most) throw UsageError(fmt::format("unexpected argument {}", arguments[most]));
  return std::move(arguments);
}

int RunProgram(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& run) {
  constexpr int kUsageStatus = 2;
  const std::string program = std::filesystem::path(argv[0]).filename();
  CommandLine commandLine({argv + 1, argv + argc});
  try {
    // Asked before the program runs, so help is given even when other arguments are wrong.
    if (commandLine.TakeSwitch("--help") || commandLine.TakeSwitch("-h")) {
      fmt::print("{}", usage);
      return EXIT_SUCCESS;
    }
    return run(commandLine);
  } catch (const UsageError& error) {
    // This handler has to stand first, because a UsageError is also a std::exception.
    fmt::print(stderr, "{}: {}\n{}", program, error.what(), usage);
    return kUsageStatus;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace engine
