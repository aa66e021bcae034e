#include "engine/platform/files.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/value.h"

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
  // Whatever lies under the temporary name goes first, so that the bytes go to a new file of their own: a pipe there
  // would make the open wait, and a link would send them elsewhere. A folder there stays, and the open fails.
  unlink(path.c_str());
  const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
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

/// Empty for a regular file of a size that may be read; otherwise what it is instead.
std::string ProblemOf(const struct stat& status) {
  switch (status.st_mode & S_IFMT) {
    case S_IFREG:
      if (static_cast<std::size_t>(status.st_size) <= kMostFileBytes) return {};
      return fmt::format("it holds {} bytes, more than the {} that may be read", status.st_size, kMostFileBytes);
    case S_IFIFO:
      return "it is a named pipe, not a file";
    case S_IFCHR:
    case S_IFBLK:
      return "it is a device, not a file";
    case S_IFDIR:
      return "it is a folder, not a file";
    case S_IFSOCK:
      return "it is a socket, not a file";
    default:
      return "it is not a file";
  }
}

[[noreturn]] void FailToRead(const std::filesystem::path& path, std::string_view problem) {
  throw DataError(fmt::format("{}: {}", path.string(), problem));
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  // What the path names is looked at before it is opened, since merely opening some devices does something.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    FailToRead(path, LastError().message());
  }
  if (const std::string problem = ProblemOf(status); !problem.empty()) FailToRead(path, problem);
  // Opened without waiting, and looked at once more, in case something else has taken the file's place meanwhile.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (file.descriptor < 0) FailToRead(path, LastError().message());
  if (fstat(file.descriptor, &status) != 0) FailToRead(path, LastError().message());
  if (const std::string problem = ProblemOf(status); !problem.empty()) FailToRead(path, problem);

  std::string contents;
  char buffer[16384];
  while (const auto count = read(file.descriptor, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) FailToRead(path, LastError().message());
    if (count > 0) contents.append(buffer, static_cast<std::size_t>(count));
    // The file may be growing while it is read.
    if (contents.size() > kMostFileBytes) FailToRead(path, fmt::format("it holds more than {} bytes", kMostFileBytes));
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

FileLock::FileLock(const std::filesystem::path& path) {
  // Whatever lies in the file's place, opening it must not wait.
  constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  descriptor = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  if (descriptor < 0) descriptor = open(path.c_str(), O_RDONLY | kFlags);
  if (descriptor < 0) {
    isHeld = true;
    return;
  }
  int result = 0;
  do {
    result = flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  // A file system without locks cannot tell; only a holder that is there stops this one.
  isHeld = result == 0 || errno != EWOULDBLOCK;
}

FileLock::~FileLock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace engine
