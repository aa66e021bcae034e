/*
 * Finds a record's file in the data folder and moves its JSON text between disk and memory.
 * Reading gives nothing when ReadFile has no text, and otherwise the parsed document with the size
 * of its text.
 */
#include "framework/save/json_mangaer.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace game {

std::filesystem::path JsonMangaer::PathOf(std::string_view fileName) {
  return engine::Platform::Current().DataFolder() / fmt::format("{}.json", fileName);
}

std::error_code JsonMangaer::WriteText(std::string_view fileName, std::string_view text) {
  return engine::ReplaceFile(PathOf(fileName), text);
}

std::optional<JsonMangaer::Document> JsonMangaer::ReadDocument(std::string_view fileName) {
  const std::filesystem::path path = PathOf(fileName);
  std::optional<std::string> text = engine::ReadFile(path);
  if (!text) {
    engine::Log("没有存档文件");
    return std::nullopt;
  }
  Document document{engine::ParseJson(*text, path.filename().string()), text->size()};
  // A list or a bare number is valid JSON too, but has no named fields to fill a record from.
  if (!document.value.IsMap()) document.value.Fail("expected a record");
  return document;
}

// A record can run to megabytes, so the log gives only its size.
void JsonMangaer::LogLoaded(std::string_view fileName, std::size_t bytes) {
  engine::Log("读档成功！{}.json, {} bytes", fileName, bytes);
}

}  // namespace game
