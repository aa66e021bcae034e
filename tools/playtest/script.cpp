/*
 * Runs text commands against a player, one per line, and answers each with one line of JSON.
 * RunCommands splits a line into words, and Execute looks the first word up in the command table,
 * checks the number of arguments and calls the handler. The handler writes into the same answer
 * that RunCommands began with "ok". Failures travel up as PlayError and become an answer with "ok"
 * false and the message.
 */
#include "playtest/script.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <fmt/ranges.h>

#include "engine/core/text.h"

namespace playtest {
namespace {

// Double quotes keep spaces inside one word, so `get "big rock" 2` gives three words.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

// Names before the first bracketed one are required, so "item [count]" takes one or two arguments;
// "..." lifts the upper limit.
bool Accepts(const Command& command, std::size_t count) {
  const auto names = Words(std::string(command.arguments));
  const auto optional = std::ranges::find_if(names, [](const std::string& name) { return name.starts_with('['); });
  return std::cmp_greater_equal(count, optional - names.begin()) &&
         (count <= names.size() || command.arguments.find("...") != std::string_view::npos);
}

engine::JsonWriter BeginAnswer(bool ok) {
  engine::JsonWriter answer;
  answer.BeginMap();
  answer.Key("ok");
  answer.Bool(ok);
  return answer;
}

}  // namespace

// The index is not checked here: an optional argument has to go through the overload with a
// fallback.
double Request::Number(std::size_t index) const {
  const auto number = engine::ParseDouble(arguments[index]);
  if (!number) throw PlayError(fmt::format("expected a number, not \"{}\"", arguments[index]));
  return *number;
}

int Request::Choice(std::size_t index, std::initializer_list<std::string_view> choices) const {
  const auto* found = std::ranges::find(choices, arguments[index]);
  if (found == choices.end())
    throw PlayError(fmt::format("expected {}, not \"{}\"", fmt::join(choices, " or "), arguments[index]));
  return static_cast<int>(found - choices.begin());
}

// Needs at least one word, which RunCommands ensures by skipping blank lines.
void Execute(Player& player, std::span<const std::string> words, engine::JsonWriter& answer) {
  const auto command = std::ranges::find(Commands(), words.front(), &Command::name);
  if (command == Commands().end()) throw PlayError(fmt::format("unknown command \"{}\"", words.front()));
  if (!Accepts(*command, words.size() - 1))
    throw PlayError(fmt::format("usage: {} {}", command->name, command->arguments));
  Request request{player, words.subspan(1), answer};
  command->run(request);
}

int RunCommands(Player& player, std::istream& input, std::ostream& output, std::string_view scriptName) {
  int status = EXIT_SUCCESS;
  std::string line;
  for (int number = 1; status == EXIT_SUCCESS && player.IsRunning() && std::getline(input, line); ++number) {
    const auto words = Words(line);
    // Skipped lines still count, so the reported number matches the script.
    if (words.empty() || engine::Trim(line).starts_with('#')) continue;
    auto answer = BeginAnswer(true);
    try {
      Execute(player, words, answer);
      if (player.IsRunning() && player.GetRuntime().GetWorld().IsQuitRequested()) player.Quit();
    } catch (const PlayError& error) {
      // Starting afresh drops whatever the command had already added.
      answer = BeginAnswer(false);
      answer.Key("error");
      answer.String(error.what());
      if (!scriptName.empty()) {
        answer.Key("line");
        answer.Int(number);
        std::cerr << fmt::format("{}:{}: {}\n", scriptName, number, error.what());
        status = EXIT_FAILURE;
      }
    }
    answer.EndMap();
    // The flush lets a program at the other end of a pipe read each answer before it sends the
    // next command.
    output << answer.Text() << std::endl;
  }
  player.Quit();
  return status;
}

}  // namespace playtest
