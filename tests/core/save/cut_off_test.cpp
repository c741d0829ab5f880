#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "support/faulty_disk.h"

namespace kelvoran {
namespace {

using testing::AnyOf;
using testing::Eq;
using testing::Gt;

/// Makes a copy fail its check, as a file of its own: while a save runs, the backup may be a second name for the
/// current file.
void damage(const Path& file) {
  DiskFiles disk("/", "/");
  std::string text = disk.read(file);
  text[text.size() / 2] ^= 1;
  plant(temporaryFor(file), text);
  disk.move(temporaryFor(file), file);
}

/// Plays on from the save in `data`, on a clock `seconds` after the first launch's.
int continuedIn(const Path& data, double seconds) {
  Player player({.dataFolder = data});
  player.clock.advance(seconds);
  player.tap("buttonContinue");
  return player.record().Exp;
}

/// Continues the save in a process of its own, which saves with `experience` and ends as if killed before the change
/// `stopAt` of that save (or halfway through its bytes, with `tear`). The exit status tells whether it was stopped.
int saveCutOff(const Path& data, int experience, double seconds, std::ptrdiff_t stopAt, bool tear) {
  std::cout.flush();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      FaultyDisk disk(data, data / "shared");
      // The process ends without unwinding, so the player is given the folder rather than a temporary one of its own.
      Player player({.dataFolder = data, .files = &disk});
      player.clock.advance(seconds);
      player.tap("buttonContinue");
      disk.steps.clear();
      disk.stopAt = stopAt;
      disk.tear = tear;
      player.record().Exp = experience;
      player.links().useSave.SaveGameNew();
      _exit(0);
    } catch (...) {
      _exit(1);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Wherever a save is cut off, the folder holds a sound current file, and what loads is the new realm or the one
/// before, even with the backup damaged too.
class CutOff : public testing::Test {
 protected:
  CutOff() {
    Player player({.dataFolder = data()});
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    for (const int experience : {1, 2}) {
      player.wait(5);
      player.record().Exp = experience;
      player.links().useSave.SaveGameNew();
    }
  }

  Path data() const { return folder.path() / "data"; }
  Path save(std::string_view name) const { return data() / "Save" / name; }

  /// Cuts off a save of `experience` at each of its steps in turn, and looks at what it leaves.
  void cutOffEverywhere(int experience, double seconds, int before) {
    const Path arranged = folder.path() / "arranged";
    std::filesystem::copy(data(), arranged, std::filesystem::copy_options::recursive);
    std::ptrdiff_t steps = -1;
    for (const bool tear : {false, true}) {
      for (std::ptrdiff_t stopAt = 0; tear ? stopAt < steps : steps < 0; ++stopAt) {
        std::filesystem::remove_all(data());
        std::filesystem::copy(arranged, data(), std::filesystem::copy_options::recursive);
        const int status = saveCutOff(data(), experience, seconds, stopAt, tear);
        ASSERT_THAT(status, AnyOf(Eq(0), Eq(FaultyDisk::stopped)));
        const bool finished = status == 0;
        if (finished && !tear) steps = stopAt;
        SCOPED_TRACE(cat(finished ? "finished" : "stopped", " at step ", stopAt, tear ? " while writing" : ""));

        // The current file alone is a sound copy of some realm.
        const Path alone = folder.path() / "alone";
        std::filesystem::remove_all(alone);
        std::filesystem::copy(data(), alone, std::filesystem::copy_options::recursive);
        std::filesystem::remove(alone / "Save/SaveDataV2.sav.tmp");
        if (std::filesystem::exists(alone / "Save/SaveDataV2.bak")) damage(alone / "Save/SaveDataV2.bak");
        EXPECT_THAT(continuedIn(alone, seconds + 10), Gt(0));

        if (std::filesystem::exists(save("SaveDataV2.bak"))) damage(save("SaveDataV2.bak"));
        if (finished) {
          EXPECT_EQ(continuedIn(data(), seconds + 10), experience);
        } else {
          EXPECT_THAT(continuedIn(data(), seconds + 10), AnyOf(Eq(before), Eq(experience)));
        }
      }
    }
    // A save of the current file, a new file, its backup, its move and the folder's flush at least.
    EXPECT_GE(steps, 5);
  }

  const TemporaryFolder folder;
};

TEST_F(CutOff, AnywhereInASaveLeavesTheNewestOrThePreviousRealm) { cutOffEverywhere(3, 20, 2); }

TEST_F(CutOff, AnywhereInTheSaveAfterALoadFromTheNewFileOfACutOffSave) {
  // Cut off once the new file is written, before the backup is made: the new file is what loads.
  ASSERT_EQ(saveCutOff(data(), 3, 20, 2, false), FaultyDisk::stopped);
  ASSERT_TRUE(std::filesystem::exists(save("SaveDataV2.sav.tmp")));
  cutOffEverywhere(4, 40, 3);
}

}  // namespace
}  // namespace kelvoran
