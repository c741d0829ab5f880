/*
 * Cuts saves off halfway, damages copies, makes the disk fail and plants folders, links and pipes
 * among the save files, then checks which copy the game loads, what it says and what it keeps.
 * Saves are marked by rising experience through saveWith, and continued shows which one was
 * loaded. Waits advance the game's time, which sets the ages told and lets the game save by itself
 * once BatLevel is 0. Write errors are switched on through disk.writeError and off again by
 * setting it to 0.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "core/save/save_text.h"
#include "drive/commands.h"
#include "help/help.h"
#include "platform/markup.h"
#include "support/faulty_disk.h"

namespace kelvoran {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SaveSafety : public Disk {
 protected:
  // Flips the lowest bit of the middle byte, so a "4" there becomes a "5": the length stays and
  // the check no longer agrees. The file must hold at least one byte.
  void damage(std::string_view name) {
    std::string text = read(name);
    text[text.size() / 2] ^= 1;
    put(name, text);
  }
  bool onStartPanel() { return player.links().useMain.StartPanel.visible(); }
};

TEST_F(SaveSafety, TheNewFileOfASaveThatWasCutOffIsLoadedWhereItIsTheNewest) {
  saveWith(1);
  player.wait(5);
  saveWith(2);
  // Cut off after the current file was put aside, with the backup damaged since.
  std::filesystem::rename(file("SaveDataV2.sav"), file("SaveDataV2.sav.tmp"));
  damage("SaveDataV2.bak");
  EXPECT_EQ(continued(), 2);
  player.wait(5);
  saveWith(3);
  EXPECT_FALSE(disk.exists(file("SaveDataV2.sav.tmp")));
  EXPECT_EQ(continued(), 3);

  // Cut off once the new file was written, beside the current file that it was to replace.
  const std::string older = read("SaveDataV2.sav");
  player.wait(5);
  saveWith(4);
  const std::string newer = read("SaveDataV2.sav");
  // The current file now holds 3 and the finished new file 4, so loading 4 shows that the newer
  // one wins although the current one is sound.
  put("SaveDataV2.sav", older);
  put("SaveDataV2.sav.tmp", newer);
  EXPECT_EQ(continued(), 4);
  player.wait(5);
  saveWith(5);
  // The new file that was loaded, not the current file it outdid, becomes the backup at the next
  // save.
  EXPECT_EQ(read("SaveDataV2.bak"), newer);

  // A new file older than the current one is what a save left long ago.
  put("SaveDataV2.sav.tmp", older);
  EXPECT_EQ(continued(), 5);
  // Nor is it taken over a newer backup when the current file is damaged.
  damage("SaveDataV2.sav");
  EXPECT_EQ(continued(), 4);
}

TEST_F(SaveSafety, WhereNoCopyLoadsTheStartPanelSaysWhereTheyAreAndOffersANewGame) {
  saveWith(1);
  player.wait(5);
  saveWith(2);
  damage("SaveDataV2.sav");
  damage("SaveDataV2.bak");
  relaunch();
  player.tap("buttonContinue");
  EXPECT_TRUE(onStartPanel());
  EXPECT_EQ(player.text("SaveMSG"),
            cat("存档已损坏，也没有能读取的备份。\n它们改名保留在：\n", file("SaveDataV2.bak.damaged-1").string(), "\n",
                file("SaveDataV2.sav.damaged-1").string(), "\n可以开始新游戏，损坏的存档不会被覆盖。"));
  EXPECT_FALSE(player.sees("buttonContinue"));
  player.tap("buttonNewGame");
  EXPECT_FALSE(onStartPanel());

  // All that a first save cut off while it wrote leaves behind.
  for (const char* name : {"SaveDataV2.sav.damaged-1", "SaveDataV2.bak.damaged-1"}) std::filesystem::remove(file(name));
  // The record stops after a comma, with no closing brace and no check, so it cannot load. It is
  // told as an unfinished first save rather than a damaged one, and keeps its name until the next
  // save does away with it.
  put("SaveDataV2.sav.tmp", "\xEF\xBB\xBF{\"mana\":0,");
  relaunch();
  player.tap("buttonContinue");
  EXPECT_EQ(player.text("SaveMSG"),
            cat("第一次存档没有写完，没有能读取的存档：\n", file("SaveDataV2.sav.tmp").string(), "\n可以开始新游戏。"));
  player.tap("buttonNewGame");
  saveWith(1);
  EXPECT_FALSE(disk.exists(file("SaveDataV2.sav.tmp")));
}

TEST_F(SaveSafety, ASaveFromALaterVersionIsToldOnceAndThenAsAFailingSave) {
  GameDate later = player.record();
  later.GameVer = 9;
  later.BatLevel = 0;
  later.Exp = 7;
  const std::string text = cat(byteOrderMark, toSaveText(later, player.device));
  disk.DiskFiles::createFolder(file(""));
  put("SaveDataV2.sav", text);
  EXPECT_EQ(continued(), 7);
  EXPECT_THAT(player.message(), StartsWith("这个存档来自更新版本的游戏（存档版本9，本游戏版本3.62），这里无法保存它："
                                           "在这里玩的进度都不会被保存，关闭游戏就会丢失。"));
  EXPECT_EQ(manaLabel(), "<color=red>魔力</color>");
  player.tap("helpPanel/Close");
  // After 55 seconds there is no second message and after 65 there is one, which places the
  // reminder between the two.
  player.wait(55);
  EXPECT_THAT(player.message(), IsEmpty());
  player.wait(10);
  EXPECT_THAT(player.message(), StartsWith("这个存档来自更新版本的游戏"));
  EXPECT_EQ(read("SaveDataV2.sav"), text);

  // The 65 seconds played are told as one and a half minutes: past a minute the time is rounded up
  // to the next half.
  EXPECT_FALSE(player.close());
  EXPECT_EQ(player.text("QuitMSG"),
            "这个存档来自更新版本的游戏，在这里玩的进度不会被保存。\n现在退出，会丢失这次玩的约1分半的进度。");
}

TEST_F(SaveSafety, QuittingWhileSavesFailAsksFirstWithWhatWouldBeLost) {
  player.record().BatLevel = 0;
  saveWith(1);
  // Saves work: a quit saves the last seconds and ends.
  player.record().Exp = 2;
  EXPECT_TRUE(player.close());
  EXPECT_TRUE(onStartPanel());
  EXPECT_EQ(continued(), 2);

  saveWith(3);
  disk.writeError = ENOSPC;
  // Experience 4 lives only in memory from here on. It survives the cancelled quits and is lost by
  // QuitAnyway, after which the save with 3 is loaded.
  player.record().Exp = 4;
  player.wait(30);
  player.tap("helpPanel/Close");
  EXPECT_EQ(runCommand(player, "close"), R"({"closed":false})");
  EXPECT_EQ(player.text("QuitMSG"), "最近一次存档失败：磁盘已满。\n现在退出，会丢失上次成功存档以来约30秒的进度。");
  // Past a minute it is told to the half minute, never below what would be lost.
  player.tap("CancelQuit");
  // With the 30 seconds before, 91 have passed since the last good save, and the next half minute
  // above that is 2 minutes.
  player.wait(61);
  player.tap("helpPanel/Close");
  EXPECT_FALSE(player.close());
  EXPECT_EQ(player.text("QuitMSG"), "最近一次存档失败：磁盘已满。\n现在退出，会丢失上次成功存档以来约2分钟的进度。");
  EXPECT_THAT(player.screen(), Contains("QuitAnyway"));
  EXPECT_THAT(player.screen(), Contains("CancelQuit"));
  EXPECT_THAT(player.screen(), testing::Not(Contains("MainSelect")));
  player.tap("CancelQuit");
  EXPECT_FALSE(player.sees("QuitQuestion"));
  EXPECT_EQ(player.record().Exp, 4);

  // The in-game way out asks as well.
  player.press("OnCloseGame");
  EXPECT_TRUE(player.sees("QuitQuestion"));
  player.tap("QuitAnyway");
  EXPECT_TRUE(onStartPanel());
  disk.writeError = 0;
  player.tap("buttonContinue");
  EXPECT_EQ(player.record().Exp, 3);
}

TEST_F(SaveSafety, AnUnreadableSaveCanBeReadAgainOrGivenUpForTheOlderCopyAtItsCost) {
  saveWith(1);
  // The time between the two saves is the age that the panel gives the backup: 300 seconds are
  // told as about 5 minutes.
  player.wait(5 * 60);
  saveWith(2);
  const Path away = file("away");
  std::filesystem::rename(file("SaveDataV2.sav"), away);
  std::filesystem::create_directory(file("SaveDataV2.sav"));
  relaunch();
  EXPECT_EQ(
      player.text("SaveMSG"),
      cat("无法读取存档（路径被同名的文件或文件夹占用）：\n", file("SaveDataV2.sav").string(),
          "\n修复之后点「重试」就能继续。在此之前不能开始新游戏，以免覆盖它。\n\n也可以读取较旧的存档（约5分钟前存的）：\n",
          file("SaveDataV2.bak").string(), "\n无法读取的存档里在那之后的进度会丢失，它会改名保留。"));
  player.tap("RetryLoad");
  EXPECT_TRUE(onStartPanel());

  // Mended: the same launch reads it.
  std::filesystem::remove(file("SaveDataV2.sav"));
  std::filesystem::rename(away, file("SaveDataV2.sav"));
  player.tap("RetryLoad");
  EXPECT_FALSE(onStartPanel());
  EXPECT_EQ(player.record().Exp, 2);

  // Given up: the older copy is played, and the unreadable one kept where nothing is saved over it.
  std::filesystem::rename(file("SaveDataV2.sav"), away);
  std::filesystem::create_directory(file("SaveDataV2.sav"));
  relaunch();
  player.tap("LoadOlderCopy");
  EXPECT_EQ(player.record().Exp, 1);
  EXPECT_EQ(player.message(),
            cat("已读取较旧的存档：", file("SaveDataV2.bak").string(), "\n无法读取的存档没有被覆盖。它改名保留在：\n",
                file("SaveDataV2.sav.unreadable-1").string()));
  saveWith(3);
  EXPECT_TRUE(std::filesystem::is_directory(file("SaveDataV2.sav.unreadable-1")));
  EXPECT_EQ(continued(), 3);
}

TEST_F(SaveSafety, AFailingSaveNamesWhatStandsInTheWayOfItsFiles) {
  // At 0 the game saves by itself, so each wait of 5 seconds below makes it try a save without a
  // call to saveWith.
  player.record().BatLevel = 0;
  saveWith(1);
  for (const std::string_view name : {"SaveDataV2.sav.tmp", "SaveDataV2.sav"}) {
    std::filesystem::remove(file(name));
    std::filesystem::create_directory(file(name));
    player.wait(5);
    EXPECT_THAT(player.message(),
                StartsWith(cat("存档失败：路径被同名的文件或文件夹占用\n占用它的是：", file(name).string(), "\n")));
    std::filesystem::remove(file(name));
    player.wait(5);
    EXPECT_EQ(player.message(), cat("已重新存档：", file("SaveDataV2.sav").string())) << name;
  }
}

TEST_F(SaveSafety, AnOlderCopyFromDaysAgoTellsItsAgeInDays) {
  saveWith(1);
  player.wait(60);
  saveWith(2);
  std::filesystem::remove(file("SaveDataV2.sav"));
  std::filesystem::create_directory(file("SaveDataV2.sav"));
  // The backup is a minute older than the last save, and the game is opened three days and five hours after it.
  player.relaunch((3 * 24 + 5) * 60 * 60);
  EXPECT_THAT(player.text("SaveMSG"), HasSubstr("也可以读取较旧的存档（约3天5小时前存的）"));
}

TEST_F(SaveSafety, AFolderInTheBackupsPlaceIsToldOnceAndTheSavesGoOn) {
  saveWith(1);
  std::filesystem::remove(file("SaveDataV2.bak"));
  std::filesystem::create_directory(file("SaveDataV2.bak"));
  saveWith(2);
  EXPECT_EQ(player.message(), cat("无法备份存档：路径被同名的文件或文件夹占用\n", file("SaveDataV2.bak").string(),
                                  "\n存档照常进行，但没有备份：存档损坏时就没有较旧的一份可读。"));
  player.tap("helpPanel/Close");
  // This save meets the same folder and stays silent. The folder is left where it stands, unlike a
  // backup file that cannot be read, which is renamed.
  saveWith(3);
  EXPECT_THAT(player.message(), IsEmpty());
  EXPECT_TRUE(std::filesystem::is_directory(file("SaveDataV2.bak")));
  EXPECT_EQ(continued(), 3);
}

TEST_F(SaveSafety, NoSaveIsWrittenThroughALinkAndAPipeIsRefusedWithoutWaiting) {
  saveWith(1);
  const Path outside = folder.path() / "outside";
  plant(outside, "mine");
  for (const char* name : {"SaveDataV2.sav.tmp", "SaveDataV2.bak"}) {
    // create_symlink fails on a name that exists, while remove accepts one that does not, so the
    // pair works whether or not the save left such a file.
    std::filesystem::remove(file(name));
    std::filesystem::create_symlink(outside, file(name));
  }
  saveWith(2);
  EXPECT_EQ(disk.DiskFiles::read(outside), "mine");
  // The stale new file's link is only taken away; the backup's is a copy that cannot be read, so it is kept.
  EXPECT_EQ(player.message(), cat("无法读取备份存档（它是一个符号链接，游戏不会跟随它），没有覆盖它。它改名保留在：\n",
                                  file("SaveDataV2.bak.unreadable-1").string()));
  EXPECT_TRUE(std::filesystem::is_symlink(file("SaveDataV2.bak.unreadable-1")));
  EXPECT_EQ(continued(), 2);

  ASSERT_EQ(mkfifo(file("SaveDataV2.sav.tmp").c_str(), 0644), 0);
  saveWith(3);
  EXPECT_THAT(player.message(), StartsWith("存档失败：路径被同名的文件或文件夹占用"));
  std::filesystem::remove(file("SaveDataV2.sav.tmp"));
  std::filesystem::rename(file("SaveDataV2.sav"), file("away"));
  ASSERT_EQ(mkfifo(file("SaveDataV2.sav").c_str(), 0644), 0);
  // Opening a pipe to read normally waits for a writer, and none comes here, so a launch that
  // opened it that way would never return.
  relaunch();
  EXPECT_THAT(player.text("SaveMSG"), StartsWith("无法读取存档（路径被同名的文件或文件夹占用）"));
}

TEST(SaveNotices, ShowTheDataFoldersNameAsItIs) {
  const TemporaryFolder folder;
  // The slash in the closing tag makes this two nested folders. Shown raw, the name would act as
  // markup; the text expected below has a word joiner (U+2060) after each "<", which keeps the
  // tags as letters and the spans in the automatic ink.
  const Path data = folder.path() / "<color=red>魔王</color>";
  FaultyDisk disk(data, data / "shared");
  Player player({.files = &disk});
  player.record().TeachNum = 99;
  player.tap("buttonNewGame");
  player.record().BatLevel = 0;
  disk.writeError = EACCES;
  player.wait(5.1);
  std::string shown;
  for (const Span& span : parseMarkup(player.message())) {
    EXPECT_EQ(span.ink, Ink::automatic);
    shown += span.text;
  }
  EXPECT_THAT(shown, HasSubstr("<\u2060color=red>魔王<\u2060/color>/Save"));
}

}  // namespace
}  // namespace kelvoran
