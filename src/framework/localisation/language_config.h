#pragma once

#include <array>
#include <string_view>

namespace game {

/// The fixed table of translations. Where a text stands in several rows, the first counts.
struct LanguageConfig {
  /// The row's version, its Chinese text and its English text; a language's number is its column.
  using Row = std::array<std::string_view, 3>;

  static constexpr int kChinese = 1;
  static constexpr int kEnglish = 2;

  static const std::array<Row, 155> languageArray;
};

}  // namespace game
