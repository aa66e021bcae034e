#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// The number that the whole text spells, if it does and the number fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
