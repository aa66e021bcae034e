/*
 * Looks up content files in the list of root folders, parses YAML documents and caches assets. A
 * document is either a file of its own or a member of a set file in its folder, and `FindDocument`
 * tries them in that order. Parsed documents, set members and assets stay in function-local
 * statics that are not emptied, so pointers to documents remain valid, while changes on disk after
 * the first lookup go unseen.
 */
#include "engine/core/content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/content_folders.h"
#include "engine/core/text.h"

namespace engine::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDocumentExtension = ".yaml";
constexpr std::string_view kSetSuffix = ".set";

template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

bool StaysInside(std::string_view path) {
  // The explicit length 2 keeps the null character in the search set; a plain literal would end
  // before it.
  if (path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  // Refusing empty parts also refuses a leading slash, which would make `root / path` drop the
  // root.
  return std::ranges::none_of(Split(path, '/'), [](auto part) { return part.empty() || part == "." || part == ".."; });
}

std::string Join(std::string_view folder, std::string_view name) {
  return folder.empty() ? std::string(name) : fmt::format("{}/{}", folder, name);
}

std::set<std::string> EntryNames(std::string_view folder, fs::file_type type) {
  std::set<std::string> names;
  // An empty folder means the roots themselves, so it skips the path check.
  if (!folder.empty() && !StaysInside(folder)) return names;
  for (const auto& root : Folders()) {
    std::error_code missing;
    // A root without this folder only sets the error code and yields no entries.
    for (const auto& entry : fs::directory_iterator(root / folder, missing)) {
      if (entry.status(missing).type() == type) names.insert(entry.path().filename().string());
    }
  }
  return names;
}

const Value* FindDocumentFile(std::string_view path) {
  // An absent document is stored as an empty optional, so the disk is not searched for it again.
  static ByPath<std::optional<Value>> parsed;
  auto found = parsed.find(path);
  if (found == parsed.end()) {
    std::optional<Value> document;
    if (FindFile(path, kDocumentExtension)) {
      document = ParseYaml(ReadText(path, kDocumentExtension), fmt::format("{}{}", path, kDocumentExtension));
    }
    found = parsed.emplace(path, std::move(document)).first;
  }
  return found->second ? &*found->second : nullptr;
}

/// The members of all the set files of a folder.
const ByPath<const Value*>& SetMembers(std::string_view folder) {
  static ByPath<ByPath<const Value*>> folders;
  if (const auto found = folders.find(folder); found != folders.end()) return found->second;
  ByPath<const Value*> members;
  for (const auto& file : ListFiles(folder, kDocumentExtension)) {
    // The listed paths have already lost ".yaml", so "items/a.set.yaml" arrives as "items/a.set".
    if (!file.ends_with(kSetSuffix)) continue;
    for (const auto& [name, document] : FindDocumentFile(file)->Members()) {
      const auto path = Join(folder, name);
      // A clash is either two set members with one path or a member beside a file of its own.
      // Member "sword" of "items/a.set.yaml" clashes with "items/sword.yaml".
      if (!members.emplace(path, &document).second || FindFile(path, kDocumentExtension)) {
        document.Fail(fmt::format("\"{}\" is defined twice", path));
      }
    }
  }
  return folders.emplace(folder, std::move(members)).first->second;
}

}  // namespace

// The newest folder goes to the front, and since `FindFile` takes the first hit, its files hide
// those of the same path in older folders. Add folders before the first lookups, as cached results
// are not searched for again.
void AddFolder(fs::path folder) { Folders().insert(Folders().begin(), std::move(folder)); }

std::optional<fs::path> FindFile(std::string_view path, std::string_view extension) {
  if (!StaysInside(path)) return std::nullopt;
  for (const auto& root : Folders()) {
    auto file = root / fmt::format("{}{}", path, extension);
    if (std::error_code unreadable; fs::is_regular_file(file, unreadable)) return file;
  }
  return std::nullopt;
}

std::string ReadText(std::string_view path, std::string_view extension) {
  // A file that is not found becomes an empty path, which fails to open, so both cases end in the
  // error below.
  const std::ifstream stream(FindFile(path, extension).value_or(fs::path()), std::ios::binary);
  if (!stream) throw DataError(fmt::format("the content file {}{} is missing or unreadable", path, extension));
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) {
  std::vector<std::string> paths;
  for (const std::string_view name : EntryNames(folder, fs::file_type::regular)) {
    if (name.ends_with(extension)) paths.push_back(Join(folder, name.substr(0, name.size() - extension.size())));
  }
  // Cutting the extension can change the order: "a-b.wav" sorts before "a.wav", but "a" before
  // "a-b".
  std::ranges::sort(paths);
  return paths;
}

const Value* FindDocument(std::string_view path) {
  if (const Value* document = FindDocumentFile(path)) return document;
  const auto slash = path.rfind('/');
  // "a/b/c" is sought among the sets of "a/b", by its full path.
  const auto& members = SetMembers(slash == std::string_view::npos ? "" : path.substr(0, slash));
  const auto found = members.find(path);
  return found == members.end() ? nullptr : found->second;
}

std::vector<std::string> ListDocuments(std::string_view folder) {
  auto paths = ListFiles(folder, kDocumentExtension);
  std::erase_if(paths, [](const std::string& path) { return path.ends_with(kSetSuffix); });
  for (const auto& member : SetMembers(folder)) paths.push_back(member.first);
  std::ranges::sort(paths);
  return paths;
}

std::vector<std::string> ListFolders(std::string_view folder) {
  std::vector<std::string> paths;
  for (const auto& name : EntryNames(folder, fs::file_type::directory)) paths.push_back(Join(folder, name));
  return paths;
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::shared_ptr<const void> CachedAsset(std::type_index type, std::string_view path,
                                        const std::function<std::shared_ptr<const void>()>& make) {
  // Kept apart by type, so one path can name assets of several types.
  static std::map<std::type_index, ByPath<std::shared_ptr<const void>>> caches;
  auto& cache = caches[type];
  if (const auto found = cache.find(path); found != cache.end()) return found->second;
  // A null result is cached too; if `make` throws, nothing is stored and the next call tries
  // again.
  return cache.emplace(path, make()).first->second;
}

}  // namespace engine::content
