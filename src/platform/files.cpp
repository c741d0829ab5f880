#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

namespace kelvoran {
namespace {

struct CloseFile {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, CloseFile>;

void require(bool succeeded, const Path& file) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), file.string());
}

Stream open(const Path& file, const char* mode) {
  Stream stream(std::fopen(file.c_str(), mode));
  require(stream != nullptr, file);
  return stream;
}

bool succeeds(const auto& step) {
  try {
    step();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

FileFault faultOfError(int error) {
  switch (error) {
    case ENOENT: return FileFault::missing;
    case EACCES:
    case EPERM: return FileFault::denied;
    case EROFS: return FileFault::readOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileFault::full;
    case EIO: return FileFault::broken;
    case ENOTDIR:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY: return FileFault::inTheWay;
    default: return FileFault::other;
  }
}

}  // namespace

FileFault faultOf(const std::system_error& failure) {
  const std::error_condition condition = failure.code().default_error_condition();
  return condition.category() == std::generic_category() ? faultOfError(condition.value()) : FileFault::other;
}

Path temporaryFor(const Path& file) { return file.string() + ".tmp"; }

bool tryCreateFolder(Files& files, const Path& folder) {
  return succeeds([&] { files.createFolder(folder); });
}

bool replaceFile(Files& files, const Path& file, std::string_view bytes) {
  const Path temporary = temporaryFor(file);
  const bool replaced = succeeds([&] {
    files.createFolder(file.parent_path());
    files.write(temporary, bytes);
    files.move(temporary, file);
    files.flushFolder(file.parent_path());
  });
  if (!replaced) succeeds([&] { files.remove(temporary); });
  return replaced;
}

void writeNewFile(const Path& file, std::string_view bytes) {
  const int handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  require(handle >= 0, file);
  bool written = true;
  for (std::size_t done = 0; written && done < bytes.size();) {
    const ssize_t count = ::write(handle, bytes.substr(done).data(), bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    written = count > 0;
    if (count == 0) errno = EIO;
    if (written) done += static_cast<std::size_t>(count);
  }
  written = written && fsync(handle) == 0;
  const int error = errno;
  close(handle);
  errno = error;
  require(written, file);
}

DiskFiles::DiskFiles(Path dataFolder, Path sharedFolder)
    : dataFolder_(std::move(dataFolder)), sharedFolder_(std::move(sharedFolder)) {}

FolderLock::FolderLock(const Path& dataFolder) {
  const auto inData = lock(dataFolder);
  const auto inSave = lock(dataFolder / "Save");
  if (outcome_ == Outcome::heldByAnother) return;
  if (!inData || !inSave) {
    outcome_ = Outcome::held;
  } else {
    fault_ = *inData;
  }
}

FolderLock::~FolderLock() {
  for (const int handle : handles_) close(handle);
}

std::optional<FileFault> FolderLock::lock(const Path& folder) {
  const Path file = folder / "kelvoran.lock";
  // A lock file that is already there can be locked in a folder that has since become read-only.
  int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0 && errno == ENOENT) handle = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (handle < 0) return faultOfError(errno);
  handles_.push_back(handle);
  if (flock(handle, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
  if (errno == EWOULDBLOCK) outcome_ = Outcome::heldByAnother;
  return faultOfError(errno);
}

bool DiskFiles::exists(const Path& path) const {
  std::error_code unknown;
  return std::filesystem::status(path, unknown).type() != std::filesystem::file_type::not_found;
}

Entry DiskFiles::entryAt(const Path& path) const {
  struct stat status{};
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? Entry::none : Entry::other;
  if (S_ISREG(status.st_mode)) return Entry::file;
  if (S_ISLNK(status.st_mode)) return Entry::link;
  if (S_ISDIR(status.st_mode)) return Entry::folder;
  return Entry::other;
}

std::string DiskFiles::read(const Path& file) const {
  // Opened without waiting, so that a pipe in a file's place is refused rather than read until someone writes to it.
  const int handle = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  require(handle >= 0, file);
  struct stat status{};
  if (fstat(handle, &status) != 0 || (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))) {
    const int error = S_ISREG(status.st_mode) ? errno : EEXIST;
    close(handle);
    errno = error;
    require(false, file);
  }
  const Stream stream(fdopen(handle, "rb"));
  if (!stream) close(handle);
  require(stream != nullptr, file);
  std::string bytes;
  std::array<char, 16'384> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
    bytes.append(block.data(), count);
  }
  require(std::ferror(stream.get()) == 0, file);
  return bytes;
}

std::vector<Path> DiskFiles::list(const Path& folder) const {
  std::vector<Path> files;
  if (std::filesystem::is_symlink(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (std::filesystem::is_regular_file(entry.symlink_status())) files.push_back(entry.path());
  }
  return files;
}

void DiskFiles::createFolder(const Path& folder) { std::filesystem::create_directories(folder); }

void DiskFiles::write(const Path& file, std::string_view bytes) {
  const Stream stream = open(file, "wb");
  require(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1, file);
  require(std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0, file);
}

void DiskFiles::create(const Path& file, std::string_view bytes) { writeNewFile(file, bytes); }

void DiskFiles::link(const Path& from, const Path& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return;
  // Some disks keep one name to a file.
  if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP) require(false, to);
  create(to, read(from));
}

void DiskFiles::move(const Path& from, const Path& to) { std::filesystem::rename(from, to); }

void DiskFiles::flushFolder(const Path& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  require(handle >= 0, folder);
  const bool flushed = fsync(handle) == 0;
  const int error = errno;
  close(handle);
  errno = error;
  require(flushed, folder);
}

void DiskFiles::remove(const Path& file) { std::filesystem::remove(file); }

}  // namespace kelvoran
