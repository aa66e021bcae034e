#pragma once

#include <filesystem>
#include <string_view>

namespace engine {
class Node;
}

namespace game {

/// A developer's tool: collects the texts of labels as rows for the table of translations.
struct FileManager {
  static constexpr char kCollectionFile[] = "E:/languageconfig.txt";

  /// Deletes the collection file.
  static void addRootText(const std::filesystem::path& file = kCollectionFile);
  /// Appends a row for each text on and below the node that is no number and was not collected before.
  static void partText(const engine::Node& gopart, const std::filesystem::path& file = kCollectionFile);
  /// Appends a line, but only while the language manager's `printTextArrr` is on.
  static void WriteFile(const std::filesystem::path& path, std::string_view line);
  /// An optional sign, digits and at most one point; the empty text too.
  static bool IsNumeric(std::string_view value);
};

}  // namespace game
