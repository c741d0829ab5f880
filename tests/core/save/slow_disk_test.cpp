#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "core/main_controller.h"
#include "core/save/save.h"
#include "drive/player.h"
#include "support/processes.h"
#include "support/stalling_disk.h"
#include "support/unprivileged.h"

namespace kelvoran {
namespace {

using testing::StartsWith;
using Seconds = std::chrono::duration<double>;

constexpr Seconds stall = StallingDisk::stall;
/// The longest that a frame may take while a save is being written: one that waited for the save would be held for most
/// of the stall. How long frames take on a slow disk is timed by bench/window.sh, as a busy machine would fail any
/// tighter limit.
constexpr Seconds longestFrame = stall / 2;

Seconds timeOf(const auto& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::steady_clock::now() - start;
}

class SlowDisk : public testing::Test {
 protected:
  SlowDisk() {
    // As the launch makes it, before the first save.
    std::filesystem::create_directory(folder.path() / "Save");
    player.links().session.savesInBackground = true;
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.record().BatLevel = 0;
  }

  /// Plays frame by frame for `seconds` of the game's clock, or until `until` holds, and gives the longest frame.
  Seconds play(double seconds, const std::function<bool()>& until = [] { return false; }) {
    Seconds longest{0};
    for (int frame = 0; frame < seconds * 60 && !until(); ++frame) {
      longest = std::max(longest, timeOf([&] { player.wait(1.0 / 60); }));
    }
    return longest;
  }
  /// Waits, without playing, until the writer's thread has begun to write the save that is under way.
  void untilWritten(int saves) const {
    waitFor([&] { return disk.written >= saves; }, 20 * StallingDisk::stall);
  }
  /// Plays on in real time until the save under way has been written and told.
  void playUntil(const std::function<bool()>& until) {
    waitFor(
        [&] {
          if (until()) return true;
          EXPECT_LT(play(1.0 / 60), longestFrame);
          return false;
        },
        3 * StallingDisk::stall);
  }

  const TemporaryFolder folder;
  StallingDisk disk{folder.path(), folder.path() / "shared"};
  Player player{{.files = &disk}};
};

TEST_F(SlowDisk, HoldsNoFrameStartsNoSaveTwiceAndIsWaitedForOnQuitting) {
  // The first save is due after five seconds, and the next twice while it is still being flushed.
  player.record().Exp = 1;
  EXPECT_LT(play(16), longestFrame);
  // A second save started meanwhile would have held a frame for the first, which its thread waits for.
  untilWritten(1);
  EXPECT_EQ(disk.written, 1);
  playUntil([&] { return disk.flushed == 1; });

  // Quitting waits for the save under way, then keeps the last seconds too. The game stands still meanwhile and says
  // that it is saving, holds no frame, and ends once the save is written, saving nothing more as it ends.
  play(5.1);
  untilWritten(2);
  ASSERT_EQ(disk.written, 2);
  player.record().Exp = 2;
  EXPECT_FALSE(player.close());
  EXPECT_TRUE(player.sees("SavingBox"));
  EXPECT_FALSE(player.close());
  player.record().Exp = 3;
  const Seconds waited = timeOf([&] { playUntil([&] { return player.device.hasQuit; }); });
  EXPECT_TRUE(player.device.hasQuit);
  EXPECT_GE(waited, stall);
  player.game().close();
  EXPECT_EQ(disk.written, 3);
  player.relaunch(0);
  player.tap("buttonContinue");
  EXPECT_EQ(player.record().Exp, 2);
}

TEST_F(SlowDisk, AQuitWhoseSaveFailsAsksOnceTheSaveIsDoneAndSavesNoMore) {
  play(5.1);
  playUntil([&] { return disk.flushed == 1; });
  player.record().Exp = 4;
  disk.flushFailure = EIO;
  EXPECT_FALSE(player.close());
  playUntil([&] { return player.sees("QuitQuestion"); });
  EXPECT_FALSE(player.sees("SavingBox"));
  // The new file took its place before the flush failed: quitting keeps it, unless the power goes first.
  EXPECT_THAT(player.text("QuitMSG"),
              StartsWith("最近一次存档已写好，但磁盘没有确认把它写下（磁盘读写出错）。\n现在退出，存档还在；只有在系统"
                         "把它写到磁盘之前断电或崩溃，才会丢失"));
  const int written = disk.written;
  player.tap("QuitAnyway");
  EXPECT_EQ(disk.written, written);
  // The next launch finds it, as the question said.
  disk.flushFailure = 0;
  player.tap("buttonContinue");
  EXPECT_EQ(player.record().Exp, 4);
}

TEST_F(SlowDisk, AWindowThatIsGoneEndsTheGameOnceItsSaveIsDoneAndAsksNothing) {
  play(5.1);
  playUntil([&] { return disk.flushed == 1; });
  disk.failure = ENOSPC;
  player.game().quitUnasked();
  EXPECT_TRUE(player.sees("SavingBox"));
  playUntil([&] { return player.device.hasQuit; });
  EXPECT_TRUE(player.device.hasQuit);
  EXPECT_FALSE(player.sees("QuitQuestion"));
  // No one is left to read what the failed save lost, but the log.
  EXPECT_TRUE(std::ranges::any_of(player.device.logLines, [](const std::string& line) {
    return line.starts_with("最近一次存档失败：磁盘已满。\n现在退出，会丢失");
  }));
}

TEST_F(SlowDisk, AFailingSaveIsToldOnTheFrameAfterItsWrite) {
  disk.failure = ENOSPC;
  play(5.1);
  playUntil([&] { return !player.message().empty(); });
  EXPECT_THAT(player.message(), StartsWith("存档失败：磁盘已满"));
  EXPECT_TRUE(player.links().useSave.saveFailing());
  EXPECT_EQ(player.links().useMain.counters[mana].label.text(), "<color=red>魔力</color>");

  disk.failure = 0;
  player.tap("helpPanel/Close");
  play(5.1);
  playUntil([&] { return !player.message().empty(); });
  EXPECT_EQ(player.message(), cat("已重新存档：", (folder.path() / "Save/SaveDataV2.sav").string()));
}

// A system that makes no more threads (its limit on processes reached, or on memory) gets the save written on the
// frame's thread, rather than a game that ends unsaved.
TEST(NoThread, TheSaveIsWrittenOnTheFramesThreadAndTheLogSaysSo) {
  asUnprivileged([] {
    const TemporaryFolder folder;
    Player player({.dataFolder = folder.path()});
    player.links().session.savesInBackground = true;
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.record().BatLevel = 0;
    player.record().Exp = 5;
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NPROC, &before), 0);
    const rlimit none{.rlim_cur = 0, .rlim_max = before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
    player.links().useSave.SaveGameNew();
    setrlimit(RLIMIT_NPROC, &before);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Save" / "SaveDataV2.sav"));
    EXPECT_TRUE(std::ranges::any_of(player.device.logLines, [](const std::string& line) {
      return line.starts_with("存档：系统不让游戏再开一个线程");
    }));
    player.wait(1.0 / 60);
    EXPECT_FALSE(player.links().useSave.saveFailing());
  });
}

}  // namespace
}  // namespace kelvoran
