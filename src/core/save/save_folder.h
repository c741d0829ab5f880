#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/game_date.h"
#include "platform/files.h"

namespace kelvoran {

struct Platform;

/// A copy that is there but cannot be read. It stands in the way of every load, and of every new game, until it can.
struct Unreadable {
  Path file;
  FileFault fault;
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
  bool holdsSave() const;
  bool holdsOldBackup() const;

  /// The newest copy that can be read, applied to `base`. Where no copy passes its check, the copies are moved out of
  /// harm's way; where one cannot be read at all, nothing is loaded and nothing moved.
  Loading load(const GameDate& base);
  /// The copy that stops a load, looked for without a word to the log.
  std::optional<Unreadable> unreadable() const;
  std::optional<GameDate> loadOldBackup(const GameDate& base) const;

  /// False, and logged, where it failed; `lastFault` then tells why.
  bool store(const GameDate& g);
  FileFault lastFault() const { return lastFault_; }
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

  Copy examine(const Path& file, const GameDate& base, bool checked, bool quiet) const;
  std::optional<GameDate> TryLoadData(std::string_view text, const GameDate& base, bool quiet = false) const;
  std::optional<GameDate> loadOldFormat(const Path& file, const GameDate& base, bool quiet = false) const;
  /// The play that a damaged save held beyond the copy that was loaded in its place, where that can be told.
  std::optional<std::int64_t> secondsLost(std::string_view damaged, const GameDate& loaded) const;
  void backUp();
  void moveDamagedAside();
  void log(std::string_view line) const;

  const Platform& platform_;
  Path folder_;
  Path current_;
  Path backup_;
  Path oldSave_;
  Path oldBackup_;
  /// What was last written or loaded, which needs no second check before it is backed up.
  std::string written_;
  /// Copies that failed their check, to be moved aside before anything is stored.
  std::vector<Path> damaged_;
  FileFault lastFault_ = FileFault::other;
};

/// The record in an MS-NRBF file, applied to `base`. Throws `BadSave` or `std::system_error`.
GameDate readNrbfFile(const Files& files, const Path& file, const GameDate& base);

/// Why a file could not be read or written, in the player's words.
std::string_view reasonOf(FileFault fault, bool reading);

}  // namespace kelvoran
