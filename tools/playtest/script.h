#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "playtest/player.h"

namespace playtest {

/// One command being carried out: its arguments, and the answer that it may add members to.
struct Request {
  /// These throw `PlayError` when the argument is not of that kind.
  double Number(std::size_t index) const;
  double Number(std::size_t index, double fallback) const {
    return index < arguments.size() ? Number(index) : fallback;
  }
  /// The place of the argument among `choices`.
  int Choice(std::size_t index, std::initializer_list<std::string_view> choices) const;

  Player& player;
  std::span<const std::string> arguments;
  engine::JsonWriter& answer;
};

struct Command {
  std::string_view name;
  /// Its arguments as the help shows them; those in brackets are optional, and "..." takes any number.
  std::string_view arguments;
  std::string_view help;
  void (*run)(Request&);
};

std::span<const Command> Commands();

/// Carries out the command that `words` spell. Throws `PlayError`.
void Execute(Player& player, std::span<const std::string> words, engine::JsonWriter& answer);

/// Answers each line of `input` by one line of JSON. With a `scriptName`, the first failure ends the run.
/// Gives the exit status.
int RunCommands(Player& player, std::istream& input, std::ostream& output, std::string_view scriptName);

}  // namespace playtest
