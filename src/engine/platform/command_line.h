#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The program was started with arguments that it cannot use.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A program's arguments. Each is taken out as it is asked for, so that what remains is unknown, or given again.
class CommandLine {
 public:
  explicit CommandLine(std::vector<std::string> arguments) : arguments(std::move(arguments)) {}

  bool TakeSwitch(std::string_view flag);
  /// The argument after `flag`, if the flag is given. An empty one is refused. A flag that may be repeated is taken
  /// until there is none left.
  std::optional<std::string> Take(std::string_view flag);
  std::optional<int> TakeInt(std::string_view flag, int min, int max);
  /// A size in pixels, written 1280x720.
  std::optional<IVec2> TakeSize(std::string_view flag);
  /// The arguments that are no flags. Throws for more than `most` of them, or for any flag that is left: one that was
  /// taken before is given more than once.
  std::vector<std::string> Finish(std::size_t most = 0);

 private:
  std::vector<std::string> arguments;
  std::set<std::string, std::less<>> taken;
};

/// A program's `main`: answers --help, and turns every error into a message and a failure status.
int RunProgram(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& run);

}  // namespace engine
