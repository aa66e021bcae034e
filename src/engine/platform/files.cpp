#include "engine/platform/files.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  const int descriptor;
};

std::error_code WriteThrough(const std::filesystem::path& path, std::string_view contents) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.descriptor < 0) return LastError();
  while (!contents.empty()) {
    const auto written = write(file.descriptor, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return fdatasync(file.descriptor) == 0 ? std::error_code() : LastError();
}

/// A rename lives in the folder, so the folder is flushed too: otherwise a power cut can bring back the old file.
/// The new file is in place whether or not this succeeds, so a failure here is not reported.
void SyncFolderOf(const std::filesystem::path& path) {
  const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const OpenFile handle(folder, O_RDONLY | O_DIRECTORY);
  if (handle.descriptor >= 0) fsync(handle.descriptor);
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const OpenFile file(path, O_RDONLY);
  if (file.descriptor < 0) return std::nullopt;
  std::string contents;
  char buffer[16384];
  while (const auto count = read(file.descriptor, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) contents.append(buffer, static_cast<std::size_t>(count));
  }
  return contents;
}

std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
  const auto temporary = std::filesystem::path(path) += ".tmp";
  std::error_code error = WriteThrough(temporary, contents);
  if (!error) std::filesystem::rename(temporary, path, error);
  if (error) {
    unlink(temporary.c_str());
  } else {
    SyncFolderOf(path);
  }
  return error;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "bramblekeep-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(LastError(), "cannot make a temporary folder");
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
