#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Small values that outlive the process. Every change is written at once.
class KeyValueStore {
 public:
  /// A file that cannot be read is set aside under another name and the store starts empty; when it cannot be set
  /// aside, it stays, and the values live only as long as the store.
  explicit KeyValueStore(std::filesystem::path file);

  bool Has(std::string_view key) const { return values.contains(key); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
  void Remove(std::string_view key);

 private:
  void Save() const;

  std::filesystem::path file;
  std::map<std::string, std::string, std::less<>> values;
  /// False while an unreadable file is in the way, which no save may replace.
  bool isWritable = true;
};

}  // namespace engine
