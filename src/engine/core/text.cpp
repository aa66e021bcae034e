/*
 * Converts text between UTF-8, UTF-16 and code points, cuts it into pieces, and reads numbers from
 * it. Both UTF-16 conversions go through code points, so they share the UTF-8 decoder and encoder
 * here. Malformed input doesn't stop a conversion: U+FFFD takes its place. The number parsers
 * share ParseWhole and answer with an empty optional on failure.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;

bool IsSurrogate(char32_t point) { return point >= kHighSurrogate && point <= 0xDFFF; }

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // Requiring the end to be reached refuses "12px", and an overflow shows up in the error code.
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
      points += lead;
      continue;
    }
    // Counts the continuation bytes to come. For 0xC3 0xA9 it is 1, the mask 0x1F leaves 3, and 3
    // << 6 | 0x29 gives U+00E9.
    int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t point = lead & (0x3FU >> missing);
    // A stray continuation byte takes nothing more and ends as U+FFFD. A byte that breaks a
    // sequence isn't consumed, so 0xC3 followed by "A" gives U+FFFD and then "A".
    for (; lead >= 0xC2 && missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
      point = point << 6 | (text[i++] & 0x3F);
    }
    points += missing == 0 && point >= 0x80 && point <= 0x10FFFF && !IsSurrogate(point) ? point : kReplacement;
  }
  return points;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t point : text) {
    const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < kFirstPaired ? 2 : 3;
    bytes += static_cast<char>(kLeads[trailing] | point >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
  }
  return bytes;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t point : DecodeUtf8(text)) {
    if (point < kFirstPaired) {
      units += static_cast<char16_t>(point);
    } else {
      // U+1F600 less 0x10000 is 0xF600. Its upper bits, 0x3D, give 0xD83D, and the low ten, 0x200,
      // give 0xDE00.
      units += static_cast<char16_t>(kHighSurrogate + ((point - kFirstPaired) >> 10));
      units += static_cast<char16_t>(kLowSurrogate + (point & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    // Zero is no surrogate, so a high half at the end of the text becomes U+FFFD.
    const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
    if (!IsSurrogate(unit)) {
      points += unit;
    } else if (unit < kLowSurrogate && IsSurrogate(next) && next >= kLowSurrogate) {
      points += static_cast<char32_t>(kFirstPaired + ((unit - kHighSurrogate) << 10) + (next - kLowSurrogate));
      ++i;
    } else {
      points += kReplacement;
    }
  }
  return EncodeUtf8(points);
}

// The pieces are views into `text`, which must outlive them. "a,,b" gives three pieces, and an
// empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<long long> ParseLong(std::string_view text) { return ParseWhole<long long>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const auto number = ParseWhole<double>(text);
  // from_chars also accepts "inf" and "nan". Refusing them here lets such words stay texts in
  // Value::FromPlainText.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace engine
