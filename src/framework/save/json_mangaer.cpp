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

std::optional<engine::Value> JsonMangaer::ReadDocument(std::string_view fileName) {
  const std::filesystem::path path = PathOf(fileName);
  if (std::error_code error; !std::filesystem::exists(path, error) && !error) {
    engine::Log("没有存档文件");
    return std::nullopt;
  }
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) throw engine::DataError(path.filename().string() + ": the file cannot be read");

  engine::Value document = engine::ParseJson(*text, path.filename().string());
  if (!document.IsMap()) document.Fail("expected a record");
  engine::Log("读档成功！{}", *text);
  return document;
}

}  // namespace game
