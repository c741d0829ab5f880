#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/text.h"

namespace kelvoran {
namespace {

constexpr std::string_view lockName = "kelvoran.lock";
constexpr std::string_view aFolder = "存档文件夹";
constexpr std::string_view theLockFile = "锁文件";

/// The path, as a folder's: with no trailing slash.
Path asFolder(const Path& path) {
  Path normal = path.lexically_normal();
  return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

/// The folder holds the path somewhere beneath it.
bool beneath(const Path& folder, const Path& path) {
  const Path normal = path.lexically_normal();
  const auto [left, right] = std::mismatch(folder.begin(), folder.end(), normal.begin(), normal.end());
  return left == folder.end() && right != normal.end() && !right->empty();
}

std::string why(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "没有读取权限";
    case ENOENT: return "找不到文件夹";
    case ENOTDIR: return "路径被同名的文件占用";
    case ENOLCK: return "系统拒绝加锁：这个磁盘不支持文件锁（常见于网络文件夹），或者系统的锁已经用完";
    case EINVAL:
    case EBADF:
    case EOPNOTSUPP: return "这个磁盘不支持文件锁";
    case EIO: return "磁盘读写出错";
    case ELOOP: return "它是一个符号链接，游戏不会跟随它";
    default: return cat("错误码", error, "：", std::string_view(std::strerror(error)));
  }
}

}  // namespace

FolderLock::FolderLock(Path dataFolder, Locking locking)
    : dataFolder_(std::move(dataFolder)),
      locking_(locking ? std::move(locking) : [](int handle) { return flock(handle, LOCK_EX | LOCK_NB); }) {
  take();
}

Anchor::~Anchor() {
  if (folder_ >= 0) close(folder_);
}

int Anchor::folder() const { return folder_ >= 0 ? folder_ : AT_FDCWD; }

FolderHold FolderLock::holdAgain() {
  const std::scoped_lock one(holding_);
  return hold();
}

FolderHold FolderLock::hold() {
  if (outcome_ == Outcome::held) {
    bool whole = true;
    for (const Held& folder : held_) {
      const int looked = lookAt(folder);
      // A folder above that can no longer be entered hides whether these are still there, but it keeps another copy
      // out as well: the lock is not let go, or that copy could take the folders once it can be entered again.
      if (looked != 0 && looked != ENOENT) {
        unseen_ = looked;
        return FolderHold::unseen;
      }
      whole = whole && looked == 0;
    }
    if (whole) return FolderHold::held;
  }
  outcome_ = Outcome::impossible;
  refusal_.clear();
  take();
  switch (outcome_) {
    case Outcome::held: madeAgain_ = true; return FolderHold::takenAgain;
    case Outcome::heldByAnother: return FolderHold::byAnother;
    case Outcome::impossible: break;
  }
  return FolderHold::lost;
}

void FolderLock::ask(const Path& path) {
  const std::scoped_lock one(holding_);
  require(path);
}

void FolderLock::require(const Path& path) {
  switch (hold()) {
    case FolderHold::held:
    case FolderHold::takenAgain: return;
    case FolderHold::byAnother: throw std::system_error(takenByAnother(), path.string());
    case FolderHold::lost: throw std::system_error(ENOENT, std::generic_category(), path.string());
    case FolderHold::unseen: throw std::system_error(unseen_, std::generic_category(), path.string());
  }
}

Anchor FolderLock::anchor(const Path& path) {
  const std::scoped_lock one(holding_);
  require(path);
  return anchorBeneath(path);
}

Anchor FolderLock::heldFolder(const Path& folder) {
  const std::scoped_lock one(holding_);
  const Path named = asFolder(folder);
  for (const Held& held : held_) {
    if (asFolder(held.path) != named) continue;
    const int handle = fcntl(held.handle, F_DUPFD_CLOEXEC, 0);
    if (handle < 0) throw std::system_error(errno, std::generic_category(), folder.string());
    return {handle, "."};
  }
  return anchorBeneath(folder);
}

Anchor FolderLock::anchorBeneath(const Path& path) const {
  // The deepest locked folder that holds the path: the save's own for a file in it.
  const Held* holder = nullptr;
  for (const Held& folder : held_) {
    const Path named = asFolder(folder.path);
    if (beneath(named, path) && (holder == nullptr || named.native().size() > asFolder(holder->path).native().size())) {
      holder = &folder;
    }
  }
  if (holder == nullptr) return Anchor(path);
  const int handle = fcntl(holder->handle, F_DUPFD_CLOEXEC, 0);
  if (handle < 0) throw std::system_error(errno, std::generic_category(), path.string());
  return {handle, path.lexically_normal().lexically_relative(asFolder(holder->path))};
}

bool FolderLock::takeMadeAgain() {
  const std::scoped_lock one(holding_);
  return std::exchange(madeAgain_, false);
}

int FolderLock::lookAt(const Held& folder) {
  struct stat locked{};
  struct stat named{};
  if (fstat(folder.handle, &locked) != 0) return ENOENT;
  if (::stat(folder.path.c_str(), &named) != 0) return errno == ENOENT || errno == ENOTDIR ? ENOENT : errno;
  return locked.st_dev == named.st_dev && locked.st_ino == named.st_ino ? 0 : ENOENT;
}

void FolderLock::take() {
  // What cannot be made here shows itself in the lock, or later in the save.
  madeFolder(dataFolder_);

  // A folder that is still the one locked at its path is kept as it is, and one that went is let go of only once the
  // new one is locked, so that a second copy that starts meanwhile finds the folders held.
  std::vector<Held> old = std::exchange(held_, {});
  std::vector<int> kept;
  std::string refused;
  bool held = false;
  int above = AT_FDCWD;
  for (const Path& folder : {dataFolder_, dataFolder_ / "Save"}) {
    const auto still = std::ranges::find_if(old, [&](const Held& was) { return was.path == folder; });
    if (still != old.end() && lookAt(*still) == 0) {
      held = held || still->locked;
      kept.push_back(still->handle);
      held_.push_back(*still);
      old.erase(still);
    } else {
      const bool save = folder != dataFolder_;
      // The Save is made where it is opened, beneath the data folder as it was locked, and flushed into it.
      if (save && ::mkdirat(above, "Save", 0777) == 0) fsync(above);
      std::string failure = lockFolder(folder, above, save ? "Save" : folder.c_str());
      if (outcome_ == Outcome::heldByAnother) break;
      held = held || failure.empty();
      if (refused.empty()) refused = std::move(failure);
      // A planted link or a pipe in the lock file's place would take in an earlier version, so it is never passed
      // over.
      if (!refusal_.empty()) break;
    }
    // What lies beneath a folder that could not be opened is not reached by its path, which may lead elsewhere.
    if (held_.empty() || held_.back().path != folder) break;
    above = held_.back().handle;
  }
  // Another copy, or a planted lock file, has already said why it is refused.
  if (held && refusal_.empty()) {
    outcome_ = Outcome::held;
    release(old);
    return;
  }
  if (refusal_.empty()) refusal_ = cat(refused, "\n这样就无法防止两个游戏同时写同一个存档，所以游戏没有启动。");
  // A copy that does not start holds nothing; one that runs keeps what is still its own, and takes the rest again when
  // it is next asked.
  const auto fresh = std::ranges::partition(
      held_, [&](const Held& folder) { return std::ranges::find(kept, folder.handle) != kept.end(); });
  std::vector<Held> taken(fresh.begin(), fresh.end());
  held_.erase(fresh.begin(), fresh.end());
  release(taken);
  release(old);
}

FolderLock::~FolderLock() { release(held_); }

void FolderLock::release(std::vector<Held>& folders) {
  for (const Held& folder : folders) {
    if (folder.lockFile >= 0) close(folder.lockFile);
    close(folder.handle);
  }
  folders.clear();
}

std::string FolderLock::lockFolder(const Path& folder, int above, const char* name) {
  const int handle = ::openat(above, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return cat("无法在存档文件夹里加锁（", why(errno), "）：\n", folder.string());
  Held& held = held_.emplace_back(Held{.path = folder, .handle = handle});
  std::string failure = lock(handle, folder, aFolder);
  held.locked = failure.empty();
  if (outcome_ == Outcome::heldByAnother) return failure;
  if (std::string file = lockFile(held); !file.empty() && outcome_ != Outcome::heldByAnother) {
    refusal_ = std::move(file);
  }
  return failure;
}

std::string FolderLock::lockFile(Held& folder) {
  const Path file = folder.path / lockName;
  // A lock file that is already there can be locked in a folder that has since become read-only.
  constexpr int reading = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  const std::string name(lockName);
  int handle = ::openat(folder.handle, name.c_str(), reading);
  if (handle < 0 && errno == ENOENT) handle = ::openat(folder.handle, name.c_str(), reading | O_CREAT | O_EXCL, 0644);
  const int error = errno;
  const auto refused = [&](std::string_view reason) {
    return cat("无法使用锁文件（", reason, "）：\n", file.string(), "\n请删除它，再启动游戏。");
  };
  constexpr std::string_view noFile = "它不是普通文件，而是文件夹、管道、套接字或设备";
  if (handle < 0) {
    if (error == ELOOP) return refused(why(ELOOP));
    if (error == ENXIO) return refused(noFile);
    // The folder's own lock stands where no lock file can be made.
    return {};
  }
  struct stat status{};
  if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(handle);
    return refused(noFile);
  }
  folder.lockFile = handle;
  std::string failure = lock(handle, file, theLockFile);
  if (outcome_ == Outcome::heldByAnother || failure.empty()) return failure;
  // Where the disk locks no file, the folders' lock decides.
  return {};
}

std::string FolderLock::lock(int handle, const Path& path, std::string_view kind) {
  if (locking_(handle) == 0) return {};
  const int error = errno;
  // An earlier version locks the lock file alone, so that is what another copy may hold.
  if (error == EWOULDBLOCK) {
    outcome_ = Outcome::heldByAnother;
    refusal_ = cat("游戏已经在运行了。同时打开两个会互相覆盖存档，请回到已经打开的窗口。\n", kind, "：", path.string());
  }
  return kind == aFolder ? cat("无法在存档文件夹里加锁（", why(error), "）：\n", path.string())
                         : cat("无法给锁文件加锁（", why(error), "）：\n", path.string());
}

}  // namespace kelvoran
