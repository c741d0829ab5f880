#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kelvoran {

class Anchor;
class FolderLock;
using Path = std::filesystem::path;

/// Nothing that the game reads comes near it: a late record takes about 18 KB. A larger file, or a pasted text, is
/// refused before it is read, so that no stranger's bytes can keep the game busy or fill its memory.
constexpr std::size_t largestFile = 4 * 1024 * 1024;

/// Why a file operation failed, told apart as far as the player can do something about it.
/// `sizeLimit` is the system's limit on the size of the files that the game may write (`ulimit -f`), not the disk's;
/// `lockedByAnother`, a data folder made anew while the game ran that another copy holds; `tooManyOpen`, the system's
/// limit on the files that a program holds open (`ulimit -n`), not anything of the file's.
enum class FileFault : std::uint8_t {
  other,
  missing,
  denied,
  readOnly,
  full,
  broken,
  inTheWay,
  tooLarge,
  link,
  sizeLimit,
  lockedByAnother,
  tooManyOpen
};

/// Whether the data folder is still kept off a second copy of the game, asked before anything is written there: it is,
/// or it was deleted while the game ran and is now made and locked anew, or another copy has taken the new one, or it
/// could not be made and locked again, or a folder above it can no longer be entered, which hides whether it is still
/// there; the lock then stands as it was.
enum class FolderHold : std::uint8_t { held, takenAgain, byAnother, lost, unseen };

/// What stands at a path, looked at without following a link.
enum class Entry : std::uint8_t { none, file, link, folder, other };

/// The kind of a failure that a `Files` operation threw.
FileFault faultOf(const std::system_error& failure);

/// What a change in the data folder fails with where another copy of the game has taken the folder made anew.
std::error_code takenByAnother();

/// The app's two folders and what can be done in them. A failure throws `std::system_error`, whose kind `faultOf`
/// tells.
class Files {
 public:
  virtual ~Files() = default;

  /// The app's own, persistent folder.
  virtual Path dataFolder() const = 0;
  /// Where the player keeps documents.
  virtual Path sharedFolder() const = 0;

  /// Never throws. A path that cannot be looked at may hold something, so it counts as there.
  virtual bool exists(const Path& path) const = 0;
  /// Never throws: a path that cannot be looked at is `other`.
  virtual Entry entryAt(const Path& path) const = 0;
  /// A file larger than `largestFile` is refused unread, as `tooLarge`; a link in a file's place is not followed, and
  /// is refused as `link`. A link to a folder above the file is followed.
  virtual std::string read(const Path& file) const = 0;
  /// The regular files in a folder and in all below it. Links are neither listed nor followed.
  virtual std::vector<Path> list(const Path& folder) const = 0;

  /// Makes the folder and those above it that are not there yet, each of them flushed into the folder that holds it, so
  /// that a power cut takes no file put in it since. One that was made before, by this or `madeFolder`, and could not
  /// be flushed then, is flushed now.
  virtual void createFolder(const Path& folder) = 0;
  /// Makes a file that is not there yet, never through a link in its place, and returns once the bytes are on the
  /// disk. Where the write fails, the file that it made is taken away again.
  virtual void create(const Path& file, std::string_view bytes) = 0;
  /// Gives `to`, which is not there yet, the bytes of `from`: a second name for the same file where the disk allows,
  /// else a copy made as `create` makes one.
  virtual void link(const Path& from, const Path& to) = 0;
  /// Replaces `to` in one step.
  virtual void move(const Path& from, const Path& to) = 0;
  /// Gives `from` the name `to`, in one step, where nothing is at `to`: whatever is there, even if it came a moment
  /// ago, makes it fail as `inTheWay` rather than be replaced.
  virtual void rename(const Path& from, const Path& to) = 0;
  /// Returns once the folder's list of names is on the disk, so that a move into it survives a power cut.
  virtual void flushFolder(const Path& folder) = 0;
  /// A file that is not there is no failure.
  virtual void remove(const Path& file) = 0;
  /// Whether a change since the last ask found the data folder deleted, and made and locked it anew; whoever asks
  /// first tells the player. Never where no lock keeps the folder.
  virtual bool dataFolderMadeAgain() { return false; }
};

