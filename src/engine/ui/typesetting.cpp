#include "engine/ui/typesetting.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/ui/typeface.h"

namespace engine::ui {
namespace {

constexpr std::u32string_view kColorStart = U"<color=";
constexpr std::u32string_view kColorEnd = U"</color>";
constexpr std::u32string_view kClosingMarks = U"，。、；：？！）》】」』”’…～％,.;:?!)]%";
constexpr std::u32string_view kOpeningMarks = U"（《【「『“‘([";
/// The heading font is set so tightly that outlined characters would run together.
constexpr float kHeadingTracking = 0.04F;
constexpr char32_t kFirstIdeographic = 0x2E80;

/// Takes a colour tag off the front of `rest`, if one is there.
bool TakeTag(std::u32string_view& rest, std::vector<Color>& colors) {
  if (rest.starts_with(kColorEnd) && !colors.empty()) {
    colors.pop_back();
    rest.remove_prefix(kColorEnd.size());
    return true;
  }
  if (!rest.starts_with(kColorStart)) return false;
  const std::size_t end = rest.find(U'>');
  if (end == std::u32string_view::npos) return false;
  const auto color = Color::Parse(EncodeUtf8(rest.substr(kColorStart.size(), end - kColorStart.size())));
  if (!color) return false;
  colors.push_back(*color);
  rest.remove_prefix(end + 1);
  return true;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr auto kNowhere = std::u32string_view::npos;
  if (after == U' ' || kClosingMarks.find(after) != kNowhere || kOpeningMarks.find(before) != kNowhere) return false;
  return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// How many letters fit on the first line; a word that is longer than the line is split.
std::size_t FittingLength(std::span<const Letter> letters, float width) {
  std::size_t lastBreak = 0;
  float taken = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char32_t character = letters[i].character;
    if (character == U'\n') return i;
    if (i > 0 && MayBreakBetween(letters[i - 1].character, character)) lastBreak = i;
    taken += letters[i].advance;
    if (taken > width && i > 0 && character != U' ') return lastBreak > 0 ? lastBreak : i;
  }
  return letters.size();
}

bool IsMark(char32_t character) {
  constexpr auto kNowhere = std::u32string_view::npos;
  return character == U' ' || kClosingMarks.find(character) != kNowhere || kOpeningMarks.find(character) != kNowhere;
}

/// A paragraph that ends in a line of one character and its marks looks cut off.
bool IsLonely(std::span<const Letter> line) {
  return std::ranges::count_if(line, [](const Letter& letter) { return !IsMark(letter.character); }) == 1;
}

float WidthOf(std::span<const Letter> letters) {
  while (!letters.empty() && letters.back().character == U' ') letters = letters.first(letters.size() - 1);
  float width = 0;
  for (const Letter& letter : letters) width += letter.advance;
  return width;
}

/// How many letters go on the first line. When the rest of the paragraph would be a lonely last line, the first
/// gives it its own last character or word, as long as both keep more than one letter and the last still fits.
std::size_t LineLength(std::span<const Letter> letters, float width) {
  const std::size_t length = FittingLength(letters, width);
  if (length == letters.size() || letters[length].character == U'\n') return length;
  const auto after = letters.subspan(length);
  const auto rest =
      after.first(static_cast<std::size_t>(std::ranges::find(after, U'\n', &Letter::character) - after.begin()));
  if (!IsLonely(rest) || FittingLength(rest, width) < rest.size()) return length;
  for (std::size_t shorter = length - 1; shorter >= 2; --shorter) {
    if (!MayBreakBetween(letters[shorter - 1].character, letters[shorter].character)) continue;
    const auto last = letters.subspan(shorter, length - shorter + rest.size());
    return WidthOf(last) <= width ? shorter : length;
  }
  return length;
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, Text::Font font) {
  const std::u32string characters = DecodeUtf8(text);
  const float tracking = font == Text::Font::Heading ? kHeadingTracking : 0;
  std::vector<Letter> letters;
  std::vector<Color> colors;
  for (std::u32string_view rest = characters; !rest.empty();) {
    if (TakeTag(rest, colors)) continue;
    const char32_t character = rest.front() == U'\t' || rest.front() == U'\u00A0' ? U' ' : rest.front();
    rest.remove_prefix(1);
    if (character < U' ' && character != U'\n') continue;
    letters.push_back({character, Typeface::For(font, character).Advance(character) + tracking});
    if (!colors.empty()) letters.back().color = colors.back();
  }
  return letters;
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float width) {
  std::vector<Line> lines;
  for (bool more = true; more;) {
    Line line{letters.first(LineLength(letters, width))};
    letters = letters.subspan(line.letters.size());
    more = !letters.empty();
    if (more && letters.front().character == U'\n') letters = letters.subspan(1);
    while (more && !line.letters.empty() && line.letters.back().character == U' ') {
      line.letters = line.letters.first(line.letters.size() - 1);
    }
    for (const Letter& letter : line.letters) line.width += letter.advance;
    lines.push_back(line);
  }
  return lines;
}

float WidestOf(std::span<const Line> lines) { return std::ranges::max(lines, {}, &Line::width).width; }

}  // namespace engine::ui
