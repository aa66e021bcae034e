/*
 * Reads JSON into a Value tree and writes JSON text. In reading, the RapidJSON reader calls
 * JsonHandler as it meets keys, values and brackets; the handler stamps values with their line and
 * feeds a ValueBuilder, from which ParseJson takes the finished tree. In writing, JsonWriter
 * appends to one string and keeps no other state, so callers must pair each Begin with its End and
 * write a Key before each map member.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "engine/core/text.h"
#include "engine/core/value_builder.h"

namespace engine {
namespace {

class JsonHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonHandler> {
 public:
  JsonHandler(std::string_view text, const rapidjson::MemoryStream& stream, std::string_view file)
      : text(text), stream(stream), origin{Origin::KeepFileName(file), 1} {}

  bool Null() { return Add(Value()); }
  bool Bool(bool flag) { return Add(Value(flag)); }
  bool String(const char* characters, rapidjson::SizeType length, bool) {
    return Add(Value(std::string(characters, length)));
  }
  // Numbers arrive as text because of the flag given to Parse. A whole number thus need not pass
  // through a double, which is exact only up to 2^53; what ParseLong refuses is tried as a double.
  bool RawNumber(const char* characters, rapidjson::SizeType length, bool) {
    const std::string_view digits(characters, length);
    if (const auto whole = ParseLong(digits)) return Add(Value(static_cast<std::int64_t>(*whole)));
    const auto real = ParseDouble(digits);
    if (!real) Here({}).Fail("the number is out of range");
    return Add(Value(*real));
  }
  bool Key(const char* characters, rapidjson::SizeType length, bool) {
    builder.Key({characters, length});
    return true;
  }
  bool StartObject() { return Open(Value::EmptyMap()); }
  bool StartArray() { return Open(Value::EmptyList()); }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool EndArray(rapidjson::SizeType) { return Close(); }

  /// Stamps `value` with the line that the reader has reached.
  Value Here(Value value) {
    const auto read = text.substr(counted, stream.Tell() - counted);
    origin.line += static_cast<int>(std::ranges::count(read, '\n'));
    counted += read.size();
    value.origin = origin;
    return value;
  }

  ValueBuilder builder;

 private:
  bool Add(Value value) {
    builder.Add(Here(std::move(value)));
    return true;
  }
  bool Open(Value container) {
    builder.Open(Here(std::move(container)));
    return true;
  }
  bool Close() {
    builder.Close();
    return true;
  }

  std::string_view text;
  const rapidjson::MemoryStream& stream;
  std::size_t counted = 0;
  Origin origin;
};

}  // namespace

Value ParseJson(std::string_view text, std::string_view fileName) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark must go before the stream and the handler are made, because the handler uses stream
  // positions as indexes into `text`.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  rapidjson::MemoryStream stream(text.data(), text.size());
  JsonHandler handler(text, stream, fileName);
  const auto result = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, handler);
  // The empty value serves only to carry the line at which reading stopped.
  if (!result) handler.Here({}).Fail(rapidjson::GetParseError_En(result.Code()));
  return handler.builder.Take();
}

void JsonWriter::Separate() {
  // The last character tells whether a comma is due. A string value ending in a colon does not
  // confuse this, since its closing quote comes last.
  if (!out.empty() && out.back() != '{' && out.back() != '[' && out.back() != ':') out += ',';
}

void JsonWriter::BeginMap() {
  Separate();
  out += '{';
}

void JsonWriter::EndMap() { out += '}'; }

void JsonWriter::BeginList() {
  Separate();
  out += '[';
}

void JsonWriter::EndList() { out += ']'; }

void JsonWriter::Key(std::string_view key) {
  // String puts the comma before the key; the colon added after it then keeps the value from
  // getting one.
  String(key);
  out += ':';
}

void JsonWriter::Null() {
  Separate();
  out += "null";
}

void JsonWriter::Bool(bool flag) {
  Separate();
  out += flag ? "true" : "false";
}

void JsonWriter::Int(std::int64_t number) {
  Separate();
  const fmt::format_int digits(number);
  out.append(digits.data(), digits.size());
}

// Negative zero equals 0 and so loses its sign. 3 is printed as "3" and gets ".0", without which
// ParseJson would read it back as an integer; 1e20 becomes "1E+20" and needs no point.
void JsonWriter::Number(double number) {
  constexpr int kSignificantDigits = 15;
  // JSON has no word for these, and a file that held one could not be read back.
  if (!std::isfinite(number) || number == 0) number = 0;
  // The longest result has a sign, 15 digits, a point and an exponent such as e-308: 22
  // characters.
  char buffer[32];
  char* end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::general, kSignificantDigits).ptr;
  std::replace(buffer, end, 'e', 'E');
  const std::string_view digits(buffer, end);
  Separate();
  out += digits;
  if (digits.find_first_of(".E") == std::string_view::npos) out += ".0";
}

void JsonWriter::String(std::string_view text) {
  // These two strings run in step: newline is at index 4 of the first, and its letter n at index 4
  // of the second.
  constexpr std::u16string_view kShortEscapes = u"\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
  const auto isPlain = [](auto c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  Separate();
  out += '"';
  if (std::ranges::all_of(text, isPlain)) {
    out += text;
  } else {
    for (const char16_t unit : ToUtf16(text)) {
      if (isPlain(unit)) {
        out += static_cast<char>(unit);
      } else if (const auto index = kShortEscapes.find(unit); index != std::u16string_view::npos) {
        out += {'\\', kEscapeLetters[index]};
      } else {
        out += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
      }
    }
  }
  out += '"';
}

}  // namespace engine
