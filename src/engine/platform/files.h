#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file so that it holds either its old or its new contents, whenever the process or the power stops:
/// the bytes go to a temporary file, which is flushed to disk and renamed, and the folder is flushed. On an error
/// the old file stays.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// A new, empty folder that is removed with its contents when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace engine
