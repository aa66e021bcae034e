#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

/// Parses a JSON text. Throws `DataError`, naming `fileName`, when it is malformed or absurdly deep.
Value ParseJson(std::string_view text, std::string_view fileName);

/// Writes JSON on one line, without spaces, in plain ASCII with upper-case \u escapes.
class JsonWriter {
 public:
  void BeginMap();
  void EndMap();
  void BeginList();
  void EndList();
  void Key(std::string_view key);

  void Null();
  void Bool(bool flag);
  void Int(std::int64_t number);
  /// At most 15 significant digits, and always with a point or an exponent.
  void Number(double number);
  void String(std::string_view text);

  const std::string& Text() const { return out; }
  std::string Take() { return std::move(out); }

 private:
  void Separate();

  std::string out;
};

}  // namespace engine
