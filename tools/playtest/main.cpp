/*
 * Reads the command line into options, starts a player with them, and feeds it commands from a
 * script or standard input, with the answers going to standard output.
 */
#include <fstream>
#include <iostream>

#include "engine/platform/command_line.h"
#include "playtest/script.h"

namespace {

// The commands are listed from the same table that Commands() gives, so a new entry there shows up
// here by itself. Name and arguments are joined first and then padded together to 42 columns.
std::string Usage() {
  std::string usage = R"(Usage: playtest [--data-dir DIR] [--settings FILE] [--seed N] [--size 1280x720]
                [--now 2026-01-31T12:00:00] [--strategy 0..3] [--scene NAME] [SCRIPT]

Plays the game without a window. Commands come one a line from SCRIPT or standard input,
and each is answered by one line of JSON. A PATH is node names joined by "/"; #2 is a child by index.

)";
  for (const auto& command : playtest::Commands()) {
    usage += fmt::format("  {:<42} {}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
  }
  return usage;
}

// An option that is not given keeps the default from Options, except for the two paths, which
// become empty.
playtest::Options TakeOptions(engine::CommandLine& commandLine) {
  playtest::Options options;
  options.dataFolder = commandLine.Take("--data-dir").value_or("");
  options.settingsFile = commandLine.Take("--settings").value_or("");
  options.seed = commandLine.TakeInt("--seed", 0, std::numeric_limits<int>::max()).value_or(options.seed);
  options.screenSize = commandLine.TakeSize("--size").value_or(options.screenSize);
  options.strategy = commandLine.TakeInt("--strategy", 0, 3).value_or(options.strategy);
  options.scene = commandLine.Take("--scene").value_or(options.scene);
  if (const auto text = commandLine.Take("--now")) {
    const auto now = engine::DateTime::ParseIso(*text);
    if (!now) throw engine::UsageError("--now needs a time such as 2026-01-31T12:00:00");
    options.now = *now;
  }
  return options;
}

int Play(engine::CommandLine& commandLine) {
  const auto options = TakeOptions(commandLine);
  // Comes after the options have been taken out, so that what remains is the script's name.
  const auto scripts = commandLine.Finish(1);
  const std::string scriptName = scripts.empty() ? "" : scripts.front();
  std::ifstream script(scriptName);
  // On some systems a folder opens like a file, so the stream's state alone does not tell. Checked
  // before the player is made, so a wrong name fails before the game starts.
  if (!scripts.empty() && (!script || std::filesystem::is_directory(scriptName))) {
    throw std::runtime_error("cannot read " + scriptName);
  }
  playtest::Player player(options);
  return playtest::RunCommands(player, scripts.empty() ? std::cin : script, std::cout, scriptName);
}

}  // namespace

int main(int argc, char** argv) { return engine::RunProgram(argc, argv, Usage(), Play); }
