#include <gmock/gmock.h>

#include "core/save/nrbf.h"
#include "core/save/record_json.h"
#include "core/save/save.h"
#include "core/state/game_date.h"
#include "platform/strings.h"
#include "support/plant.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using testing::HasSubstr;

std::string signedText(std::string_view body) { return cat(body, "Check", md5Hex(cat(body, "Kelvoran"))); }

/// A record that a stranger made to keep the reader busy: `{"Exp":7,"a":[{},{},…]}`, of about `bytes`.
std::string crowded(std::size_t bytes, std::string_view element = "{}") {
  std::string body = R"({"Exp":7,"a":[)";
  while (body.size() + element.size() + 3 < bytes) {
    body += element;
    body += ',';
  }
  return cat(body, element, "]}");
}

/// How long a launch waits on such a save is timed by bench/game.sh (CrowdedSaveLoad, OversizedSaveRefusal), as a busy
/// machine would fail a limit here; these ask only that each is read, or refused, as it should be.
class LargeSave : public Play {
 protected:
  Path file(std::string_view name) { return player.files().dataFolder() / "Save" / name; }
  void put(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    plant(path, bytes);
  }
};

TEST_F(LargeSave, ACrowdedRecordJustBelowTheCapLoads) {
  // The whole signed file stays below the cap: the check and the byte order mark take 40 bytes.
  for (const std::string_view element : {"{}", "[]"}) {
    put(file("SaveDataV2.sav"), signedText(crowded(largestFile - 40, element)));
    player.files().remove(file("SaveDataV2.bak"));
    player.relaunch(0);
    player.tap("buttonContinue");
    EXPECT_EQ(g().Exp, 7) << element;
  }
}

TEST_F(LargeSave, AFileOverTheCapIsRefusedAndLeftAsItIs) {
  g().Exp = 3;
  player.links().useSave.SaveGameNew();
  const std::string huge = signedText(crowded(10 * 1024 * 1024));
  put(file("SaveDataV2.sav"), huge);
  player.relaunch(0);
  EXPECT_FALSE(player.sees("buttonContinue"));
  // Too large is no fault that a repair mends: the player is told to move it out, and 重试 then goes on.
  EXPECT_THAT(player.text("SaveMSG"),
              HasSubstr(cat("存档文件超过4 MB，不是本游戏写的存档，没有读取，也没有改动：\n",
                            file("SaveDataV2.sav").string(), "\n把它移出存档文件夹之后点「重试」。")));
  EXPECT_THAT(player.text("SaveMSG"), testing::Not(HasSubstr("修复")));
  EXPECT_EQ(std::filesystem::file_size(file("SaveDataV2.sav")), huge.size());

  std::filesystem::rename(file("SaveDataV2.sav"), player.files().dataFolder() / "moved.sav");
  player.tap("RetryLoad");
  EXPECT_TRUE(player.sees("buttonNewGame"));
  EXPECT_FALSE(player.sees("RetryLoad"));
}

TEST_F(LargeSave, APasteOrASharedFileOverTheCapIsRefusedWithWhy) {
  const GameDate before = g();
  const std::string huge = signedText(crowded(largestFile + 1));
  player.enter(huge, "SaveTxt");
  player.press("InPortSave");
  EXPECT_EQ(player.message(), "粘贴的文本超过4 MB，不是本游戏的存档，没有读取");
  EXPECT_EQ(g(), before);

  const Path shared = player.files().sharedFolder() / "Kelvoran/备份存档.sav";
  put(shared, toNrbf(crowded(largestFile + 1)));
  player.press("默认路径");
  player.press("SaveIn");
  EXPECT_EQ(player.message(), cat("读取失败：文件超过4 MB，不是本游戏写的存档\n", shared.string()));
  EXPECT_EQ(g(), before);
  EXPECT_TRUE(player.files().exists(shared));

  // Just below the cap, the same crowd is read through.
  put(shared, toNrbf(crowded(largestFile - 64)));
  player.press("SaveIn");
  EXPECT_EQ(g().Exp, 7);
}

}  // namespace
}  // namespace kelvoran
