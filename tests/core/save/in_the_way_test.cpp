/*
 * Plants pipes, links, folders and oversized files where the game keeps its saves, exports and
 * preset slots, then plays through the buttons and checks what the player is told and what is left
 * on disk. The number given to saveWith becomes the experience in that save, so reading it back
 * shows which copy was loaded. Types of planted files are read with symlink_status, because a
 * plain status would follow a link to its target. The last test crosses a table of names with a
 * list of obstacles.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/main_controller.h"
#include "support/faulty_disk.h"
#include "support/unprivileged.h"

namespace kelvoran {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

/// A step that waited on a pipe would never end: the test ends instead, as failed. That is the only limit on how long a
/// step takes, as a busy machine would fail any tighter one.
constexpr unsigned patience = 60;

class InTheWay : public Disk {
 protected:
  // The signal's default action ends the whole process, so one alarm covers everything from
  // construction to destruction: a test with many rounds has the same 60 seconds in all. The
  // destructor's alarm(0) cancels it, or it could go off in a later test.
  InTheWay() { alarm(patience); }
  ~InTheWay() override { alarm(0); }

  Path shared(std::string_view name) const { return folder.path() / "shared/Kelvoran" / name; }
  Path outside() const { return folder.path() / "outside"; }
  bool onStartPanel() { return player.links().useMain.StartPanel.visible(); }
};

// Both writers meet two obstacles at the temporary name beside their target. A link there is taken
// away and the write succeeds, with the link's target unchanged; a pipe is left standing and the
// write is refused with the pipe's path.
TEST_F(InTheWay, TheExportAndAPresetSlotWriteNeitherThroughALinkNorIntoAPipe) {
  saveWith(1);
  plant(outside(), "mine");
  fs::create_directories(shared(""));
  struct Writer {
    std::string_view button;
    Path file;
    std::string_view saved;
  };
  for (const auto& [button, file, saved] :
       {Writer{"SaveOut", shared("备份存档.sav"), "保存成功"}, {"OutLvSet(1)", file("LvSet1.txt"), "已保存至配置1"}}) {
    const Path temporary = temporaryFor(file);
    fs::create_symlink(outside(), temporary);
    player.press(button);
    EXPECT_EQ(player.message(), saved);
    EXPECT_EQ(disk.DiskFiles::read(outside()), "mine");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << button;
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));

    ASSERT_EQ(mkfifo(temporary.c_str(), 0644), 0);
    player.press(button);
    EXPECT_EQ(player.message(), cat("保存失败：路径被同名的文件或文件夹占用\n占用它的是：", temporary.string()));
    EXPECT_TRUE(fs::is_fifo(temporary));
    fs::remove(temporary);
  }
}

TEST_F(InTheWay, AnImportFromAPipeOrALinkNamesTheFileAndTakesNothingFromIt) {
  const Path backup = shared("备份存档.sav");
  saveWith(1);
  player.press("SaveOut");
  // The real export becomes the link's target, so the link leads to a file that would import well.
  // Experience 1 appearing instead of 2 would mean that it had been followed.
  fs::rename(backup, outside());
  saveWith(2);
  struct Case {
    std::function<void()> plant;
    std::string_view why;
  };
  for (const auto& [arrange, why] :
       {Case{[&] { ASSERT_EQ(mkfifo(backup.c_str(), 0644), 0); }, "路径被同名的文件或文件夹占用"},
        {[&] { fs::create_symlink(outside(), backup); }, "它是一个符号链接，游戏不会跟随它"}}) {
    arrange();
    player.press("SaveIn");
    EXPECT_EQ(player.message(), cat("读取失败：", why, "\n", backup.string()));
    EXPECT_EQ(player.record().Exp, 2);
    fs::remove(backup);
  }
}

TEST_F(InTheWay, WhatStandsWhereTheSaveOrItsFolderShouldBeIsToldAtOnceAndANewGameAsksFirst) {
  const Path save = folder.path() / "Save";
  const std::string_view nowhere = "一个符号链接，它指向的地方不存在（也许在没有接上的磁盘上）";
  struct Case {
    Path at;
    std::function<void(const Path&)> arrange;
    std::string told;
  };
  const Case cases[] = {
      // A save kept on a drive that is not mounted.
      {file("SaveDataV2.sav"), [&](const Path& at) { fs::create_symlink(folder.path() / "usb/SaveDataV2.sav", at); },
       cat("存档的位置上是", nowhere, "，游戏不会跟随存档文件的链接，没有读取它：\n", file("SaveDataV2.sav").string())},
      {save, [](const Path& at) { plant(at, "a file"); }, cat("存档文件夹的位置上是一个文件，")},
      {save, [](const Path& at) { mkfifo(at.c_str(), 0644); }, "存档文件夹的位置上是一个管道、设备或特殊文件，"},
      {save, [&](const Path& at) { fs::create_directory_symlink(folder.path() / "usb", at); },
       cat("存档文件夹的位置上是", nowhere, "，")},
  };
  for (const auto& [at, arrange, told] : cases) {
    SCOPED_TRACE(told);
    fs::remove_all(save);
    saveWith(1);
    // With a backup beside a linked save, the start panel offers that older copy in place of a new
    // game, and the taps on buttonNewGame below would find nothing.
    fs::remove(file("SaveDataV2.bak"));
    if (at != save) fs::remove(at);
    if (at == save) fs::remove_all(save);
    arrange(at);
    const fs::file_type planted = fs::symlink_status(at).type();
    relaunch();
    EXPECT_THAT(player.text("SaveMSG"), StartsWith(told));
    EXPECT_THAT(player.text("SaveMSG"), HasSubstr(at.string()));
    EXPECT_FALSE(player.sees("buttonContinue"));
    EXPECT_TRUE(player.sees("RetryLoad"));

    // The question says what is moved, and where to; nothing moves until the player agrees.
    const Path aside = at.string() + ".unreadable-1";
    player.tap("buttonNewGame");
    EXPECT_THAT(player.text("NewGameMSG"), HasSubstr(cat(at.string(), "\n会改名保留为：\n", aside.string())));
    player.tap("NewGameQuestion/Close");
    EXPECT_TRUE(onStartPanel());
    EXPECT_EQ(fs::symlink_status(at).type(), planted);
    player.tap("buttonNewGame");
    player.tap("NewGameAnyway");
    EXPECT_FALSE(onStartPanel());
    EXPECT_EQ(player.message(), cat(at.string(), "\n已改名保留为：\n", aside.string()));
    EXPECT_EQ(fs::symlink_status(aside).type(), planted);
    saveWith(2);
    EXPECT_EQ(continued(), 2);
    // Three of the cases plant at the same path. A leftover from one round would hold the name
    // ending in -1 that the next expects to be free.
    fs::remove_all(aside);
  }
}

TEST_F(InTheWay, ABackupThatCannotBeReadIsKeptAndToldRatherThanReplaced) {
  saveWith(1);
  player.wait(5);
  saveWith(2);
  // One byte over the cap. The size also identifies the file later: finding the same number of
  // bytes under the new name shows that it was moved whole.
  const std::string huge(largestFile + 1, 'x');
  const std::string_view why = "无法读取备份存档（文件超过4 MB，不是本游戏写的存档），没有覆盖它。它改名保留在：\n";
  // Found by a save.
  put("SaveDataV2.bak", huge);
  saveWith(3);
  EXPECT_EQ(player.message(), cat(why, file("SaveDataV2.bak.unreadable-1").string()));
  EXPECT_EQ(fs::file_size(file("SaveDataV2.bak.unreadable-1")), huge.size());
  // Found by a load.
  put("SaveDataV2.bak", huge);
  // The current save is sound, so the load gives 3 and only the backup moves. The file from the
  // first part still holds -1, so this one gets -2.
  EXPECT_EQ(continued(), 3);
  EXPECT_EQ(player.message(), cat(why, file("SaveDataV2.bak.unreadable-2").string(), "\n当前存档完好，没有损失进度。"));
  EXPECT_EQ(fs::file_size(file("SaveDataV2.bak.unreadable-2")), huge.size());
}

TEST(UnreadableBackup, OneThatThePlayerMayNotReadIsKeptAndTold) {
  // Permission bits do not stop root from reading, so the body runs inside asUnprivileged; as root
  // the chmod below would not keep the game from the backup.
  asUnprivileged([] {
    const TemporaryFolder folder;
    Player player({.dataFolder = folder.path()});
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    for (const int experience : {1, 2}) {
      player.record().Exp = experience;
      player.links().useSave.SaveGameNew();
    }
    const Path backup = folder.path() / "Save/SaveDataV2.bak";
    chmod(backup.c_str(), 0);
    player.record().Exp = 3;
    player.links().useSave.SaveGameNew();
    EXPECT_EQ(player.message(),
              cat("无法读取备份存档（没有读取权限），没有覆盖它。它改名保留在：\n", backup.string(), ".unreadable-1"));
    EXPECT_EQ(fs::status(backup.string() + ".unreadable-1").permissions(), fs::perms::none);
  });
}

TEST_F(InTheWay, ALinkedSaveOrDataFolderIsFollowedAndALinkInTheSavesPlaceIsNot) {
  const Path elsewhere = folder.path() / "synced";
  const Path data = folder.path() / "data";
  fs::create_directories(elsewhere / "Save");
  fs::create_directories(data);
  // Two links lie on the way to the save: linked leads to data, and data/Save leads to
  // synced/Save, where the file has to arrive.
  fs::create_directory_symlink(elsewhere / "Save", data / "Save");
  fs::create_directory_symlink(data, folder.path() / "linked");
  {
    Player linked({.dataFolder = folder.path() / "linked"});
    linked.record().TeachNum = 99;
    linked.tap("buttonNewGame");
    linked.record().Exp = 5;
    linked.record().BatLevel = 0;
    EXPECT_TRUE(linked.close());
    linked.tap("buttonContinue");
    EXPECT_EQ(linked.record().Exp, 5);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(elsewhere / "Save/SaveDataV2.sav")));
    EXPECT_TRUE(fs::is_symlink(data / "Save"));
  }

  // A link in the save's own place is neither read nor replaced: the backup can be played instead.
  saveWith(1);
  player.wait(5);
  saveWith(2);
  // The link's target is a sound save with experience 2, while the backup holds 1. Loading 1
  // therefore shows that the link was not followed.
  fs::rename(file("SaveDataV2.sav"), elsewhere / "kept.sav");
  fs::create_symlink(elsewhere / "kept.sav", file("SaveDataV2.sav"));
  relaunch();
  EXPECT_THAT(player.text("SaveMSG"),
              StartsWith(cat("存档的位置上是一个符号链接，游戏不会跟随存档文件的链接，没有读取它：\n",
                             file("SaveDataV2.sav").string())));
  EXPECT_FALSE(player.sees("buttonContinue"));
  EXPECT_FALSE(player.sees("buttonNewGame"));
  player.tap("LoadOlderCopy");
  EXPECT_EQ(player.record().Exp, 1);
  saveWith(3);
  EXPECT_TRUE(fs::is_symlink(file("SaveDataV2.sav.unreadable-1")));
  EXPECT_EQ(fs::read_symlink(file("SaveDataV2.sav.unreadable-1")), elsewhere / "kept.sav");
  EXPECT_EQ(continued(), 3);
}

/// Every name that the game reads or writes in the data folder and the shared storage, with what happens at it: the
/// lock files are the lock's own test's, and window.ini is the window's.
struct Name {
  std::string_view path;
  /// What a write leaves there is the game's own, and is taken away before the next.
  bool temporary = false;
  /// Read only where every newer copy fails, so nothing need be told of it while they load.
  bool readLast = false;
};
// The values are positional: the second is `temporary`, the third `readLast`. Ten names against
// five obstacles, less the one pair skipped, make 49 rounds.
constexpr Name names[] = {
    {"Save"},
    {"Save/SaveDataV2.sav"},
    {"Save/SaveDataV2.sav.tmp", true},
    {"Save/SaveDataV2.bak"},
    {"Save/SaveDate.sav", false, true},
    {"Save/SaveDate2.sav", false, true},
    {"Save/LvSet1.txt"},
    {"Save/LvSet1.txt.tmp", true},
    {"shared/Kelvoran/备份存档.sav"},
    {"shared/Kelvoran/备份存档.sav.tmp", true},
};

// The trace prints the kind as its number, so the order here is needed to read a failure:
// "Save/LvSet1.txt 2" is a dangling link at that name.
enum class Hostile : std::uint8_t { pipe, link, danglingLink, folder, tooLarge };

TEST_F(InTheWay, AHostileFolderNeitherHoldsTheGameNorLosesOrWritesThroughWhatIsPlantedInIt) {
  const Path nowhere = folder.path() / "nowhere";
  const std::string huge(largestFile + 1, 'x');
  plant(outside(), "mine");
  for (const Name& name : names) {
    for (const Hostile hostile :
         {Hostile::pipe, Hostile::link, Hostile::danglingLink, Hostile::folder, Hostile::tooLarge}) {
      // A folder is what the save folder should be.
      if (name.path == "Save" && hostile == Hostile::folder) continue;
      const Path at = folder.path() / name.path;
      SCOPED_TRACE(cat(name.path, " ", static_cast<int>(hostile)));
      // Clears what the round before left. A save folder renamed aside lies next to Save and not
      // in it, so it has to be named here to free the -1 for this round.
      for (const char* left : {"Save", "Save.unreadable-1", "shared"}) fs::remove_all(folder.path() / left);
      fs::create_directories(shared(""));
      player.record().BatLevel = 0;
      saveWith(1);
      player.wait(5);
      saveWith(2);
      player.press("SaveOut");
      player.press("OutLvSet(1)");
      fs::remove_all(at);
      switch (hostile) {
        case Hostile::pipe: ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); break;
        case Hostile::link: fs::create_symlink(outside(), at); break;
        case Hostile::danglingLink: fs::create_symlink(nowhere, at); break;
        case Hostile::folder: fs::create_directory(at); break;
        case Hostile::tooLarge: plant(at, huge); break;
      }
      const fs::file_type planted = fs::symlink_status(at).type();

      std::string told;
      // A later message can replace an earlier one, so the texts are gathered after every step and
      // searched together at the end.
      const auto step = [&](const std::function<void()>& action) {
        action();
        told += player.message() + "\n";
        if (onStartPanel()) told += player.text("SaveMSG") + "\n";
      };
      step([&] { relaunch(); });
      // The order matters: NewGameAnyway answers the question that buttonNewGame opens. The older
      // copy is tried first, so a new game is begun only where neither way leaves the start panel.
      for (const char* way : {"buttonContinue", "LoadOlderCopy", "buttonNewGame", "NewGameAnyway"}) {
        if (onStartPanel() && player.canTap(way)) step([&] { player.tap(way); });
      }
      if (!onStartPanel()) {
        for (const char* button : {"SaveIn", "SaveOut", "LoadLvSet(1)", "OutLvSet(1)"}) {
          step([&] { player.press(button); });
        }
        step([&] { player.wait(5.1); });
        step([&] {
          if (!player.close()) {
            told += player.text("QuitMSG");
            player.tap("QuitAnyway");
          }
        });
      }

      EXPECT_EQ(disk.DiskFiles::read(outside()), "mine");
      // Opening a dangling link for writing can create its target, so the absence of this file
      // shows that nothing was written through the link.
      EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
      // At a temporary name the game may delete a regular file or a link, so the checks below are
      // skipped for those; a pipe or folder there must still be kept and named to the player.
      const bool mayGo = name.temporary && (planted == fs::file_type::regular || planted == fs::file_type::symlink);
      if (mayGo) continue;
      bool kept = fs::symlink_status(at).type() == planted;
      for (const char* kind : {".unreadable-1", ".damaged-1"}) {
        kept = kept || fs::symlink_status(at.string() + kind).type() == planted;
      }
      EXPECT_TRUE(kept);
      if (!name.readLast) {
        EXPECT_THAT(told, HasSubstr(at.string()));
      }
    }
  }
}

}  // namespace
}  // namespace kelvoran
