#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kelvoran {

using Path = std::filesystem::path;

/// Why a file operation failed, told apart as far as the player can do something about it.
enum class FileFault : std::uint8_t { other, missing, denied, readOnly, full, broken, inTheWay };

/// What stands at a path, looked at without following a link.
enum class Entry : std::uint8_t { none, file, link, folder, other };

/// The kind of a failure that a `Files` operation threw.
FileFault faultOf(const std::system_error& failure);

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
  virtual std::string read(const Path& file) const = 0;
  /// The regular files in a folder and in all below it. Links are neither listed nor followed.
  virtual std::vector<Path> list(const Path& folder) const = 0;

  virtual void createFolder(const Path& folder) = 0;
  /// Returns once the bytes are on the disk.
  virtual void write(const Path& file, std::string_view bytes) = 0;
  /// Makes a file that is not there yet, never through a link in its place, and returns once the bytes are on the
  /// disk.
  virtual void create(const Path& file, std::string_view bytes) = 0;
  /// Gives `to`, which is not there yet, the bytes of `from`: a second name for the same file where the disk allows,
  /// else a copy made as `create` makes one.
  virtual void link(const Path& from, const Path& to) = 0;
  /// Replaces `to` in one step.
  virtual void move(const Path& from, const Path& to) = 0;
  /// Returns once the folder's list of names is on the disk, so that a move into it survives a power cut.
  virtual void flushFolder(const Path& folder) = 0;
  /// A file that is not there is no failure.
  virtual void remove(const Path& file) = 0;
};

/// Where a file is written before it takes its place.
Path temporaryFor(const Path& file);

/// False where that failed.
bool tryCreateFolder(Files& files, const Path& folder);

/// Writes a file, and its folder if need be. False where that failed, which leaves any earlier file as it was.
bool replaceFile(Files& files, const Path& file, std::string_view bytes);

/// Makes the file and writes it, returning once the bytes are on the disk. Whatever is already in its place, a link
/// included, makes it fail rather than be written through. Throws `std::system_error`.
void writeNewFile(const Path& file, std::string_view bytes);

/// Keeps a second copy of the app off a data folder for as long as it lives. The system lets go of it when the app
/// ends, however it ends.
class FolderLock {
 public:
  enum class Outcome : std::uint8_t { held, heldByAnother, impossible };

  /// Locks the data folder and its `Save`, or whichever of the two can hold a lock.
  explicit FolderLock(const Path& dataFolder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  /// Why the data folder could not hold a lock, where neither could.
  FileFault fault() const { return fault_; }

 private:
  /// None where the lock is held; otherwise why it is not.
  std::optional<FileFault> lock(const Path& folder);

  std::vector<int> handles_;
  Outcome outcome_ = Outcome::impossible;
  FileFault fault_ = FileFault::other;
};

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
  void write(const Path& file, std::string_view bytes) override;
  void create(const Path& file, std::string_view bytes) override;
  void link(const Path& from, const Path& to) override;
  void move(const Path& from, const Path& to) override;
  void flushFolder(const Path& folder) override;
  void remove(const Path& file) override;

 private:
  Path dataFolder_;
  Path sharedFolder_;
};

}  // namespace kelvoran
