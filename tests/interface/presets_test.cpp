/*
 * Checks the presets, which store the levels in use as text in numbered slots or take them from
 * pasted text, along with the saved settings and the long press. A preset is read as sections such
 * as "Politics,5|", whose values go to the entries by position and are held to what the player
 * owns. Text that cannot be read in full must leave the record untouched. Some tests work on real
 * files in the data folder, including one that another holder has locked.
 */
#include <filesystem>
#include <fstream>

#include "core/save/save.h"
#include "core/save/save_folder.h"
#include "interface/setup.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/markup.h"
#include "platform/strings.h"
#include "platform/text.h"
#include "support/locked_game.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class Preset : public Play {
 protected:
  Preset() { player.links().useSetup.presets.OpenLvSet(); }

  void paste(std::string_view text, std::string_view button) {
    player.enter(text, "LoadSet");
    player.tap(button);
  }
};

TEST_F(Preset, ASlotBringsBackTheLevelsInUseAsFarAsTheyAreStillOwned) {
  g().Politics[Policy::食物配给] = {.owned = 5, .inUse = 4};
  g().UseElectric[Consumer::大语言模型] = {.owned = 3, .inUse = 3};
  player.tap("LvSetType(1)");
  // The load button stays grey until its slot has been written.
  EXPECT_EQ(player.scheme("LoadLvSet(2)"), Scheme::grey);
  player.tap("OutLvSet(2)");
  EXPECT_EQ(player.message(), "已保存至配置2");
  EXPECT_EQ(player.scheme("LoadLvSet(2)"), Scheme::white);

  g().Politics[Policy::食物配给].inUse = 1;
  // Only 2 are owned now, so the stored 3 comes back as 2, while the policy returns to its full 4.
  g().UseElectric[Consumer::大语言模型] = {.owned = 2, .inUse = 0};
  player.tap("LoadLvSet(2)");
  EXPECT_EQ(g().Politics[Policy::食物配给].inUse, 4);
  EXPECT_EQ(g().UseElectric[Consumer::大语言模型].inUse, 2);
}

TEST_F(Preset, AShortSectionSwitchesOffTheRestExceptForEpicLines) {
  g().Politics[Policy::伐木队] = {.owned = 5, .inUse = 5};
  g().EpicAMaxLv[EpicLine::以太币] = g().EpicAMaxLv[EpicLine::仙豆] = g().EpicAUseLv[EpicLine::仙豆] = 4;
  g().SitennouSkill[KingSkill::战力修炼] = 3;
  // Politics names only its first entry, so the second drops to 0; the first gets 5 but owns none
  // and stays at 0. Epic names only its first line, and the second keeps its 4. A blank, a plus
  // sign and a missing final bar are accepted.
  paste("Politics,5|Sitennou,1,2|Epic, +3", "LoadLvSet(0)");
  EXPECT_EQ(g().Politics[Policy::食物配给].inUse, 0);
  EXPECT_EQ(g().Politics[Policy::伐木队].inUse, 0);
  EXPECT_EQ(g().EpicAUseLv[EpicLine::以太币], 3);
  EXPECT_EQ(g().EpicAUseLv[EpicLine::仙豆], 4);
  EXPECT_EQ(g().SitennouSkill[KingSkill::战力修炼], 0);
}

TEST_F(Preset, ABadTextChangesNothing) {
  g().Politics[Policy::食物配给] = {.owned = 5, .inUse = 4};
  const GameDate before = g();
  // The valid "Politics,1" in front must not take effect when a later part is bad, so the whole
  // text has to be read before anything is applied. 2147483648 is one more than an int can hold.
  for (const char* text :
       {"Politics,1|Epic,x|", "Politics,1|Epic,2147483648|", "Politics,1,|", "Note", "politics,1|"}) {
    paste(text, "LoadLvSet(0)");
    EXPECT_EQ(player.message(), "内容输入错误") << text;
    EXPECT_EQ(g(), before) << text;
  }
}

