#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "drive/simulation.h"
#include "platform/folder_lock.h"
#include "platform/text.h"
#include "support/plant.h"

namespace {

/// Where set, the next look at an open file fails with this error, as on a disk that has just gone away.
int failingLook = 0;

/// Where set, the system cannot be told not to replace in a rename, as on some network shares and older disks; and
/// where `noSecondNames` is set too, it keeps only one name to a file.
bool noReplaceUnknown = false;
bool noSecondNames = false;
/// Where set, runs once as a second name is refused, just before the look that such a disk needs.
std::function<void()> onSecondName;

/// Where set, what is flushed to the disk, by its place there.
std::vector<std::pair<dev_t, ino_t>>* flushed = nullptr;

}  // namespace

// Stand in for the system's own throughout this program, and pass every other call on to it.
extern "C" int renameOnDisk(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
    __asm__("renameat2");
extern "C" int renameOnDisk(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
  if (noReplaceUnknown && flags != 0) {
    errno = EINVAL;
    return -1;
  }
  using Rename = int (*)(int, const char*, int, const char*, unsigned);
  static const auto system = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat2"));
  return system(fromFolder, from, toFolder, to, flags);
}
extern "C" int linkOnDisk(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
    __asm__("linkat");
extern "C" int linkOnDisk(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
  if (noSecondNames) {
    if (onSecondName) std::exchange(onSecondName, {})();
    errno = EPERM;
    return -1;
  }
  using Link = int (*)(int, const char*, int, const char*, int);
  static const auto system = reinterpret_cast<Link>(dlsym(RTLD_NEXT, "linkat"));
  return system(fromFolder, from, toFolder, to, flags);
}

extern "C" int lookAtFile(int handle, struct stat* status) noexcept __asm__("fstat");
extern "C" int lookAtFile(int handle, struct stat* status) noexcept {
  if (const int error = std::exchange(failingLook, 0); error != 0) {
    errno = error;
    return -1;
  }
  using Look = int (*)(int, struct stat*);
  static const auto system = reinterpret_cast<Look>(dlsym(RTLD_NEXT, "fstat"));
  return system(handle, status);
}

extern "C" int flushToDisk(int handle) noexcept __asm__("fsync");
extern "C" int flushToDisk(int handle) noexcept {
  struct stat status{};
  if (flushed != nullptr && fstat(handle, &status) == 0) flushed->emplace_back(status.st_dev, status.st_ino);
  using Flush = int (*)(int);
  static const auto system = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "fsync"));
  return system(handle);
}

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

/// Real files, where something else takes the name that a file is being moved to just before it moves.
struct CrowdedDisk final : DiskFiles {
  using DiskFiles::DiskFiles;

  void rename(const Path& from, const Path& to) override {
    if (std::exchange(crowd, false)) plant(to, "came first");
    DiskFiles::rename(from, to);
  }

  bool crowd = true;
};

TEST(Files, AFileKeptAsideNeverReplacesWhatTookItsNewNameMeanwhile) {
  const TemporaryFolder folder;
  struct Case {
    std::string_view what;
    std::function<void(const Path&)> make;
    fs::file_type type;
  };
  const Case cases[] = {
      {"file", [](const Path& at) { plant(at, "unreadable"); }, fs::file_type::regular},
      {"folder", [](const Path& at) { fs::create_directory(at); }, fs::file_type::directory},
      {"link", [&](const Path& at) { fs::create_symlink(folder.path() / "nowhere", at); }, fs::file_type::symlink},
  };
  for (const auto& [what, make, type] : cases) {
    SCOPED_TRACE(what);
    const Path file = folder.path() / what;
    make(file);
    CrowdedDisk disk(folder.path(), folder.path());
    const Path kept = keepAside(disk, file, "unreadable");
    EXPECT_EQ(kept, file.string() + ".unreadable-2");
    EXPECT_EQ(fs::symlink_status(kept).type(), type);
    EXPECT_EQ(disk.read(file.string() + ".unreadable-1"), "came first");
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
  }
}

