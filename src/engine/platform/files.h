#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The most that `ReadFile` takes: far more than any save or setting holds, yet little to keep in memory.
inline constexpr std::size_t kMostFileBytes = 4 << 20;

/// The whole of a regular file, or nothing when there is no such file. Nothing in its place can make this wait or
/// read for ever: a pipe, a device or a folder is refused unopened, and so is a file of more than `kMostFileBytes`.
/// Throws `DataError`, naming the file and the reason, when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// An advisory lock on a file, which the kernel lets go when the process ends, however it ends.
class FileLock {
 public:
  /// Takes the lock, creating the file when it is missing, without waiting for another holder.
  explicit FileLock(const std::filesystem::path& path);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  /// False when another holder has it. A lock file that cannot be opened at all counts as held: it lies in a
  /// folder that this process cannot write, where it can spoil nothing. So does one on a file system without locks.
  bool IsHeld() const { return isHeld; }

 private:
  int descriptor = -1;
  bool isHeld = false;
};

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
