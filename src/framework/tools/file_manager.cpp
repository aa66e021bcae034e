/*
 * Collects label texts as rows of a text file: partText walks a node's labels, IsNumeric and a set
 * kept in the current world sift out numbers and repeats, and WriteFile appends what is left.
 * Nothing is written unless the language manager exists and has its switch on.
 */
#include "framework/tools/file_manager.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "framework/localisation/language_manager.h"

namespace game {
namespace {

struct CollectedTexts : engine::System {
  std::set<std::string> addht;
};

}  // namespace

void FileManager::addRootText(const std::filesystem::path& file) { std::filesystem::remove(file); }

void FileManager::partText(const engine::Node& gopart, const std::filesystem::path& file) {
  auto& addht = engine::World::Current().Get<CollectedTexts>().addht;
  for (const auto* label : gopart.GetAllInChildren<engine::ui::Text>(true)) {
    const std::string& text = label->GetText();
    if (!IsNumeric(text) && addht.insert(text).second) WriteFile(file, fmt::format(R"({{"1.0","","{}"}},)", text));
  }
}

void FileManager::WriteFile(const std::filesystem::path& path, std::string_view line) {
  if (!LanguageManager::_instance || !LanguageManager::_instance->printTextArrr) return;
  std::ofstream file(path, std::ios::app);
  if (!(file << line << '\n' << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

bool FileManager::IsNumeric(std::string_view value) {
  // One sign at most comes off, so "-12.5" leaves "12.5" and counts as a number, while "1.2.3" has
  // two points and is collected as text.
  if (value.starts_with('+') || value.starts_with('-')) value.remove_prefix(1);
  return value.find_first_not_of("0123456789.") == std::string_view::npos && std::ranges::count(value, '.') <= 1;
}

}  // namespace game
