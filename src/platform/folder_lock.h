#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace kelvoran {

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
  /// longer those at their paths, as once they were deleted while the game ran, they are made and locked anew; another
  /// copy may have taken them meanwhile.
  FolderHold holdAgain();

 private:
  /// Makes the folders where they are not there, and locks them.
  void take();
  /// Each locked folder is still the one at its path.
  bool standsOnItsFolders() const;
  /// Empty where the folder is locked; otherwise why it is not.
  std::string lockFolder(const Path& folder);
  /// Empty where the lock file is locked, or cannot be there; otherwise why it is not.
  std::string lockFile(const Path& file);
  /// Empty where it is locked; otherwise why it is not.
  std::string lock(int handle, const Path& path);
  void release();

  Path dataFolder_;
  Locking locking_;
  /// The save and the window's place are written side by side as the game ends.
  std::mutex holding_;
  std::vector<int> handles_;
  /// The folders locked, among the handles, and their paths.
  std::vector<std::pair<int, Path>> folders_;
  Outcome outcome_ = Outcome::impossible;
  std::string refusal_;
};

}  // namespace kelvoran
