/*
 * Tests the lock that keeps two copies of the game off one data folder, by its outcomes and by the
 * refusal it words for the player. flock belongs to an open file description, not to a process, so
 * a second FolderLock in the same program is turned away just as another copy would be. Tests
 * stage a second copy that way, or pass in a lock call of their own to act at the very moment of
 * locking; the last one runs the real driver as a process.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

#include "drive/player.h"
#include "support/plant.h"
#include "support/unprivileged.h"

namespace kelvoran {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view running = "游戏已经在运行了";

TEST(FolderLock, KeepsASecondCopyOffEvenWhenItsLockFilesAreDeleted) {
  const TemporaryFolder folder;
  {
    const FolderLock first(folder.path());
    EXPECT_EQ(first.outcome(), FolderLock::Outcome::held);
    EXPECT_THAT(first.refusal(), IsEmpty());
    const FolderLock second(folder.path());
    EXPECT_EQ(second.outcome(), FolderLock::Outcome::heldByAnother);
    EXPECT_THAT(second.refusal(), StartsWith(running));

    // The lock files are only part of what is held: the folders themselves are locked too. The
    // third lock below could lock fresh files, so only the folders can turn it away.
    for (const Path& lockFile : {folder.path() / "kelvoran.lock", folder.path() / "Save/kelvoran.lock"}) {
      EXPECT_TRUE(std::filesystem::remove(lockFile));
    }
    EXPECT_EQ(FolderLock(folder.path()).outcome(), FolderLock::Outcome::heldByAnother);
  }
  EXPECT_EQ(FolderLock(folder.path()).outcome(), FolderLock::Outcome::held);
}

TEST(FolderLock, TakesAFolderDeletedWhileTheGameRunsAgainUnlessAnotherCopyHasTakenIt) {
  const TemporaryFolder folder;
  const Path data = folder.path() / "data";
  FolderLock first(data);
  EXPECT_EQ(first.holdAgain(), FolderHold::held);
  std::filesystem::remove_all(data);
  {
    const FolderLock second(data);
    EXPECT_EQ(second.outcome(), FolderLock::Outcome::held);
    // The folder at the path is now the one that second made. The lock that first still has is on
    // the deleted one and keeps nobody off.
    EXPECT_EQ(first.holdAgain(), FolderHold::byAnother);
  }
  // second let go at the end of its block, so this call takes the new folder, and the next one
  // finds it held already.
  EXPECT_EQ(first.holdAgain(), FolderHold::takenAgain);
  EXPECT_EQ(FolderLock(data).outcome(), FolderLock::Outcome::heldByAnother);
  EXPECT_EQ(first.holdAgain(), FolderHold::held);

  // The save folder alone, made anew by someone else.
  std::filesystem::remove_all(data / "Save");
  std::filesystem::create_directory(data / "Save");
  EXPECT_EQ(first.holdAgain(), FolderHold::takenAgain);
  EXPECT_EQ(FolderLock(data).outcome(), FolderLock::Outcome::heldByAnother);
}

// Only what went is taken again, and the new lock before the old goes: a second copy that starts while the game takes
// its Save folder anew finds the data folder still held.
TEST(FolderLock, ASecondCopyStartingWhileTheSaveFolderIsTakenAgainIsKeptOff) {
  const TemporaryFolder folder;
  const Path data = folder.path() / "data";
  bool starting = false;
  std::optional<FolderLock::Outcome> second;
  FolderLock first(data, [&](int handle) {
    // Cleared before the second lock is tried, so that it starts just once, at the first lock call
    // after arming. That second lock is given no call of its own and so does not come back here.
    if (std::exchange(starting, false)) second = FolderLock(data).outcome();
    return flock(handle, LOCK_EX | LOCK_NB);
  });
  std::filesystem::remove_all(data / "Save");
  starting = true;
  EXPECT_EQ(first.holdAgain(), FolderHold::takenAgain);
  EXPECT_EQ(second, FolderLock::Outcome::heldByAnother);
  EXPECT_EQ(FolderLock(data).outcome(), FolderLock::Outcome::heldByAnother);
}

// The Save folder and the lock files are opened beneath the handle of the folder that holds them, so that a data folder
// swapped for another while it is locked leaves every lock in the one that was locked.
TEST(FolderLock, LocksOnlyWhatLiesInTheDataFolderThatItLocked) {
  const TemporaryFolder folder;
  const Path data = folder.path() / "data";
  const Path locked = folder.path() / "locked";
  const Path other = folder.path() / "other";
  std::filesystem::create_directories(other / "Save");
  for (const Path& lockFile : {other / "kelvoran.lock", other / "Save/kelvoran.lock"}) plant(lockFile, "");
  bool swap = true;
  const FolderLock lock(data, [&](int handle) {
    // By the first lock call the data folder is open already. Swapping at this point means that
    // anything opened later by its full path would land in the other folder.
    if (std::exchange(swap, false)) {
      std::filesystem::rename(data, locked);
      std::filesystem::rename(other, data);
    }
    return flock(handle, LOCK_EX | LOCK_NB);
  });
  ASSERT_EQ(lock.outcome(), FolderLock::Outcome::held);
  const auto isLocked = [](const Path& path) {
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A new handle conflicts with a lock taken through any other, even within this program. A lock
    // gained by the asking goes again with close.
    const bool taken = flock(handle, LOCK_EX | LOCK_NB) != 0;
    close(handle);
    return taken;
  };
  for (const char* name : {".", "kelvoran.lock", "Save", "Save/kelvoran.lock"}) {
    EXPECT_TRUE(isLocked(locked / name)) << name;
    EXPECT_FALSE(isLocked(data / name)) << name;
  }
}

// A folder above that can no longer be entered is no deleted folder: the lock stands, for another copy could take the
// folder once it can be entered again, and a write there fails as one that is denied.
TEST(FolderLock, KeepsAFolderThatCannotBeLookedAtAndTellsItApartFromOneDeleted) {
  // Root passes permission checks, so a mode of 0 would hide nothing from it.
  asUnprivileged([] {
    const TemporaryFolder folder;
    const Path above = folder.path() / "above";
    const Path data = above / "data";
    FolderLock first(data);
    DiskFiles disk(data, {});
    disk.keepLocked(first);
    // Without search permission on above, looking up data fails as denied rather than as not
    // found, which is what tells unseen from deleted.
    chmod(above.c_str(), 0);
    EXPECT_EQ(first.holdAgain(), FolderHold::unseen);
    try {
      disk.create(data / "Save/LvSet1.txt", "Politics,1|");
      ADD_FAILURE() << "written in a folder that cannot be looked at";
    } catch (const std::system_error& failure) {
      EXPECT_EQ(faultOf(failure), FileFault::denied);
    }
    chmod(above.c_str(), 0755);
    EXPECT_EQ(FolderLock(data).outcome(), FolderLock::Outcome::heldByAnother);
    EXPECT_EQ(first.holdAgain(), FolderHold::held);
    EXPECT_FALSE(disk.dataFolderMadeAgain());
  });
}

// An earlier version locks only the lock file, and the refusal names that file as what it is.
TEST(FolderLock, ALockFileThatAnEarlierVersionHoldsIsNamedAsTheLockFile) {
  const TemporaryFolder folder;
  const Path lockFile = folder.path() / "kelvoran.lock";
  const int earlier = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_EQ(flock(earlier, LOCK_EX | LOCK_NB), 0);
  // The folders are free to lock here; only the lock file stands in the way.
  const FolderLock lock(folder.path());
  EXPECT_EQ(lock.outcome(), FolderLock::Outcome::heldByAnother);
  EXPECT_THAT(lock.refusal(), EndsWith(cat("\n锁文件：", lockFile.string())));
  close(earlier);
}

TEST(FolderLock, HoldsAFolderThatCanOnlyBeReadAndSaysWhyWhereNoneCanBeLocked) {
  asUnprivileged([] {
    const TemporaryFolder folder;
    const auto dataFolder = [&](std::string_view name, mode_t dataMode, mode_t saveMode) {
      const Path data = folder.path() / name;
      std::filesystem::create_directories(data / "Save");
      chmod((data / "Save").c_str(), saveMode);
      chmod(data.c_str(), dataMode);
      return data;
    };
    const Path readOnly = dataFolder("read-only", 0555, 0755);
    {
      const FolderLock first(readOnly);
      EXPECT_EQ(first.outcome(), FolderLock::Outcome::held);
      EXPECT_EQ(FolderLock(readOnly).outcome(), FolderLock::Outcome::heldByAnother);
      // Mode 0555 lets no file be made in the folder, so the lock rests on a handle to the folder
      // itself, for which reading is enough.
      EXPECT_FALSE(std::filesystem::exists(readOnly / "kelvoran.lock"));

      Player player({.dataFolder = readOnly});
      player.record().TeachNum = 99;
      player.tap("buttonNewGame");
      player.record().BatLevel = 0;
      player.record().Exp = 6;
      player.wait(5.1);
      EXPECT_THAT(player.message(), IsEmpty());
      // Save can be written though its parent cannot. The relaunch leaves the record in memory
      // behind, so the 6 has to come from the disk.
      player.relaunch(0);
      player.tap("buttonContinue");
      EXPECT_EQ(player.record().Exp, 6);
    }
    // Neither folder can be written, yet the lock holds: the saves then say for themselves why they fail.
    EXPECT_EQ(FolderLock(dataFolder("unwritable", 0555, 0555)).outcome(), FolderLock::Outcome::held);

    // Mode 0311 allows writing and entering but not reading, and a folder can only be locked
    // through a handle opened for reading.
    const Path unreadable = dataFolder("unreadable", 0311, 0311);
    const FolderLock nowhere(unreadable);
    EXPECT_EQ(nowhere.outcome(), FolderLock::Outcome::impossible);
    EXPECT_THAT(nowhere.refusal(),
                StartsWith(cat("无法在存档文件夹里加锁（没有读取权限）：\n", unreadable.string(), "\n")));
    // Rights are given back from the outside in, so that the folders can be emptied and deleted.
    for (const char* name : {"read-only", "unwritable", "unreadable"}) {
      std::filesystem::permissions(folder.path() / name, std::filesystem::perms::owner_all);
      std::filesystem::permissions(folder.path() / name / "Save", std::filesystem::perms::owner_all);
    }
  });
}

TEST(FolderLock, ADiskThatLocksNothingIsNamedAsSuch) {
  const TemporaryFolder folder;
  for (const int error : {ENOLCK, EINVAL}) {
    const FolderLock refused(folder.path(), [&](int) {
      // Fails as flock does, with the reason in errno, from which the refusal picks its words.
      errno = error;
      return -1;
    });
    EXPECT_EQ(refused.outcome(), FolderLock::Outcome::impossible);
    EXPECT_THAT(refused.refusal(),
                HasSubstr(error == ENOLCK ? "（系统拒绝加锁：这个磁盘不支持文件锁（常见于网络文件夹）"
                                          : "（这个磁盘不支持文件锁）"));
    EXPECT_THAT(refused.refusal(), HasSubstr(folder.path().string()));
  }
}

TEST(FolderLock, NothingButAFileIsTakenForTheLockFileAndNoLinkIsFollowed) {
  const TemporaryFolder folder;
  const Path lockFile = folder.path() / "Save/kelvoran.lock";
  const Path elsewhere = folder.path() / "elsewhere";
  struct Case {
    std::string_view name;
    std::function<void()> plant;
    std::string_view reason;
  };
  const Case cases[] = {
      {"a dangling link", [&] { std::filesystem::create_symlink(elsewhere, lockFile); }, "它是一个符号链接"},
      {"a link to a file",
       [&] {
         std::FILE* file = std::fopen(elsewhere.c_str(), "w");
         std::fclose(file);
         std::filesystem::create_symlink(elsewhere, lockFile);
       },
       "它是一个符号链接"},
      {"a pipe", [&] { mkfifo(lockFile.c_str(), 0644); }, "它不是普通文件"},
      {"a folder", [&] { std::filesystem::create_directory(lockFile); }, "它不是普通文件"},
  };
  for (const Case& planted : cases) {
    std::filesystem::create_directories(lockFile.parent_path());
    planted.plant();
    const FolderLock lock(folder.path());
    EXPECT_EQ(lock.outcome(), FolderLock::Outcome::impossible) << planted.name;
    EXPECT_THAT(lock.refusal(), StartsWith(cat("无法使用锁文件（", planted.reason)));
    EXPECT_THAT(lock.refusal(), HasSubstr(lockFile.string()));
    // Following the dangling link would have made elsewhere, and writing through the other link
    // would have filled it.
    EXPECT_TRUE(!std::filesystem::exists(elsewhere) || std::filesystem::file_size(elsewhere) == 0);
    std::filesystem::remove(lockFile);
    // lock is still alive here, so a lock that came to nothing must have let go of the folders it
    // took on the way.
    EXPECT_EQ(FolderLock(folder.path()).outcome(), FolderLock::Outcome::held) << planted.name;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lockFile)));
    std::filesystem::remove(lockFile);
    std::filesystem::remove(elsewhere);
  }
}

std::string driverOn(const Path& folder) {
  // The driver has to stand beside the test program. The quotes keep a space in a path from
  // splitting an argument.
  const Path driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kelvoran-drive";
  return cat("'", driver.string(), "' --data '", folder.string(), "'");
}

/// The driver, as a second process on the folder: its status, and what it said.
std::pair<int, std::string> drive(const Path& folder) {
  // Both streams go into one text, so an answer and a refusal are found in the same place. The
  // shell passes on the status of the last command in the pipe, which is the driver's.
  const std::string command = cat("echo 'get Exp' | ", driverOn(folder), " 2>&1");
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string said;
  std::array<char, 256> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), pipe)) said.append(block.data(), count);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

TEST(FolderLock, TheDriverTakesTheSameLockAsTheWindow) {
  const TemporaryFolder folder;
  {
    const FolderLock window(folder.path());
    const auto [status, said] = drive(folder.path());
    EXPECT_EQ(status, 2);
    EXPECT_THAT(said, StartsWith(running));
  }
  const auto [status, said] = drive(folder.path());
  EXPECT_EQ(status, 0);
  EXPECT_THAT(said, HasSubstr("0\n"));

  // While a driver waits for its next command, the window is kept off. It is asked only once the driver has answered,
  // since a lock taken to ask would itself keep a starting driver off.
  const TemporaryFolder elsewhere;
  const Path answers = elsewhere.path() / "answers";
  std::FILE* driver = popen(cat(driverOn(folder.path()), " >'", answers.string(), "' 2>&1").c_str(), "w");
  std::fputs("get Exp\n", driver);
  // Without the flush the command would sit in this program's buffer while the driver waits for
  // it.
  std::fflush(driver);
  // 6000 looks 10 ms apart, so a driver that says nothing holds the test up for about a minute.
  for (int attempt = 0;
       attempt < 6000 && !(std::filesystem::exists(answers) && std::filesystem::file_size(answers) > 0); ++attempt) {
    usleep(10'000);
  }
  EXPECT_EQ(FolderLock(folder.path()).outcome(), FolderLock::Outcome::heldByAnother);
  // Closing the pipe ends the driver's input, and pclose waits until it has exited, so the lock is
  // free again by the next look.
  EXPECT_EQ(pclose(driver), 0);
  EXPECT_EQ(FolderLock(folder.path()).outcome(), FolderLock::Outcome::held);
}

}  // namespace
}  // namespace kelvoran
