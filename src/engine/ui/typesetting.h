// Lengths here are in ems: multiples of the font size.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine::ui {

struct Letter {
  char32_t character = 0;
  float advance = 0;
  /// From the <color> tag that it lies in.
  std::optional<Color> color;
};

struct Line {
  std::span<const Letter> letters;
  /// Without the spaces at which it was broken.
  float width = 0;
};

/// The letters of a text, with its colour tags carried out. Anything else in angle brackets is ordinary text.
std::vector<Letter> ReadLetters(std::string_view text, Text::Font font);

/// Breaks at line feeds and wherever `width` is exceeded: between words, or between Chinese characters,
/// but never before a closing mark or after an opening one, and never so that a paragraph ends in a line of a
/// single character and its marks. There is always at least one line.
std::vector<Line> BreakLines(std::span<const Letter> letters, float width);

float WidestOf(std::span<const Line> lines);

}  // namespace engine::ui
