/*
 * Checks how the game fetches its news and the network time when a new game starts, against a web
 * whose answers are set by path. The news window opens by itself when the server's number is above
 * NewsRead, and dismissing it stores that number. Failures go to the screen and to the device log.
 */
#include "support/play.h"

namespace kelvoran {
namespace {

class News : public testing::Test {
 protected:
  // The relaunch gives each number a fresh start, and the tap that sets off the requests comes
  // last, once the pages and NewsRead are in place.
  void startWith(const char* number, int lastRead) {
    player.web.pages = {{"/vesk/gonggao.php?type=id", number},
                        {"/vesk/gonggao.php?type=txt", "新版本"},
                        {"/vesk/time.php", "1768478400"}};
    player.relaunch(0);
    player.record().NewsRead = lastRead;
    player.tap("buttonNewGame");
  }

  Player player;
};

TEST_F(News, OpensByItselfUntilItIsDismissed) {
  // Blanks, a plus sign and a line end around the number are accepted: this reads as 8, above 7.
  startWith(" +8\r\n", 7);
  EXPECT_EQ(player.text("NewsTxt"), "新版本");
  EXPECT_EQ(player.text("StartNetTime"), "获取网络时间成功");
  player.tap("NoShow");
  EXPECT_EQ(player.record().NewsRead, 8);
  EXPECT_FALSE(player.sees("NewsWindow"));
}

TEST_F(News, StaysClosedForANumberThatIsOldOrNone) {
  // The last one is 2^32 + 8, which would pass for 8 if it were cut to 32 bits.
  for (const char* number : {"7", "-8", "", "8.0", "+-8", "8 9", "<html>", "4294967304"}) {
    startWith(number, 7);
    EXPECT_FALSE(player.sees("NewsWindow")) << number;
  }
}

TEST_F(News, WithoutAServerSaysSoOnDemandAndForgetsNothing) {
  player.record().NewsRead = 7;
  player.tap("buttonNewGame");
  EXPECT_FALSE(player.sees("NewsWindow"));
  EXPECT_EQ(player.text("StartNetTime"), "获取网络时间失败，重试次数1");

  player.press("DoShowNews");
  EXPECT_EQ(player.text("NewsTxt"), "网络错误");
  // Dismissing an error must leave the number alone, or later news would be missed.
  player.tap("NoShow");
  EXPECT_EQ(player.record().NewsRead, 7);
  // No server is how the game was built, not a failure: it is told once.
  EXPECT_EQ(player.device.logLines, std::vector<std::string>{"没有设置服务器\nNo server is set"});
}

TEST_F(News, LogsEachRequestThatTheServerFails) {
  player.web.pages = {{"/vesk/gonggao.php?type=id", "8"}};
  player.record().NewsRead = 7;
  player.tap("buttonNewGame");
  player.press("DoShowNews");
  EXPECT_EQ(player.text("NewsTxt"), "网络错误");
  // The number is answered, so the window opens and its text fails first, then the time, then the
  // text asked for by hand.
  EXPECT_EQ(player.device.logLines,
            (std::vector<std::string>{"获取公告失败：没有服务器回答", "获取网络时间失败：没有服务器回答",
                                      "获取公告失败：没有服务器回答"}));
}

}  // namespace
}  // namespace kelvoran