/// Where a file is written before it takes its place.
Path temporaryFor(const Path& file);

/// A link to a folder is followed wherever a folder is expected, as that of the data or of the saves.
bool leadsToFolder(const Files& files, const Path& link);

/// What stands where `file` is to be written and must be neither written through nor replaced: a link, a folder, a
/// pipe or a device at its name or at its temporary file's, or anything but a folder at its folder's. None where the
/// way is clear.
std::optional<Path> inTheWayOf(const Files& files, const Path& file);

/// The first free name of the form `FILE.KIND-N`, counting from 1.
Path asideName(const Files& files, const Path& file, std::string_view kind);
/// Moves a file out of the way under the first free name of its own, and says where it went. A name taken while it
/// moves is passed over for the next.
Path keepAside(Files& files, const Path& file, std::string_view kind);

/// Makes room for a temporary file: a file or link that an earlier cut-off write left there is taken away; a folder or
/// anything else that is not the game's throws EEXIST.
void clearTemporary(Files& files, const Path& temporary);
/// The first half of the one way that the game writes a file: the bytes go to `temporaryFor(file)`, made anew where
/// nothing but a stale file or link of that name was, never through a link, a pipe or a device, and flushed to the
/// disk. Throws `std::system_error`, `inTheWay` where something stands in the way.
void writeBeside(Files& files, const Path& file, std::string_view bytes);
/// The second half: the file that `writeBeside` wrote replaces `file` in one step, and the folder is flushed, so that
/// it survives a power cut.
void putInPlace(Files& files, const Path& file);

/// A file replaced by the one way, in its folder, which is made where it is not there yet.
struct Replaced {
  /// Where a file that was there and could not be read is kept, since it is never written over.
  std::optional<Path> keptAside;
};
/// Writes a file in the one way, and its folder if need be. Where it fails, any earlier file is as it was. Throws
/// `std::system_error`.
Replaced replaceFile(Files& files, const Path& file, std::string_view bytes);

/// Makes a folder as `DiskFiles::createFolder` does; false where it could not.
bool madeFolder(const Path& folder);

class DiskFiles : public Files {
 public:
  DiskFiles(Path dataFolder, Path sharedFolder);

  Path dataFolder() const override { return dataFolder_; }
  Path sharedFolder() const override { return sharedFolder_; }
  bool exists(const Path& path) const override;
  Entry entryAt(const Path& path) const override;
  std::string read(const Path& file) const override;
  std::vector<Path> list(const Path& folder) const override;
  void createFolder(const Path& folder) override;
  void create(const Path& file, std::string_view bytes) override;
  void link(const Path& from, const Path& to) override;
  void move(const Path& from, const Path& to) override;
  void rename(const Path& from, const Path& to) override;
  void flushFolder(const Path& folder) override;
  void remove(const Path& file) override;
  bool dataFolderMadeAgain() override;

  /// The lock that keeps a second copy off the data folder. Every file and folder that is made, moved, linked or
  /// removed in the data folder asks it first, and a file's change is then made beneath the handle of the locked folder
  /// that holds it, so that it lands in the folder that the lock was asked of, or fails, however its path changes
  /// meanwhile.
  void keepLocked(FolderLock& lock) { lock_ = &lock; }

 private:
  /// Whether the lock keeps the path: it lies in the data folder, and a lock keeps that.
  bool underLock(const Path& path) const;
  /// Asks the lock before anything is changed at a path in the data folder, where it may have to make and lock the
  /// folders anew; throws where nothing may be changed there.
  void askLock(const Path& path);
  /// Where a change to the path is made: beneath the locked folder's handle in the data folder, so that asking the
  /// lock and the change are one act; by the path elsewhere.
  Anchor anchor(const Path& path);

  Path dataFolder_;
  Path sharedFolder_;
  FolderLock* lock_ = nullptr;
};

}  // namespace kelvoran
