/*
 * Keeps a map of texts in memory and mirrors it to a JSON file. The constructor loads the file,
 * and a change made by SetString or Remove rewrites it whole through ReplaceFile, unless a damaged
 * file that could not be moved blocks saving.
 */
#include "engine/platform/key_value_store.h"

#include "engine/core/codec.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace engine {

KeyValueStore::KeyValueStore(std::filesystem::path path) : file(std::move(path)) {
  try {
    // A missing file is no error: the store starts empty and the first change creates it.
    if (const auto text = ReadFile(file)) values = Read<decltype(values)>(ParseJson(*text, file.string()));
  } catch (const DataError& error) {
    // For example, store.json becomes store.json.damaged.
    const auto aside = std::filesystem::path(file) += ".damaged";
    std::error_code failure;
    std::filesystem::rename(file, aside, failure);
    isWritable = !failure;
    WriteLogLine("warning", isWritable ? fmt::format("{}; the file is kept as {}", error.what(), aside.string())
                                       : fmt::format("{}; it cannot be kept aside ({}), so nothing is stored in it",
                                                     error.what(), failure.message()));
  }
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  return ParseInt(GetString(key)).value_or(fallback);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  // An unchanged value costs no write. Has is needed because GetString returns the same for a
  // missing key and a stored empty text.
  if (Has(key) && GetString(key) == value) return;
  values.insert_or_assign(std::string(key), value);
  Save();
}

void KeyValueStore::Remove(std::string_view key) {
  if (values.erase(std::string(key)) > 0) Save();
}

void KeyValueStore::Save() const {
  if (!isWritable) return;
  JsonWriter writer;
  writer.BeginMap();
  for (const auto& [key, value] : values) {
    writer.Key(key);
    writer.String(value);
  }
  writer.EndMap();
  if (const auto error = ReplaceFile(file, writer.Text())) {
    // The new value stays in memory, and the next change writes the whole map again.
    WriteLogLine("warning", fmt::format("cannot write {}: {}", file.string(), error.message()));
  }
}

}  // namespace engine