TEST_F(Preset, ASlotFileThatCannotBeReadSaysWhyAndChangesNothing) {
  g().Politics[Policy::食物配给] = {.owned = 5, .inUse = 4};
  const GameDate before = g();
  const Path folder = player.files().dataFolder() / "Save";
  std::filesystem::create_directories(folder);
  {
    std::ofstream huge(folder / "LvSet1.txt", std::ios::binary);
    // The eleven characters in front of the commas take the file just over the limit.
    huge << "Politics,1|" << std::string(largestFile, ',');
  }
  // A folder with the slot's name makes the path exist but not open as a file.
  std::filesystem::create_directory(folder / "LvSet2.txt");
  const std::pair<std::string_view, std::string> cases[] = {
      {"LoadLvSet(1)", cat("配置文件超过4 MB，不是本游戏写的配置，没有读取：\n", (folder / "LvSet1.txt").string())},
      {"ShowLv(1)", cat("配置文件超过4 MB，不是本游戏写的配置，没有读取：\n", (folder / "LvSet1.txt").string())},
      {"LoadLvSet(2)", cat("无法读取配置（路径被同名的文件或文件夹占用）：\n", (folder / "LvSet2.txt").string())},
      {"LoadLvSet(3)", "这个配置里没有内容"}};
  for (const auto& [button, told] : cases) {
    player.press(button);
    EXPECT_EQ(player.message(), told) << button;
    EXPECT_EQ(g(), before) << button;
  }
}

TEST_F(Preset, ThePreviewListsWhatIsSwitchedOn) {
  // The note ends at its first comma. Values of 0 and -1 are left out, so the 2 and the 7 show as
  // the first and fourth policy, and the 3 as the tenth skill.
  paste("Note,夜间,省电|Politics,2,0,-1,7|Sitennou,0,0,0,0,0,0,0,0,0,3|", "ShowLv(0)");
  EXPECT_EQ(player.text("ReadAreaTxt"), "备注：夜间\n食物配给/食戟；Lv2\n建材采购 Lv7\nΩ 生产力修炼 Lv3\n");
}

using Settings = Play;

TEST_F(Settings, SurviveARelaunch) {
  g().BatLevel = 0;
  player.tap("OpenSetupMenu");
  player.tap("Toggle11");
  player.tap("Toggle2");
  player.enter(2, "Dropdown10");
  player.enter(-12, "Vol");
  player.wait(6);

  player.relaunch(1);
  // The saved settings take effect when the game is continued, not at the start panel.
  EXPECT_FALSE(player.device.screenAwake);
  player.tap("buttonContinue");
  EXPECT_TRUE(player.device.screenAwake);
  EXPECT_FALSE(player.find("Toggle2").isOn());
  EXPECT_EQ(player.find("Dropdown10").value(), 2);
  EXPECT_EQ(player.find("Vol").value(), -12);
}

// A data folder deleted while the game runs and taken by another copy takes no preset either, as it takes no save; once
// that copy has gone, the preset makes the folder anew, and the save that follows tells the player so.
TEST(PresetInADeletedFolder, IsRefusedWhileAnotherCopyHoldsTheNewFolder) {
  LockedGame game;
  const Path& data = game.data;
  Player& player = game.player;
  player.record().Politics[Policy::食物配给] = {.owned = 5, .inUse = 4};
  player.links().useSetup.presets.OpenLvSet();
  player.tap("LvSetType(1)");

  std::filesystem::remove_all(data);
  {
    // The lock belongs to this block: while it lasts the game is refused, and once it ends the
    // same tap succeeds.
    const FolderLock another(data);
    player.tap("OutLvSet(1)");
    EXPECT_EQ(player.message(), cat("保存失败：", reasonOf(FileFault::lockedByAnother, false), "\n",
                                    literal((data / "Save/LvSet1.txt").string())));
    // symlink_status does not follow links, so even a dangling link left under either name would
    // be found.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data / "Save/LvSet1.txt")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data / "Save/LvSet1.txt.tmp")));
  }
  player.tap("OutLvSet(1)");
  EXPECT_EQ(player.message(), "已保存至配置1");
  // A fresh attempt to lock the folder fails, which shows that the game holds it again.
  EXPECT_EQ(FolderLock(data).outcome(), FolderLock::Outcome::heldByAnother);
  player.links().useSave.SaveGameNew();
  EXPECT_EQ(player.message(), cat("存档文件夹在游戏运行时被删除了。游戏重新创建了它，把现在的进度存在了里面：\n",
                                  literal((data / "Save").string())));
}

using LongPress = Play;

// At exactly half a second the hold still counts as one step, 2 to 3. Past that it jumps to the
// bound: the 7 owned upwards, 0 downwards.
TEST_F(LongPress, JumpsToTheBoundOnlyPastHalfASecond) {
  Holding& plant = g().GetElectric[Plant::人力发电];
  plant = {.owned = 7, .inUse = 2};
  player.hold(0.5, "人力发电+1");
  EXPECT_EQ(plant.inUse, 3);
  player.hold(0.52, "人力发电+1");
  EXPECT_EQ(plant.inUse, 7);
  player.hold(2, "人力发电-1");
  EXPECT_EQ(plant.inUse, 0);
}

}  // namespace
}  // namespace kelvoran
