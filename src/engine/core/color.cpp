/*
 * Turns colour text into a `Color`. `Parse` takes off an alpha suffix first, then reads the rest
 * as hex digits or looks it up in the palette document. Palette entries must themselves be hex, so
 * one name cannot refer to another.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/content.h"
#include "engine/core/text.h"

namespace engine {
namespace {

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12345g" is refused here.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#ff8000" gives 0xff8000 and becomes 0xff8000ff, which is opaque.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
  return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    const auto color = Parse(text.substr(0, slash));
    const auto alpha = ParseDouble(text.substr(slash + 1));
    if (!color || !alpha) return std::nullopt;
    return color->WithAlpha(static_cast<float>(*alpha));
  }
  if (text.starts_with('#')) return ParseHex(text);
  const Value* palette = content::FindDocument("palette");
  const Value* entry = palette ? palette->Find(text) : nullptr;
  return entry ? ParseHex(entry->AsString()) : std::nullopt;
}

}  // namespace engine
