#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/core.h>

#include "engine/core/fields.h"

namespace game {

/// Records to and from JSON: the save files in the data folder, and the tables of the configuration.
class JsonMangaer {
 public:
  static std::filesystem::path PathOf(std::string_view fileName);

  /// On an error the old file stays as it was.
  template <class Record>
  [[nodiscard]] static std::error_code SaveJson(const Record& record, std::string_view fileName) {
    return WriteText(fileName, engine::ToJson(record));
  }

  /// Nothing when there is no such file. Throws `engine::DataError` when it does not hold such a record, or when
  /// `checkDocument` refuses the document before it is read as one.
  template <class Record>
  static std::optional<Record> LoadJsonData(std::string_view fileName,
                                            void (*checkDocument)(const engine::Value&) = nullptr) {
    const std::optional<Document> document = ReadDocument(fileName);
    if (!document) return std::nullopt;
    if (checkDocument) checkDocument(document->value);
    std::optional<Record> record = engine::Read<Record>(document->value);
    LogLoaded(fileName, document->bytes);
    return record;
  }

  /// The rows of one table. Throws `engine::DataError`, naming the table and the row.
  template <class Row>
  static std::vector<Row> AnalysisJsonDataArray(const engine::Value& configs, std::string_view tabName) {
    std::vector<Row> rows;
    const engine::Value* table = configs.Find(tabName);
    if (!table || !table->IsList()) configs.Fail(fmt::format("the table {} is missing", tabName));
    try {
      for (const engine::Value& row : table->Items()) rows.push_back(engine::Read<Row>(row));
    } catch (const engine::DataError& error) {
      throw engine::DataError(fmt::format("{}, row {}: {}", tabName, rows.size(), error.what()));
    }
    return rows;
  }

 private:
  struct Document {
    engine::Value value;
    std::size_t bytes = 0;
  };

  static std::error_code WriteText(std::string_view fileName, std::string_view text);
  static std::optional<Document> ReadDocument(std::string_view fileName);
  static void LogLoaded(std::string_view fileName, std::size_t bytes);
};

}  // namespace game
