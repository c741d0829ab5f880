#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/state/game_date.h"
#include "platform/files.h"

namespace kelvoran {

struct Platform;

/// The folder that holds the save, its backup and the files of the old format. Whichever operation fails, and wherever
/// the app is cut off, it holds the new save or the one before.
class SaveFolder {
 public:
  explicit SaveFolder(const Platform& platform);

  const Path& path() const { return folder_; }
  const Path& currentFile() const { return current_; }
  bool holdsSave() const;
  bool holdsOldBackup() const;

  /// The newest copy that can be read, applied to `base`. Copies of which none can be read are moved out of harm's way.
  std::optional<GameDate> load(const GameDate& base);
  std::optional<GameDate> loadOldBackup(const GameDate& base) const;

  /// False, and logged, where it failed.
  bool store(const GameDate& g);
  /// Leaves only the current file.
  void removeOlderCopies();

 private:
  std::optional<GameDate> TryLoadData(std::string_view text, const GameDate& base) const;
  std::optional<GameDate> loadChecked(const Path& file, std::string_view failure, std::string_view unsound,
                                      const GameDate& base) const;
  std::optional<GameDate> loadOldFormat(const Path& file, const GameDate& base) const;
  void backUp();
  void moveUnreadableAside();
  void log(std::string_view line) const;

  const Platform& platform_;
  Path folder_;
  Path current_;
  Path backup_;
  Path oldSave_;
  Path oldBackup_;
  /// What was last written, which needs no second check before it is backed up.
  std::string written_;
  /// Nothing may be stored while unreadable copies still lie in the way.
  bool unreadableInTheWay_ = false;
};

/// The record in an MS-NRBF file, applied to `base`. Throws `BadSave` or `std::system_error`.
GameDate readNrbfFile(const Files& files, const Path& file, const GameDate& base);

}  // namespace kelvoran
