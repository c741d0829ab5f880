#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/folder_lock.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

struct CloseFile {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, CloseFile>;

void require(bool succeeded, const Path& file) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), file.string());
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
    case EDQUOT: return FileFault::full;
    case EFBIG: return FileFault::sizeLimit;
    case EIO: return FileFault::broken;
    case ENOTDIR:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY: return FileFault::inTheWay;
    case EOVERFLOW: return FileFault::tooLarge;
    case ELOOP: return FileFault::link;
    case EMFILE: return FileFault::tooManyOpen;
    default: return FileFault::other;
  }
}

/// Makes the file and writes it, returning once the bytes are on the disk. Whatever is already in its place, a link
/// included, makes it fail rather than be written through.
void writeNewFile(const Anchor& at, const Path& file, std::string_view bytes) {
  const int handle = ::openat(at.folder(), at.name(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
  // What a full disk let through is no file of any use, and would stay behind once the game has quit.
  if (!written) ::unlinkat(at.folder(), at.name(), 0);
  errno = error;
  require(written, file);
}

Entry entryOf(const Anchor& at) {
  struct stat status{};
  if (fstatat(at.folder(), at.name(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? Entry::none : Entry::other;
  }
  if (S_ISREG(status.st_mode)) return Entry::file;
  if (S_ISLNK(status.st_mode)) return Entry::link;
  if (S_ISDIR(status.st_mode)) return Entry::folder;
  return Entry::other;
}

Entry entryOf(const Path& path) { return entryOf(Anchor(path)); }

void flushOnDisk(const Anchor& at, const Path& folder) {
  const int handle = ::openat(at.folder(), at.name(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  require(handle >= 0, folder);
  const bool flushed = fsync(handle) == 0;
  const int error = errno;
  close(handle);
  errno = error;
  require(flushed, folder);
}

Path holderOf(const Path& folder) { return folder.has_parent_path() ? folder.parent_path() : Path("."); }

/// The folders that were made but could not be flushed into the folders that hold them, from the top down. Each is
/// flushed again before anything more is made in or below it, as it is there all the same.
struct Unflushed {
  std::mutex lock;
  std::vector<Path> folders;
};
Unflushed& unflushed() {
  static Unflushed owed;
  return owed;
}

/// The path is the folder or one of those above it.
bool holds(const Path& above, const Path& folder) {
  return std::mismatch(above.begin(), above.end(), folder.begin(), folder.end()).first == above.end();
}

void makeFolders(const Path& folder, const std::function<void(const Path&)>& flush) {
  Unflushed& owed = unflushed();
  const std::scoped_lock flushing(owed.lock);
  for (auto made = owed.folders.begin(); made != owed.folders.end();) {
    if (!holds(*made, folder)) {
      ++made;
      continue;
    }
    if (entryOf(*made) == Entry::folder) flush(holderOf(*made));
    made = owed.folders.erase(made);
  }

  std::vector<Path> missing;
  for (Path above = folder; !above.empty() && entryOf(above) == Entry::none; above = above.parent_path()) {
    missing.push_back(above);
    if (above == above.parent_path()) break;
  }
  // From the top down, each one flushed into the folder that holds it, or a power cut could take it with what is in it.
  for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
    if (::mkdir(made->c_str(), 0777) != 0) {
      require(errno == EEXIST, *made);
      continue;
    }
    try {
      flush(holderOf(*made));
    } catch (const std::system_error&) {
      owed.folders.push_back(*made);
      throw;
    }
  }
  struct stat status{};
  require(::stat(folder.c_str(), &status) == 0, folder);
  if (!S_ISDIR(status.st_mode)) throw std::system_error(EEXIST, std::generic_category(), folder.string());
}

}  // namespace

bool madeFolder(const Path& folder) {
  return succeeds([&] { makeFolders(folder, [](const Path& holder) { flushOnDisk(Anchor(holder), holder); }); });
}

namespace {

class LockCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "kelvoran-lock"; }
  std::string message(int /*code*/) const override { return "另一个游戏在使用重新创建的存档文件夹"; }
};

}  // namespace

std::error_code takenByAnother() {
  static const LockCategory category;
  return {1, category};
}

FileFault faultOf(const std::system_error& failure) {
  if (failure.code() == takenByAnother()) return FileFault::lockedByAnother;
  const std::error_condition condition = failure.code().default_error_condition();
  return condition.category() == std::generic_category() ? faultOfError(condition.value()) : FileFault::other;
}

Path temporaryFor(const Path& file) { return file.string() + ".tmp"; }

bool leadsToFolder(const Files& files, const Path& link) {
  // The folder's own entry is looked at through the link.
  return files.entryAt(link / ".") == Entry::folder;
}

std::optional<Path> inTheWayOf(const Files& files, const Path& file) {
  Path folder = file.parent_path();
  switch (files.entryAt(folder)) {
    case Entry::none:
    case Entry::folder: break;
    case Entry::link:
      if (!leadsToFolder(files, folder)) return folder;
      break;
    case Entry::file:
    case Entry::other: return folder;
  }
  if (const Entry entry = files.entryAt(file); entry != Entry::none && entry != Entry::file) return file;
  if (const Entry entry = files.entryAt(temporaryFor(file)); entry == Entry::folder || entry == Entry::other) {
    return temporaryFor(file);
  }
  return std::nullopt;
}

Path asideName(const Files& files, const Path& file, std::string_view kind) {
  const auto aside = [&](int attempt) { return Path(cat(file.string(), ".", kind, "-", attempt)); };
  int attempt = 1;
  while (files.entryAt(aside(attempt)) != Entry::none) ++attempt;
  return aside(attempt);
}

Path keepAside(Files& files, const Path& file, std::string_view kind) {
  // Something else may take the free name between the look and the move; it is never replaced, and the next is tried.
  constexpr int attempts = 100;
  for (int attempt = 1;; ++attempt) {
    const Path aside = asideName(files, file, kind);
    try {
      files.rename(file, aside);
    } catch (const std::system_error& failure) {
      if (failure.code() != std::errc::file_exists || attempt == attempts) throw;
      continue;
    }
    files.flushFolder(file.parent_path());
    return aside;
  }
}

void clearTemporary(Files& files, const Path& temporary) {
  switch (files.entryAt(temporary)) {
    case Entry::none: break;
    // What a cut-off write left is taken away, and a link itself; whatever it points to is left alone.
    case Entry::file:
    case Entry::link: files.remove(temporary); break;
    case Entry::folder:
    case Entry::other: throw std::system_error(EEXIST, std::generic_category(), temporary.string());
  }
}

void writeBeside(Files& files, const Path& file, std::string_view bytes) {
  const Path temporary = temporaryFor(file);
  clearTemporary(files, temporary);
  files.create(temporary, bytes);
}

void putInPlace(Files& files, const Path& file) {
  switch (files.entryAt(file)) {
    case Entry::none:
    case Entry::file: break;
    case Entry::link: throw std::system_error(ELOOP, std::generic_category(), file.string());
    case Entry::folder:
    case Entry::other: throw std::system_error(EEXIST, std::generic_category(), file.string());
  }
  files.move(temporaryFor(file), file);
  files.flushFolder(file.parent_path());
}

Replaced replaceFile(Files& files, const Path& file, std::string_view bytes) {
  if (files.entryAt(file.parent_path()) == Entry::none) files.createFolder(file.parent_path());
  Replaced replaced;
  if (files.entryAt(file) == Entry::file) {
    try {
      files.read(file);
    } catch (const std::system_error& failure) {
      if (faultOf(failure) != FileFault::missing) replaced.keptAside = keepAside(files, file, "unreadable");
    }
  }
  try {
    writeBeside(files, file, bytes);
    putInPlace(files, file);
  } catch (const std::system_error&) {
    if (files.entryAt(temporaryFor(file)) == Entry::file) succeeds([&] { files.remove(temporaryFor(file)); });
    throw;
  }
  return replaced;
}

DiskFiles::DiskFiles(Path dataFolder, Path sharedFolder)
    : dataFolder_(std::move(dataFolder)), sharedFolder_(std::move(sharedFolder)) {}

bool DiskFiles::exists(const Path& path) const {
  std::error_code unknown;
  return std::filesystem::status(path, unknown).type() != std::filesystem::file_type::not_found;
}

Entry DiskFiles::entryAt(const Path& path) const { return entryOf(path); }

std::string DiskFiles::read(const Path& file) const {
  // Opened without waiting, so that a pipe in a file's place is refused rather than read until someone writes to it.
  const int handle = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  require(handle >= 0, file);
  struct stat status{};
  const bool looked = fstat(handle, &status) == 0;
  if (!looked || (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))) {
    const int error = looked ? EEXIST : errno;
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
    if (bytes.size() > largestFile) throw std::system_error(EOVERFLOW, std::generic_category(), file.string());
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

bool DiskFiles::underLock(const Path& path) const {
  const Path data = dataFolder_.lexically_normal();
  return lock_ != nullptr && holds(data.has_filename() ? data : data.parent_path(), path.lexically_normal());
}

void DiskFiles::askLock(const Path& path) {
  if (underLock(path)) lock_->ask(path);
}

Anchor DiskFiles::anchor(const Path& path) { return underLock(path) ? lock_->anchor(path) : Anchor(path); }

void DiskFiles::createFolder(const Path& folder) {
  // A folder is made by its path once the lock is asked: no more than an empty folder can go astray.
  askLock(folder);
  makeFolders(folder, [this](const Path& holder) { flushFolder(holder); });
}

void DiskFiles::create(const Path& file, std::string_view bytes) { writeNewFile(anchor(file), file, bytes); }

void DiskFiles::link(const Path& from, const Path& to) {
  int error = 0;
  {
    const Anchor source = anchor(from);
    const Anchor target = anchor(to);
    if (::linkat(source.folder(), source.name(), target.folder(), target.name(), 0) == 0) return;
    error = errno;
  }
  // Some disks keep one name to a file.
  if (error != EPERM && error != EXDEV && error != EMLINK && error != ENOTSUP) {
    throw std::system_error(error, std::generic_category(), to.string());
  }
  create(to, read(from));
}

void DiskFiles::move(const Path& from, const Path& to) {
  const Anchor source = anchor(from);
  const Anchor target = anchor(to);
  require(::renameat(source.folder(), source.name(), target.folder(), target.name()) == 0, to);
}

void DiskFiles::rename(const Path& from, const Path& to) {
  const Anchor source = anchor(from);
  const Anchor target = anchor(to);
  if (::renameat2(source.folder(), source.name(), target.folder(), target.name(), RENAME_NOREPLACE) == 0) return;
  require(errno == EINVAL || errno == ENOSYS, to);
  // A disk that cannot be told not to replace in a rename refuses a second name that is taken all the same.
  if (::linkat(source.folder(), source.name(), target.folder(), target.name(), 0) == 0) {
    require(::unlinkat(source.folder(), source.name(), 0) == 0, from);
    return;
  }
  require(errno != EEXIST, to);
  // A folder has no second name, and a rename replaces no folder that holds anything: a look just before, in the folder
  // that the rename is made in, is the most that such a disk allows.
  if (entryOf(target) != Entry::none) throw std::system_error(EEXIST, std::generic_category(), to.string());
  require(::renameat(source.folder(), source.name(), target.folder(), target.name()) == 0, to);
}

void DiskFiles::flushFolder(const Path& folder) {
  // The folder that the lock holds, with no ask: a change is flushed where it was made, even where a folder has taken
  // the path since, and the next change asks.
  flushOnDisk(underLock(folder) ? lock_->heldFolder(folder) : Anchor(folder), folder);
}

void DiskFiles::remove(const Path& file) {
  const Anchor at = anchor(file);
  if (::unlinkat(at.folder(), at.name(), 0) == 0 || errno == ENOENT) return;
  // An empty folder goes as a file does.
  require(errno == EISDIR && (::unlinkat(at.folder(), at.name(), AT_REMOVEDIR) == 0 || errno == ENOENT), file);
}

bool DiskFiles::dataFolderMadeAgain() { return lock_ != nullptr && lock_->takeMadeAgain(); }

}  // namespace kelvoran
