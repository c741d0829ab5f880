#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace kelvoran {

/// Where a change to a path is made: a handle of its own on a folder, and the path's name beneath it; or, with no
/// handle, the path itself.
class Anchor {
 public:
  /// A path changed by its name alone.
  explicit Anchor(Path path) : name_(std::move(path)) {}
  /// Takes the handle over.
  Anchor(int folder, Path name) : folder_(folder), name_(std::move(name)) {}
  ~Anchor();
  Anchor(const Anchor&) = delete;
  Anchor& operator=(const Anchor&) = delete;

  /// The handle that the `…at` calls take, `AT_FDCWD` where there is none.
  int folder() const;
  const char* name() const { return name_.c_str(); }

 private:
  int folder_ = -1;
  Path name_;
};

/// Keeps a second copy of the game, or the driver, off a data folder for as long as it lives. The system lets go of
/// it when the app ends, however it ends.
///
/// The folders themselves are locked, the data folder and its `Save`, so that no file that can be deleted, replaced
/// or planted decides it, and a folder that only can be read is locked as well as one that can be written. The
/// `kelvoran.lock` in each is locked too, where it is or can be made, for the earlier versions that lock only that.
class FolderLock {
 public:
  enum class Outcome : std::uint8_t { held, heldByAnother, impossible };

  /// `flock` by default; a test puts a failing one in its place.
  using Locking = std::function<int(int handle)>;

  /// Makes the data folder and its `Save` where they are not there yet, then locks them.
  explicit FolderLock(Path dataFolder, Locking locking = {});
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  /// Why the game does not start, in the player's words; empty where the lock is held.
  const std::string& refusal() const { return refusal_; }

  /// Asked before anything is written in the data folder, from any thread. Where the folders that it locks are no
  /// longer those at their paths, as once they were deleted while the game ran, those that went are made and locked
  /// anew, and let go of only once the new ones are locked; another copy may have taken them meanwhile.
  FolderHold holdAgain();
  /// Asks the lock as `holdAgain` does, and throws `std::system_error` where nothing may be changed in the data folder:
  /// `takenByAnother()` where another copy has taken the folders made anew, `ENOENT` where they could not be made and
  /// locked again, and the look's own error where they cannot be looked at. `path` names what was to be changed.
  void ask(const Path& path);
  /// Asks the lock as `ask` does, then gives the locked folder that holds `path` and its name there, or the path alone
  /// where no locked folder holds it.
  Anchor anchor(const Path& path);
  /// The folder as the lock holds it now, without asking again: a locked folder's own handle, and `.` beneath it, or
  /// else as `anchor` gives it. A folder is flushed where the change that it keeps was made.
  Anchor heldFolder(const Path& folder);
  /// Whether the folders were made and locked anew since the last ask.
  bool takeMadeAgain();

 private:
  /// A folder opened to be locked, the data folder or its `Save`, and its lock file's handle, where one was opened.
  struct Held {
    Path path;
    int handle = -1;
    int lockFile = -1;
    /// Whether the folder's own lock is taken; a disk that locks nothing may leave only the handle.
    bool locked = false;
  };

  /// `holdAgain`, with `holding_` taken.
  FolderHold hold();
  /// `ask`, with `holding_` taken.
  void require(const Path& path);
  /// Makes the folders where they are not there, and locks those that are not locked already, each beneath the handle
  /// of the folder that holds it. Those still locked at their paths are kept as they are.
  void take();
  /// 0 where the locked folder is still the one at its path; ENOENT where it is not, as once it was deleted; the error
  /// of a look that failed otherwise, as where a folder above can no longer be entered.
  static int lookAt(const Held& folder);
  /// Opens `name` beneath `above` and locks it as `folder`, then its lock file beneath it. Empty where the folder is
  /// locked; otherwise why it is not, and a lock file that must not be passed over says why in `refusal_`.
  std::string lockFolder(const Path& folder, int above, const char* name);
  /// Empty where the lock file is locked, or cannot be there; otherwise why it is not.
  std::string lockFile(Held& folder);
  /// Empty where it is locked; otherwise why it is not. `kind` names what is locked, a folder or the lock file.
  std::string lock(int handle, const Path& path, std::string_view kind);
  /// The deepest locked folder that holds the path, as `anchor` gives it.
  Anchor anchorBeneath(const Path& path) const;
  static void release(std::vector<Held>& folders);

  Path dataFolder_;
  Locking locking_;
  /// The save and the window's place are written side by side as the game ends.
  std::mutex holding_;
  /// The data folder, then its `Save`, as far as they could be opened.
  std::vector<Held> held_;
  Outcome outcome_ = Outcome::impossible;
  std::string refusal_;
  /// Made and locked anew since `takeMadeAgain` last asked.
  bool madeAgain_ = false;
  /// Why the folders could not be looked at, where they could not.
  int unseen_ = 0;
};

}  // namespace kelvoran
