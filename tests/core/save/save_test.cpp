/*
 * Exercises saving from the record's text up to the buttons: the JSON and stream formats, the
 * current file and its backup, exports and imports, deletion, and the migration of older versions.
 * The fixture's helpers plant a file, save, and relaunch to see what loads. FailingDisk counts
 * disk operations and fails a chosen one, and one test repeats a save with a rising count until it
 * gets through. Another feeds altered saves through three ways in and wants them refused whole or
 * playable.
 */
#include "core/save/save.h"

#include <gmock/gmock.h>

#include <system_error>

#include "core/main_controller.h"
#include "core/save/migration.h"
#include "core/save/nrbf.h"
#include "core/save/record_json.h"
#include "core/save/save_text.h"
#include "core/state/fields.h"
#include "support/plant.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::StartsWith;

// The check is "Check" and 32 hex digits, 37 characters after the body. With a true check, a
// refusal has to come from the body.
std::string signedText(std::string_view body) { return cat(body, "Check", md5Hex(cat(body, "Kelvoran"))); }

class Saving : public Play {
 protected:
  Path file(std::string_view name) { return player.files().dataFolder() / "Save" / name; }

  void put(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    plant(path, bytes);
  }

  /// Experience is the marker of these tests, since nothing produces it.
  void saveWith(int experience) {
    g().Exp = experience;
    player.links().useSave.SaveGameNew();
  }

  int continued() {
    player.relaunch(0);
    player.tap("buttonContinue");
    return g().Exp;
  }

  void openSaveMenu() {
    player.tap("OpenSetupMenu");
    player.tap("OpenSaveMenu");
  }

  void paste(std::string_view text) {
    player.enter(text, "SaveTxt");
    player.press("InPortSave");
  }
};

TEST(RecordJson, CarriesEveryElementOfEveryField) {
  GameDate g;
  int next = 0;
  for (const Field& field : fields()) {
    for (int index = 0; index < field.count(); ++index) {
      // Numbers are the type's largest value divided by a growing count, for an int 2147483647,
      // 1073741823 and 715827882 at counts 1, 2 and 3, so that two neighbours swapped would show.
      const auto change = [&]<class Value>(Value* value) {
        if constexpr (std::same_as<Value, std::string>) {
          *value = "\"年\\\n";
        } else if constexpr (std::same_as<Value, bool>) {
          *value = !*value;
        } else {
          *value = std::numeric_limits<Value>::max() / static_cast<Value>(++next);
        }
      };
      std::visit(change, field.element(g, index));
    }
  }
  // A field missing from the table would be skipped by the loop and stay at its default on both
  // sides, unnoticed by the comparison below; the count catches it.
  EXPECT_EQ(fields().size(), 840);
  EXPECT_EQ(fromJson(toJson(g), GameDate()), g);
}

