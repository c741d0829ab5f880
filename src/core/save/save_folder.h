#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/state/game_date.h"
#include "platform/files.h"

namespace kelvoran {

struct Platform;

/// A copy that is there but cannot be read. It stands in the way of every load, and of every new game, until it can,
/// or until the player takes an older copy in its place.
struct Unreadable {
  Path file;
  FileFault fault;
  /// What stands there: a link or a folder where a file should be, or the save folder's own name taken.
  Entry entry = Entry::file;
  /// The newest older copy that can be read, where there is one, and when it was saved (its record's clock).
  std::optional<Path> older;
  std::int64_t olderSavedAt = 0;
};

/// What a load found.
struct Loading {
  /// None where no copy could be read.
  std::optional<GameDate> record;
  std::optional<Unreadable> unreadable;
  /// What the player is told of copies that failed their check; empty where none did.
  std::string notice;
};

/// The folder that holds the save, its backup and the files of the old format. Whichever operation fails, and wherever
/// the app is cut off, it holds the new save or the one before. A copy that fails its check is moved aside, under a
/// name of its own, before anything could be written over it.
class SaveFolder {
 public:
  explicit SaveFolder(const Platform& platform);

  const Path& path() const { return folder_; }
  const Path& currentFile() const { return current_; }
  const Path& backupFile() const { return backup_; }
  bool holdsSave() const;
  bool holdsOldBackup() const;

  /// The newest copy that can be read, applied to `base`. Where no copy passes its check, the copies are moved out of
  /// harm's way; where one cannot be read at all, nothing is loaded and nothing moved.
  Loading load(const GameDate& base);
  /// The copy that stops a load, looked for without a word to the log.
  std::optional<Unreadable> unreadable() const;
  /// The older copy that `unreadable` offers, applied to `base`. The copies before it are kept under names of their
  /// own, so that nothing is saved over them.
  Loading loadOlder(const GameDate& base);
  std::optional<GameDate> loadOldBackup(const GameDate& base) const;

  /// False, and logged, where it failed; `lastFault` then tells why. A save goes on without a backup where none could
  /// be made; `backupFault` then tells why.
  bool store(const GameDate& g) { return write(textOf(g)); }
  /// The file that `store` writes for a record. Made on the frame's thread, so that the record may change as soon as it
  /// returns.
  std::string textOf(const GameDate& g) const;
  /// Writes that file, as `store` does. It may run on a thread of its own, while nothing else asks the folder anything.
  bool write(std::string text);
  FileFault lastFault() const { return lastFault_; }
  /// The last write failed only once its file had taken its place, as the folder could not be flushed: the file is
  /// there, but a power cut before the system writes the folder could still take it.
  bool unflushed() const { return unflushed_; }
  /// What stands where a save writes its files and is neither written through nor replaced, where something does.
  std::optional<Path> inTheWay() const;
  /// Moves what stops the load out of the way, under a name of its own, so that a new game can be saved in its place.
  /// None where it could not be moved.
  std::optional<Path> setAsideUnreadable(const Unreadable& blocked);
  /// What the last saves found and the player has not been told, such as a backup that could not be read and was
  /// kept rather than replaced; empty where there is nothing.
  std::string takeNotice();
  std::optional<FileFault> backupFault() const { return backupFault_; }
  /// Leaves only the current file.
  void removeOlderCopies();

 private:
  enum class Verdict : std::uint8_t { missing, unreadable, damaged, sound };
  struct Copy {
    Verdict verdict = Verdict::missing;
    std::string text;
    std::optional<GameDate> record;
    FileFault fault = FileFault::other;
    std::string failure;
  };

  /// A copy kept out of the way under a name of its own, ending in `.damaged-N` or `.unreadable-N`.
  struct Aside {
    Path file;
    std::string_view kind;
  };

  Copy examine(const Path& file, const GameDate& base, bool checked, bool quiet) const;
  /// The copy that cannot be read, with the older copy beyond it that can.
  Unreadable blocking(const Path& file, FileFault fault) const;
  std::optional<GameDate> TryLoadData(std::string_view text, const GameDate& base, bool quiet = false) const;
  std::optional<GameDate> loadOldFormat(const Path& file, const GameDate& base, bool quiet = false) const;
  /// The play that a damaged save held beyond the copy that was loaded in its place, where that can be told.
  std::optional<std::int64_t> secondsLost(std::string_view damaged, const GameDate& loaded) const;
  /// Moves the copies out of the way, as far as it can, and says where each of them is now.
  std::string setAside(std::vector<Aside> copies);
  /// Replaces the current file with the new one that is written and flushed, keeping the current one as the backup.
  void replaceCurrent();
  void backUp();
  void keepUnreadableBackup();
  void moveDamagedAside();
  void log(std::string_view line) const;
  void warn(std::string_view line) const;

  const Platform& platform_;
  Path folder_;
  Path current_;
  Path temporary_;
  Path backup_;
  Path oldSave_;
  Path oldBackup_;
  /// What was last written or loaded, which needs no second check before it is backed up.
  std::string written_;
  /// Copies that failed their check or cannot be read, to be moved aside before anything is stored.
  std::vector<Aside> damaged_;
  /// Where the copies that were moved aside went.
  std::vector<Path> keptAs_;
  /// The record was loaded from a new file that a save had written but not yet put in place.
  bool fromTemporary_ = false;
  FileFault lastFault_ = FileFault::other;
  bool unflushed_ = false;
  std::optional<FileFault> backupFault_;
  std::string notice_;
};

/// The record in an MS-NRBF file, applied to `base`. Throws `BadSave` or `std::system_error`.
GameDate readNrbfFile(const Files& files, const Path& file, const GameDate& base);

/// A span of play, in the player's words.
std::string spanOf(std::int64_t seconds);
/// Play that will be lost, in the player's words: never less than it is, to the half minute.
std::string lossOf(std::int64_t seconds);

/// Why a file could not be read or written, in the player's words.
std::string_view reasonOf(FileFault fault, bool reading);

/// Why a file that the player asked for could not be written, naming what stands in its way where something does.
std::string writingFailed(const Files& files, const Path& file, const std::system_error& failure);

}  // namespace kelvoran