TEST(Files, ARenameOnADiskThatAlwaysReplacesStillReplacesNothing) {
  const TemporaryFolder folder;
  const Path moved = folder.path() / "SaveDataV2.sav";
  struct Case {
    std::string_view what;
    std::function<void(const Path&)> make;
    fs::file_type type;
  };
  const Case cases[] = {
      {"file", [](const Path& at) { plant(at, "came first"); }, fs::file_type::regular},
      {"link", [&](const Path& at) { fs::create_symlink(folder.path() / "nowhere", at); }, fs::file_type::symlink},
      {"empty folder", [](const Path& at) { fs::create_directory(at); }, fs::file_type::directory},
  };
  DiskFiles disk(folder.path(), folder.path());
  for (const bool secondNames : {true, false}) {
    noReplaceUnknown = true;
    noSecondNames = !secondNames;
    for (const auto& [what, make, type] : cases) {
      SCOPED_TRACE(cat(what, secondNames ? "" : ", one name to a file"));
      const Path taken = folder.path() / what;
      make(taken);
      plant(moved, "moved");
      try {
        disk.rename(moved, taken);
        ADD_FAILURE() << "replaced";
      } catch (const std::system_error& failure) {
        EXPECT_EQ(faultOf(failure), FileFault::inTheWay);
      }
      EXPECT_EQ(fs::symlink_status(taken).type(), type);
      if (type == fs::file_type::regular) {
        EXPECT_EQ(disk.read(taken), "came first");
      }
      EXPECT_EQ(disk.read(moved), "moved");
      fs::remove(taken);

      disk.rename(moved, taken);
      EXPECT_EQ(disk.read(taken), "moved");
      EXPECT_FALSE(fs::exists(fs::symlink_status(moved)));
      fs::remove(taken);
    }
  }
  noReplaceUnknown = noSecondNames = false;
}

/// A data folder that the files keep locked, and that can be swapped for another beneath them, as someone else might.
struct LockedFolder {
  /// Moves the locked data folder away and makes another at its path.
  void swap() const {
    fs::rename(data, locked);
    fs::create_directories(data / "Save");
  }

  const TemporaryFolder folder;
  const Path data = folder.path() / "data";
  const Path locked = folder.path() / "locked";
  FolderLock lock{data};
  DiskFiles disk{data, data / "shared"};
  const bool keeping = (disk.keepLocked(lock), true);
};

// The look that a disk which always replaces needs before a rename is made in the folder that the rename is made in,
// so that a data folder swapped for another just then hides nothing from it.
TEST(Files, TheLookBeforeARenameThatWouldReplaceIsMadeWhereTheRenameIs) {
  LockedFolder locked;
  plant(locked.data / "Save/taken", "came first");
  plant(locked.data / "Save/moved", "moved");
  noReplaceUnknown = noSecondNames = true;
  onSecondName = [&] { locked.swap(); };
  try {
    locked.disk.rename(locked.data / "Save/moved", locked.data / "Save/taken");
    ADD_FAILURE() << "replaced";
  } catch (const std::system_error& failure) {
    EXPECT_EQ(faultOf(failure), FileFault::inTheWay);
  }
  noReplaceUnknown = noSecondNames = false;
  onSecondName = {};
  EXPECT_EQ(locked.disk.read(locked.locked / "Save/taken"), "came first");
  EXPECT_EQ(locked.disk.read(locked.locked / "Save/moved"), "moved");
}

// A folder is flushed where the file was moved into it, beneath the same handle, whatever stands at its path since.
TEST(Files, AFolderIsFlushedWhereTheMoveIntoItWasMade) {
  LockedFolder locked;
  const Path save = locked.data / "Save/SaveDataV2.sav";
  locked.disk.create(temporaryFor(save), "save");
  locked.disk.move(temporaryFor(save), save);
  locked.swap();
  struct stat moved{};
  ASSERT_EQ(stat((locked.locked / "Save").c_str(), &moved), 0);
  std::vector<std::pair<dev_t, ino_t>> flushes;
  flushed = &flushes;
  locked.disk.flushFolder(save.parent_path());
  flushed = nullptr;
  EXPECT_THAT(flushes, testing::ElementsAre(std::pair(moved.st_dev, moved.st_ino)));
}

TEST(Files, AFailedLookAtAFileIsToldAsItsOwnFault) {
  const TemporaryFolder folder;
  const Path file = folder.path() / "SaveDataV2.sav";
  plant(file, "save");
  DiskFiles disk(folder.path(), folder.path());
  failingLook = EIO;
  try {
    disk.read(file);
    ADD_FAILURE();
  } catch (const std::system_error& failure) {
    EXPECT_EQ(faultOf(failure), FileFault::broken);
    EXPECT_THAT(failure.what(), testing::HasSubstr(file.string()));
  }
  EXPECT_EQ(disk.read(file), "save");
}

}  // namespace
}  // namespace kelvoran