TEST(RecordJson, KeepsArrayLengthsAndRefusesWhatDoesNotFit) {
  GameDate expected;
  expected.Politics[Policy::食物配给] = {.owned = 3, .inUse = 2};
  expected.Invasion.elements[0] = 1;
  EXPECT_EQ(fromJson(R"({"Invasion":[1],"later":{"a":[]},"Politics1":[3,2,"x"]})", GameDate()), expected);

  // The first number is one above the largest 32-bit int, and NowTime's one above the largest
  // 64-bit one. The last text nests 100,000 arrays under a name the record does not have, so even
  // a value that is passed over needs a limit on its depth.
  for (const std::string& text :
       {R"({"mana":2147483648})"s, R"({"mana":1.5})"s, R"({"mana":"1"})"s, R"({"mana":[1]})"s, R"({"Set1":1})"s,
        R"({"NowTime":9223372036854775808})"s, R"({"SoundV":1e39})"s, R"({"MP":3})"s, R"({"MP":[null]})"s, "[]"s, "{"s,
        R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
    EXPECT_THROW(fromJson(text, GameDate()), BadSave) << text.substr(0, 40);
  }
}

TEST(Nrbf, IsTheStreamOfOneString) {
  const std::string opening =
      "\x00"s
      "\x01\0\0\0"s
      "\xFF\xFF\xFF\xFF"s
      "\x01\0\0\0"s
      "\0\0\0\0"s
      "\x06"s
      "\x01\0\0\0"s;
  // The first character takes 3 bytes in UTF-8, so the text has 300. The length is stored 7 bits
  // at a time, lowest first, with the high bit set while more follow: 300 is 2 × 128 + 44, which
  // gives 0xAC and then 0x02.
  const std::string text = "魔" + std::string(297, 'a');
  const std::string stream = opening + "\xAC\x02" + text + "\x0B";
  EXPECT_EQ(toNrbf(text), stream);
  EXPECT_EQ(fromNrbf(stream), text);
  for (const std::string& bad : {""s, opening, stream.substr(0, stream.size() - 1),
                                 opening + "\xFF\xFF\xFF\xFF\x7F{}\x0B", opening + "\x80\x80\x80\x80\x80\x00\x0B"s}) {
    EXPECT_THROW(fromNrbf(bad), BadSave);
  }
}

TEST_F(Saving, BeginsWithTheBatAndKeepsItsFormat) {
  player.wait(6);
  EXPECT_FALSE(player.files().exists(file("SaveDataV2.sav")));
  g().BatLevel = 0;
  player.wait(0.1);

  const std::string text = player.files().read(file("SaveDataV2.sav"));
  // The 40 bytes left out are the 3 of the byte order mark in front and the 37 of the check
  // behind.
  const std::string body = text.substr(3, text.size() - 40);
  EXPECT_EQ(text, "\xEF\xBB\xBF" + signedText(body));
  EXPECT_THAT(body, StartsWith(R"({"mana":0,"power":0,)"));
  EXPECT_THAT(body, EndsWith(R"("GameVer":3.62,"ADCD":0,"ADAllow":false})"));
}

TEST_F(Saving, ClosingKeepsTheLastSecondsOfAGameThatHasBegun) {
  player.game().close();
  EXPECT_FALSE(player.files().exists(file("SaveDataV2.sav")));
  g().BatLevel = 0;
  g().Exp = 4;
  player.game().close();
  // The close after this relaunch happens on the start panel, before the save is loaded. Writing
  // the record in memory then would replace the save that holds 4.
  player.relaunch(0);
  player.game().close();
  EXPECT_EQ(continued(), 4);
}

TEST_F(Saving, ADamagedFileNeverReplacesTheBackup) {
  saveWith(1);
  saveWith(2);
  put(file("SaveDataV2.sav"), "damaged");
  EXPECT_EQ(continued(), 1);
  // Had this save moved the damaged file into the backup's place, the next load would find no
  // sound copy; loading 1 shows that the backup was left alone.
  saveWith(3);
  put(file("SaveDataV2.sav"), "damaged");
  EXPECT_EQ(continued(), 1);
}

TEST_F(Saving, CopiesThatFailTheirCheckAreKeptAsideAndANewGameIsOfferedOnlyThen) {
  for (const auto& [text, kept] :
       {std::pair{"first", "SaveDataV2.sav.damaged-1"}, {"second", "SaveDataV2.sav.damaged-2"}}) {
    put(file("SaveDataV2.sav"), text);
    put(file("SaveDataV2.bak"), text);
    player.relaunch(0);
    player.tap("buttonContinue");
    // The start panel stays, says what became of the copies, and offers a new game, which the player must choose.
    EXPECT_TRUE(player.links().useMain.StartPanel.visible());
    EXPECT_FALSE(player.sees("buttonContinue"));
    EXPECT_THAT(player.text("SaveMSG"), StartsWith("存档已损坏，也没有能读取的备份。\n它们改名保留在："));
    EXPECT_THAT(player.text("SaveMSG"), testing::HasSubstr(file(kept).string()));
    player.tap("buttonNewGame");
    EXPECT_EQ(g().Exp, 0);
    saveWith(1);
  }
  EXPECT_EQ(player.files().read(file("SaveDataV2.sav.damaged-1")), "first");
  EXPECT_EQ(player.files().read(file("SaveDataV2.bak.damaged-2")), "second");
}

TEST_F(Saving, TheOldFormatIsReadLastAndItsBackupOnlyOnRequest) {
  put(file("SaveDate.sav"), toNrbf(R"({"Exp":7,"GameVer":2.9,"MaCode":4})"));
  EXPECT_EQ(continued(), 7);
  EXPECT_EQ(g().MaCode, 0);
  saveWith(8);
  EXPECT_EQ(continued(), 8);

  player.relaunch(0);
  EXPECT_FALSE(player.canTap("OpenOldBackup"));
  put(file("SaveDate2.sav"), toNrbf(R"({"Exp":9})"));
  player.wait(0.1);
  player.tap("OpenOldBackup");
  player.tap("ContinueGame2");
  EXPECT_EQ(g().Exp, 9);
  EXPECT_FALSE(player.sees("StartPanel"));
}

/// A disk on which one operation goes wrong: a write is cut short, anything else fails. With `dies`, nothing after it
/// happens either.
struct FailingDisk final : DiskFiles {
  using DiskFiles::DiskFiles;

  // With stepsLeft at 2, two operations pass and take it to 0; the third takes it to -1 and
  // throws. Later ones pass again unless `dies` is set. The count is mutable because read is const
  // and counts too.
  void step() const {
    --stepsLeft;
    if (stepsLeft == -1 || (dies && stepsLeft < 0)) throw std::system_error(ENOSPC, std::generic_category());
  }
  std::string read(const Path& file) const override {
    step();
    return DiskFiles::read(file);
  }
  void createFolder(const Path& folder) override {
    step();
    DiskFiles::createFolder(folder);
  }
  void move(const Path& from, const Path& to) override {
    step();
    DiskFiles::move(from, to);
  }
  void rename(const Path& from, const Path& to) override {
    step();
    DiskFiles::rename(from, to);
  }
  void flushFolder(const Path& folder) override {
    step();
    DiskFiles::flushFolder(folder);
  }
  void create(const Path& file, std::string_view bytes) override {
    // The write about to fail first leaves half of its bytes behind. Once a dead disk's count is
    // below 0, nothing more is written.
    if (stepsLeft == 0) DiskFiles::create(file, bytes.substr(0, bytes.size() / 2));
    step();
    DiskFiles::create(file, bytes);
  }

  mutable int stepsLeft = 1'000;
  bool dies = false;
};

/// Also where the current file was damaged, and must be moved aside before the save that fails. A save that is not
/// reported as failed must load.
TEST(SaveFolder, HoldsTheNewSaveOrTheOneBeforeWhicheverStepFails) {
  for (const bool damaged : {false, true}) {
    for (const bool dies : {false, true}) {
      bool failed = true;
      // The failing step moves one further each round until a save needs no more steps than it is
      // given, so a counted step added to saving is covered without a change here.
      for (int goodSteps = 0; failed; ++goodSteps) {
        const TemporaryFolder folder;
        FailingDisk disk(folder.path(), folder.path());
        Player player({.files = &disk});
        Save& save = player.links().useSave;
        for (const int experience : {1, 2}) {
          player.record().Exp = experience;
          save.SaveGameNew();
        }
        const Path current = folder.path() / "Save/SaveDataV2.sav";
        if (damaged) {
          plant(current, "damaged");
          player.relaunch(0);
          player.tap("buttonContinue");
        }
        disk.stepsLeft = goodSteps;
        disk.dies = dies;
        player.record().Exp = 3;
        player.links().useSave.SaveGameNew();
        const bool told = player.links().useSave.saveFailing();
        // Where only the folder's flush failed, the new file is there, and that is what the player is told.
        EXPECT_EQ(told, player.message().starts_with("存档失败：磁盘已满") ||
                            player.message().starts_with("存档已写好，但磁盘没有确认把它写下（磁盘已满）"));
        failed = disk.stepsLeft < 0;
        disk.stepsLeft = 1'000;
        disk.dies = false;
        player.relaunch(0);
        player.tap("buttonContinue");
        // A save not reported as failed must load 3. After a reported failure the one before is
        // enough: 2, or 1 where the file with 2 was overwritten by "damaged". More is allowed,
        // since the new file may be in place before the failure.
        EXPECT_GE(player.record().Exp, told ? (damaged ? 1 : 2) : 3) << goodSteps;
        if (damaged) {
          const bool kept = std::ranges::any_of(disk.list(current.parent_path()),
                                                [&](const Path& file) { return disk.read(file) == "damaged"; });
          EXPECT_TRUE(kept) << goodSteps;
        }
      }
    }
  }
}

TEST_F(Saving, AnExportEarnsASeatADayAndCanBePastedBackWrapped) {
  g().Exp = 5;
  openSaveMenu();
  player.tap("OutPutSave");
  player.tap("OutPutSave");
  EXPECT_EQ(g().seatsEarned(DailyTask::exportSave), 1);

  g().Exp = 0;
  // The text comes back with a line break after 100 characters and blanks at both ends, which the
  // import has to pass over.
  paste(" " + player.device.clipboard.insert(100, "\n") + "\r\n");
  EXPECT_TRUE(player.sees("StartPanel"));
  EXPECT_EQ(continued(), 5);
}

TEST_F(Saving, APasteStartsFromANewRecordAndIsMigrated) {
  g().Exp = 5;
  // The running game's 5 must not survive, as the text has no Exp. Version 2.51 lies below the
  // 2.52 step that resets SExp; VSNo comes down from 99 to 33, and the last two values return to
  // their defaults.
  paste(signedText(R"({"GameVer":2.51,"SExp":9,"VSNo":99,"InvasionAuto":17,"EngineerAutoSet":-1})"));
  GameDate expected;
  expected.GameVer = 3.62F;
  expected.Set3 = false;
  expected.VSNo = 33;
  EXPECT_EQ(toJson(g()), toJson(expected));
}

TEST_F(Saving, ARefusedImportLeavesTheRunningGameAlone) {
  const GameDate before = g();
  const auto refused = [&](std::string_view text, std::string_view message) {
    paste(text);
    EXPECT_EQ(player.message(), message);
    EXPECT_EQ(g(), before);
    EXPECT_FALSE(player.sees("StartPanel"));
  };
  // The third text is rightly signed but gives mana the wrong kind after a good Exp, so applying
  // values while they are read would show as a changed record.
  for (const std::string& text : {"短"s, signedText("{}") + "0", signedText(R"({"Exp":1,"mana":true})")}) {
    refused(text, "校验失败，可能没复制全或者存档被修改");
  }
  refused(signedText(R"({"GameVer":3.63})"), "存档版本号大于当前版本，无法存档");
  // A folder under the temporary name makes the save fail. The import has to be on disk before it
  // replaces the running game, or the record would already have changed here.
  player.files().createFolder(file("SaveDataV2.sav.tmp"));
  refused(signedText(R"({"Exp":1})"), "存档失败，当前游戏没有改变");
}

TEST_F(Saving, ASharedFileIsOverwrittenAndImportedOnlyAfterAsking) {
  openSaveMenu();
  g().Exp = 1;
  player.tap("SaveOutCheck");
  EXPECT_EQ(player.message(), "保存成功");
  EXPECT_TRUE(player.files().exists(player.files().sharedFolder() / "Kelvoran/备份存档.sav"));
  g().Exp = 2;
  player.tap("SaveOutCheck");
  player.tap("Out/Close");

  player.tap("SaveInCheck");
  EXPECT_EQ(g().Exp, 2);
  player.tap("SaveIn");
  EXPECT_EQ(continued(), 1);
}

TEST_F(Saving, TypedNamesCannotLeaveTheSharedStorage) {
  // "a/../.." enters one folder and climbs two, so a look at the first part alone would miss it.
  for (const auto& [way, name] :
       {std::pair{"..", "a"}, {"a/../..", "a"}, {"a", ""}, {"a", "b/c"}, {"a", "b\\c"}, {"a\n", "b"}}) {
    player.enter(way, "InputWay");
    player.enter(name, "InputName");
    player.press("SaveOutCheck");
    EXPECT_EQ(player.message(), "获取权限失败，保存失败") << way << name;
  }
  EXPECT_TRUE(player.files().list(player.files().dataFolder()).empty());
}

TEST_F(Saving, ClearingDownloadsSparesMetaFilesAndFollowsNoLinks) {
  saveWith(1);
  const Path downloads = player.files().dataFolder() / "Download";
  for (const char* name : {"a.apk", "a.meta", "deep/b.apk"}) put(downloads / name, "x");
  // The link leads to the save folder. Following it would delete the save and raise the count
  // above 2, which stands for a.apk and deep/b.apk.
  std::filesystem::create_directory_symlink(file(""), downloads / "link");
  player.press("DeleteADFile");
  EXPECT_EQ(player.message(), "已删除2个下载文件");
  EXPECT_EQ(continued(), 1);
}

TEST_F(Saving, ADeletedGameDoesNotComeBack) {
  g().achieved(all<Achievement>().front()) = true;
  saveWith(1);
  put(file("SaveDate.sav"), toNrbf(R"({"Exp":1})"));
  player.tap("OpenSetupMenu");
  player.tap("OpenDelete1");
  player.enter("q<817 ", "Q1");
  player.tap("DeletSaveQ");
  EXPECT_EQ(player.message(), "回答错误");
  player.enter("q<817", "Q1");
  player.tap("DeletSaveQ");
  player.tap("DeletSaveOK");

  GameDate fresh;
  fresh.GameVer = 3.62F;
  EXPECT_EQ(toJson(g()), toJson(fresh));
  // A copy that outlived the deletion, such as the old-format file, would be loaded in place of
  // this damaged one and show as 1.
  put(file("SaveDataV2.sav"), "damaged");
  EXPECT_EQ(continued(), 0);
}

TEST_F(Saving, AMutatedSaveIsRefusedWholeOrPlaysOn) {
  const auto random = seededRandom(4);
  const auto mutated = [&](std::string text) {
    const std::array<std::string, 9> splinters{"-", "9", "2147483647", "[", "\"", "\xFF", "\0"s, ",", "e9"};
    for (int edits = random->range(1, 3); edits > 0; --edits) {
      // Mostly at a value, where a change can still be sound JSON.
      std::size_t place = random->range(0, static_cast<int>(text.size()));
      // Where no colon lies at or before the place, rfind gives npos and adding 1 wraps to 0, the
      // start of the text.
      if (random->range(0, 4) > 0) place = text.rfind(':', place) + 1;
      text.replace(place, random->range(0, 2), splinters.at(random->range(0, splinters.size())));
    }
    return text;
  };
  const std::string sound = toJson(g());
  int loaded = 0;
  constexpr int rounds = 90;
  for (int round = 0; round < rounds; ++round) {
    // The mark is negative and different in each round. A complete load replaces it with the saved
    // experience, so a record that changed but kept the mark was applied in part.
    g().Exp = -round - 1;
    const GameDate before = g();
    if (round % 3 == 0) {
      paste(signedText(mutated(sound)));
    } else if (round % 3 == 1) {
      put(player.files().sharedFolder() / "Kelvoran/备份存档.sav", mutated(toNrbf(sound)));
      player.press("默认路径");
      player.press("SaveIn");
    } else {
      put(file("SaveDataV2.sav"), signedText(mutated(sound)));
      // A backup could be loaded in place of a refused file and hide the refusal.
      player.files().remove(file("SaveDataV2.bak"));
      player.links().useSave.LoadGameNew();
    }
    if (g() == before) continue;
    ASSERT_NE(g().Exp, before.Exp) << "applied in part";
    ++loaded;
    player.press("buttonContinue");
    player.wait(1.1);
  }
  EXPECT_GT(loaded, 0);
  EXPECT_LT(loaded, rounds);
}

TEST(Migration, PaysBackThreeFormsAndArmsThemAgain) {
  GameDate g;
  g.perks[Perk::三段变身] = 12;
  g.perks[Perk::高效] = 21;
  g.chakraBuff3.fill(1);
  g.GameVer = 3.62F;
  EXPECT_EQ(EXPReturn(g), "由于三段变身等级上限调整，退回了66经验");
  EXPECT_EQ(g.Exp, 66);
  EXPECT_EQ(g.perks[Perk::高效], 20);
  EXPECT_EQ(g.chakraBuff3[Mastery::轮回的极限], 0);
  EXPECT_EQ(g.chakraBuff3[Mastery::偷懒的极限], 1);

  g.state(Tech::修复王座) = 1;
  EXPECT_THAT(EXPReturn(g), StartsWith("2.11版起"));
  EXPECT_EQ(g.freeFormPoints(), 9);
}

TEST(Migration, TakesEachStepOnlyBelowItsVersion) {
  const std::pair<float, std::string_view> steps[] = {
      {2.41F, "Exp17"},         {2.52F, "SExp"},      {2.53F, "EpicBLv"},  {3.0F, "MaCode"},
      {3.01F, "SitennouSkill"}, {3.45F, "ADDayTime"}, {3.51F, "ArcanaLv"},
  };
  for (const auto& [version, key] : steps) {
    const bool array = findField(key)->length > 0;
    for (const float saved : {version, version - 0.01F}) {
      // The key gets 15 so that its reset shows. Set3 starts at false because migration can turn
      // it off, which would count as a change of its own.
      GameDate g = fromJson(cat("{\"Set3\":false,\"", key, array ? "\":[15]}" : "\":15}"), GameDate());
      g.GameVer = saved;
      const GameDate before = g;
      EXPReturn(g);
      // A step runs only below its version: SExp stays as it is at 2.52 and is reset at 2.51.
      // Steps of later versions run as well but find nothing to change.
      EXPECT_EQ(g == before, saved == version) << key << " at " << saved;
    }
  }
}

}  // namespace
}  // namespace kelvoran
