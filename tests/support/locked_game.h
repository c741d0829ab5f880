#pragma once

#include "drive/player.h"
#include "platform/files.h"
#include "platform/folder_lock.h"

namespace kelvoran {

/// A new game on a data folder of its own, whose files keep the lock on it as the game's do once it is launched.
struct LockedGame {
  LockedGame() {
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
  }

  const TemporaryFolder folder;
  const Path data = folder.path() / "data";
  FolderLock lock{data};
  DiskFiles disk{data, data / "shared"};
  /// The files keep the lock before the game begins with them.
  const bool locked = (disk.keepLocked(lock), true);
  Player player{{.files = &disk}};
};

}  // namespace kelvoran
