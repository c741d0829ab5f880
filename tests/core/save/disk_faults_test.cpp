/*
 * Makes the reading, writing, linking and flushing of save files fail, and checks what the player
 * is told, what is left in the folder and what loads afterwards. SaveDataV2.sav is the current
 * file and SaveDataV2.bak the save before it, so tests that need both save twice with different
 * experience, and the number that loads tells which copy was read. A fault set on the disk stays
 * until the test clears it, which lets the same test go on to check the recovery.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/main_controller.h"
#include "core/save/save.h"
#include "drive/player.h"
#include "platform/folder_lock.h"
#include "support/faulty_disk.h"
#include "support/locked_game.h"
#include "support/unprivileged.h"

namespace kelvoran {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST_F(Disk, ACopyThatFailsItsCheckIsMovedAsideUnderANewNameAndThePlayerTold) {
  saveWith(1);
  // These five seconds between the two saves are the progress that the notice reports as lost when
  // the backup has to be read.
  player.wait(5);
  saveWith(2);
  const std::string current = read("SaveDataV2.sav");
  const std::string backup = read("SaveDataV2.bak");
  struct Case {
    std::string_view file;
    int loaded;
    std::string_view notice;
  };
  for (const auto& [name, loaded, notice] : {
           Case{"SaveDataV2.sav", 1, "存档已损坏，已读取备份存档，损失了约5秒的进度。\n它改名保留在：\n"},
           Case{"SaveDataV2.bak", 2, "备份存档已损坏。它改名保留在：\n"},
       }) {
    // Both files are put back for each case, because the load and the save of the case before have
    // moved and replaced them.
    put("SaveDataV2.sav", current);
    put("SaveDataV2.bak", backup);
    std::string damaged = read(name);
    // One digit takes the place of another, so the text keeps its length and form and only the
    // check of its contents can tell.
    damaged[11] = '1';  // the 0 of "mana":0
    put(name, damaged);
    // The first number is already taken, so the damaged file has to become the second and leave
    // this one as it is.
    put(cat(name, ".damaged-1"), "older");

    EXPECT_EQ(continued(), loaded) << name;
    // The notice names the file as it is kept, and the first save after it says that the realm is safe again.
    const std::string told = player.message();
    EXPECT_THAT(told, StartsWith(cat(notice, file(cat(name, ".damaged-2")).string())));
    saveWith(3);
    EXPECT_EQ(player.message(), cat(told, "\n\n已重新存档：", file("SaveDataV2.sav").string()));
    EXPECT_EQ(read(cat(name, ".damaged-1")), "older");
    EXPECT_EQ(read(cat(name, ".damaged-2")), damaged);
    // With the current file moved aside there is nothing sound to back up, so the old backup
    // stays. With only the backup damaged, the sound current file becomes the new one.
    EXPECT_EQ(read("SaveDataV2.bak"), name == "SaveDataV2.sav" ? backup : current);
    EXPECT_EQ(continued(), 3);
    EXPECT_THAT(player.message(), IsEmpty());
  }
}

TEST_F(Disk, TheDamageIsToldAfterWhatTheLoadingItselfHasToSay) {
  // A record with unspent points of the three forms is reminded of them as it loads.
  player.record().perks[Perk::三段变身] = 5;
  player.record().freeFormPoints() = 1;
  saveWith(1);
  player.wait(5);
  saveWith(2);
  std::string damaged = read("SaveDataV2.sav");
  damaged[11] = '1';
  put("SaveDataV2.sav", damaged);
  EXPECT_EQ(continued(), 1);
  EXPECT_THAT(player.message(), StartsWith("存档已损坏，已读取备份存档"));
}

TEST(UnreadableSave, StaysWhereItIsAndNoGameStartsOverIt) {
  // A file mode of 0 does not keep root from reading, so the first way would have no effect with
  // full privileges.
  asUnprivileged([] {
    // A way makes a file unreadable but leaves its bytes alone, and mend has to undo it
    // completely, as the second launch must load that very file. The reason is the wording that
    // the notice has to contain.
    struct Way {
      std::string_view name;
      std::string_view reason;
      std::function<void(FaultyDisk&, const Path&)> arrange;
      std::function<void(FaultyDisk&, const Path&)> mend;
    };
    const Path away = "away";
    const Way ways[] = {
        {"permissions", "没有读取权限", [](auto&, const Path& file) { chmod(file.c_str(), 0); },
         [](auto&, const Path& file) { chmod(file.c_str(), 0644); }},
        {"a folder in its place", "路径被同名的文件或文件夹占用",
         [&](auto&, const Path& file) {
           std::filesystem::rename(file, file.parent_path() / away);
           std::filesystem::create_directory(file);
         },
         [&](auto&, const Path& file) {
           std::filesystem::remove(file);
           std::filesystem::rename(file.parent_path() / away, file);
         }},
        {"an error on every read", "磁盘读写出错",
         [](FaultyDisk& disk, const Path& file) {
           disk.unreadable = file;
           disk.readError = EIO;
         },
         [](FaultyDisk& disk, const Path&) { disk.readError = 0; }},
    };
    for (const Way& way : ways) {
      for (const char* unreadable : {"SaveDataV2.sav", "SaveDataV2.bak"}) {
        const TemporaryFolder folder;
        FaultyDisk disk(folder.path(), folder.path() / "shared");
        Player player({.files = &disk});
        player.record().TeachNum = 99;
        player.tap("buttonNewGame");
        const Path save = folder.path() / "Save";
        for (const int experience : {1, 2}) {
          player.record().Exp = experience;
          player.links().useSave.SaveGameNew();
        }
        // The backup is read only where the current file fails its check.
        if (unreadable == std::string_view("SaveDataV2.bak")) plant(save / "SaveDataV2.sav", "damaged");
        // Listed before the fault is arranged and compared after it is mended, so the count also
        // shows that the launch moved nothing aside and added nothing.
        const std::vector<Path> before = disk.list(save);
        way.arrange(disk, save / unreadable);

        player.relaunch(0);
        // This is longer than the five seconds between saves, so a save made from the menu would
        // have had time to happen.
        player.wait(6);
        // The file may be sound and only out of reach, so every way into a game is withheld: a
        // game begun now would in time save over it.
        EXPECT_FALSE(player.sees("buttonContinue")) << way.name << unreadable;
        EXPECT_FALSE(player.sees("buttonNewGame"));
        EXPECT_FALSE(player.sees("OpenOldBackup"));
        EXPECT_THAT(player.text("SaveMSG"),
                    HasSubstr(cat("无法读取存档（", way.reason, "）：\n", (save / unreadable).string())));
        way.mend(disk, save / unreadable);
        EXPECT_EQ(disk.list(save).size(), before.size());

        player.relaunch(0);
        player.tap("buttonContinue");
        EXPECT_EQ(player.record().Exp, unreadable == std::string_view("SaveDataV2.sav") ? 2 : 1);
      }
    }
  });
}

TEST_F(Disk, AFailingSaveIsToldOnceAMinuteUntilASaveWorks) {
  player.record().BatLevel = 0;
  for (const auto& [error, words] : {std::pair{ENOSPC, "磁盘已满"},
                                     {EACCES, "没有写入权限"},
                                     {EROFS, "磁盘是只读的"},
                                     {EIO, "磁盘读写出错"},
                                     {ENAMETOOLONG, "无法写入"}}) {
    player.wait(5);
    disk.writeError = error;
    // The error's number serves as the experience, so each round saves a different value and the
    // load at its end cannot pass on the save of an earlier round.
    player.record().Exp = error;
    player.wait(5);
    EXPECT_THAT(player.message(),
                StartsWith(cat("存档失败：", words, "\n存档文件夹：", (folder.path() / "Save").string(), "\n")));
    EXPECT_EQ(manaLabel(), "<color=red>魔力</color>");
    player.tap("helpPanel/Close");
    // Saves keep failing during these fifty seconds without a new message. The fifteen after them
    // go past the minute, and the notice comes back.
    player.wait(50);
    EXPECT_THAT(player.message(), IsEmpty()) << words;
    player.wait(15);
    EXPECT_THAT(player.message(), StartsWith("存档失败："));

    disk.writeError = 0;
    player.wait(5);
    EXPECT_EQ(player.message(), cat("已重新存档：", file("SaveDataV2.sav").string()));
    EXPECT_THAT(manaLabel(), Not(HasSubstr("red")));
    player.tap("helpPanel/Close");
    // The recovery is told once: the next save works as well and says nothing.
    player.wait(5);
    EXPECT_THAT(player.message(), IsEmpty());
    EXPECT_EQ(continued(), error);
    player.record().BatLevel = 0;
  }
}

TEST_F(Disk, ASaveFolderThatIsAFileIsToldAndMended) {
  player.record().BatLevel = 0;
  std::filesystem::remove_all(file(""));
  plant(folder.path() / "Save", "a file");
  player.wait(5.1);
  EXPECT_THAT(player.message(), StartsWith("存档失败：路径被同名的文件或文件夹占用"));
  // Taking the file away is enough, as the next save makes the folder again.
  std::filesystem::remove(folder.path() / "Save");
  player.wait(5);
  EXPECT_EQ(player.message(), cat("已重新存档：", file("SaveDataV2.sav").string()));
  EXPECT_TRUE(disk.exists(file("SaveDataV2.sav")));
}

TEST_F(Disk, TheFolderIsFlushedOnceTheNewSaveIsInPlace) {
  saveWith(1);
  saveWith(2);
  // By the third save there is a backup to replace. A link cannot be made over an existing name
  // but a move can replace one, so the backup is linked under a temporary name and then moved. The
  // folder is flushed last because the moves are sure to survive a power cut only after that.
  disk.steps.clear();
  saveWith(3);
  // The current file stays in place throughout: the backup is a second name for it until the new file replaces it.
  EXPECT_THAT(disk.steps, testing::ElementsAre("create Save", "create SaveDataV2.sav.tmp", "link SaveDataV2.bak.tmp",
                                               "move SaveDataV2.bak", "move SaveDataV2.sav", "flush Save"));
  // The qualified call goes to the real disk's own flush instead of the test disk's. It has to
  // accept a folder that exists and throw for one that does not.
  disk.DiskFiles::flushFolder(file(""));
  try {
    disk.DiskFiles::flushFolder(file("missing"));
    ADD_FAILURE();
  } catch (const std::system_error& failure) {
    EXPECT_EQ(faultOf(failure), FileFault::missing);
  }
}

TEST(DeletedFolder, IsToldAndLockedAgainOrLeftToTheCopyThatHasTakenIt) {
  LockedGame game;
  const Path& data = game.data;
  Player& player = game.player;
  Save& save = player.links().useSave;
  save.SaveGameNew();
  ASSERT_FALSE(save.saveFailing());

  std::filesystem::remove_all(data);
  {
    // Stands for a second game that has opened the same path, and holds its lock until the block
    // ends. The save after the block then finds the folder free.
    const FolderLock another(data);
    save.SaveGameNew();
    EXPECT_TRUE(save.saveFailing());
    EXPECT_THAT(player.message(),
                StartsWith("存档失败：存档文件夹在游戏运行时被删除了，现在另一个游戏在同一个位置打开"
                           "了新的存档文件夹；两个游戏同时存档会互相覆盖，所以在它关闭之前这里不写入"));
    EXPECT_FALSE(std::filesystem::exists(data / "Save/SaveDataV2.sav"));
  }
  save.SaveGameNew();
  EXPECT_FALSE(save.saveFailing());
  EXPECT_EQ(player.message(), cat("存档文件夹在游戏运行时被删除了。游戏重新创建了它，把现在的进度存在了里面：\n",
                                  (data / "Save").string()));
  EXPECT_TRUE(std::filesystem::exists(data / "Save/SaveDataV2.sav"));
  // Another lock on the path is refused, which shows that the game holds the folder it made anew
  // and not just the deleted one.
  EXPECT_EQ(FolderLock(data).outcome(), FolderLock::Outcome::heldByAnother);
}

TEST_F(Disk, TheOldBackupStaysUntilTheNewOneIsInPlace) {
  saveWith(1);
  saveWith(2);
  const std::string backup = read("SaveDataV2.bak");
  disk.linkError = EIO;
  saveWith(3);
  // The save goes on without a new backup, and says so; the backup before it is still there to be read.
  EXPECT_THAT(player.message(), StartsWith("无法备份存档：磁盘读写出错\n"));
  EXPECT_EQ(read("SaveDataV2.bak"), backup);
  // symlink_status does not follow links, so even a link left pointing at nothing would be found
  // here.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file("SaveDataV2.bak.tmp"))));

  disk.linkError = 0;
  // The backup still holds the first save while the current file holds the third. Once links work
  // again, the next save must back up the third.
  const std::string third = read("SaveDataV2.sav");
  saveWith(4);
  EXPECT_EQ(read("SaveDataV2.bak"), third);
  EXPECT_EQ(continued(), 4);
}

TEST(Folders, EachThatTheGameMakesIsFlushedIntoTheOneThatHoldsIt) {
  // A data folder and a documents folder that are not there yet either, as on a new account.
  const TemporaryFolder folder;
  FaultyDisk disk(folder.path() / "new/data", folder.path() / "documents");
  Player player({.files = &disk});
  player.record().TeachNum = 99;
  player.tap("buttonNewGame");
  player.links().useSave.SaveGameNew();
  // The steps name a folder by the last part of its path. A new folder is an entry in the one
  // above it, so flushing runs from the outside in: the top for new, new for data, and data for
  // Save.
  const std::string top = folder.path().filename().string();
  EXPECT_THAT(disk.steps, testing::IsSupersetOf({"flush " + top, std::string("flush new"), std::string("flush data")}));
  // Each before anything is put in what it holds.
  EXPECT_THAT(std::vector(disk.steps.begin(), disk.steps.begin() + 4),
              testing::ElementsAre("create Save", "flush " + top, "flush new", "flush data"));

  // A folder made while its holder could not be flushed is flushed into it at the next save, though it is there.
  const TemporaryFolder other;
  FaultyDisk flaky(other.path() / "new/data", other.path() / "documents");
  Player unlucky({.files = &flaky});
  unlucky.record().TeachNum = 99;
  unlucky.tap("buttonNewGame");
  flaky.flushError = EIO;
  unlucky.links().useSave.SaveGameNew();
  EXPECT_TRUE(unlucky.links().useSave.saveFailing());
  EXPECT_TRUE(std::filesystem::is_directory(other.path() / "new"));
  flaky.flushError = 0;
  // The folders exist by now, so a save that flushed only what it had just made would skip them,
  // and a power cut could still take them away.
  flaky.steps.clear();
  unlucky.links().useSave.SaveGameNew();
  EXPECT_FALSE(unlucky.links().useSave.saveFailing());
  EXPECT_THAT(
      std::vector(flaky.steps.begin(), flaky.steps.begin() + 4),
      testing::ElementsAre("create Save", "flush " + other.path().filename().string(), "flush new", "flush data"));

  // The export goes to the documents folder, which was not there either, so the folder above it
  // has to be flushed as well.
  disk.steps.clear();
  player.press("SaveOut");
  EXPECT_EQ(player.message(), "保存成功");
  EXPECT_THAT(std::vector(disk.steps.begin(), disk.steps.begin() + 3),
              testing::ElementsAre("create Kelvoran", "flush " + top, "flush documents"));
}

TEST_F(Disk, ASaveThatCannotBeWrittenLeavesNoHalfWrittenFileBehind) {
  saveWith(1);
  // The system cuts the file short at the limit that it sets on the size of files, as the game ignores the signal.
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  // With no room the first write already fails. With 100 bytes a part of the save gets written,
  // and that partial file must be removed too.
  for (const rlim_t room : {rlim_t{0}, rlim_t{100}}) {
    rlimit limited = before;
    // Only the soft limit is lowered. The hard one stays as it was, so the process may raise the
    // limit again without special rights.
    limited.rlim_cur = room;
    setrlimit(RLIMIT_FSIZE, &limited);
    saveWith(2);
    // Lifted straight after the save, so that the limit affects no other file that the test
    // process writes.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_TRUE(player.links().useSave.saveFailing()) << room;
    EXPECT_EQ(player.links().useSave.folder.lastFault(), FileFault::sizeLimit) << room;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file("SaveDataV2.sav.tmp")))) << room;
  }
  std::signal(SIGXFSZ, previous);
  EXPECT_THAT(player.message(), StartsWith("存档失败：文件超过了系统允许游戏写入的大小（ulimit -f）"));
  // Both failed saves stopped before the current file was replaced, so the first one still loads.
  EXPECT_EQ(continued(), 1);
}

}  // namespace
}  // namespace kelvoran
