/*
 * Checks the line of scrolling tips: how long one runs, which text a number gives, and what a tap
 * on it earns. GetScroll puts a chosen tip on the line so that a test need not wait for chance,
 * while tip() gives the text for a record directly.
 */
#include "interface/test_scroll.h"

#include <gmock/gmock.h>

#include "support/play.h"

namespace kelvoran {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class Ticker : public Play {
 protected:
  void tapTip(int number) {
    player.links().useTestScroll.GetScroll(number);
    player.tap("ScrollButton");
  }
};

TEST_F(Ticker, RunsATipThroughInTwentySeconds) {
  player.wait(19.9);
  EXPECT_THAT(player.text("ScrollMSGTxt"), StartsWith("右边的齿轮"));
  // The value is how far the tip has run, from 0 to 1; just past twenty seconds it starts over.
  EXPECT_GT(player.find("ScrollMSGTxt").value(), 0.99);
  player.wait(0.2);
  EXPECT_LT(player.find("ScrollMSGTxt").value(), 0.01);
}

TEST_F(Ticker, GivesItsAchievementOnTheRightTipOnceTheCastleIsRetaken) {
  // Both conditions are tried singly first: the right tip before the castle is retaken, then a
  // wrong tip after it.
  tapTip(11);
  g().state(Tech::魔王城夺还) = 1;
  tapTip(12);
  EXPECT_FALSE(g().achieved(Achievement::滚动条));
  tapTip(11);
  EXPECT_TRUE(g().achieved(Achievement::滚动条));

  g().ComputerLevel = 20;
  EXPECT_THAT(tip(g(), 11).text, StartsWith("随着计算机技术"));
}

TEST_F(Ticker, GivesTheAdvertAchievementsAfterFiftyHours) {
  tapTip(13);
  EXPECT_FALSE(g().achieved(Achievement::感谢支持));
  g().achieved(Achievement::游戏时间50) = true;
  tapTip(13);
  for (const Achievement each : {Achievement::谢谢观看, Achievement::加速, Achievement::感谢支持}) {
    EXPECT_TRUE(g().achieved(each));
  }
}

TEST_F(Ticker, DrawsATipForANumberThatNamesNone) {
  // None of these numbers has a tip, so one is drawn and the line is not left empty.
  for (const int number : {0, -1, 39}) {
    player.links().useTestScroll.GetScroll(number);
    EXPECT_FALSE(player.text("ScrollMSGTxt").empty()) << number;
  }
}

TEST_F(Ticker, ReportsTheMagazinesScore) {
  for (const auto& [score, ending] :
       {std::pair{29, "起到效果"}, {30, "30分，成为殿堂级作品"}, {35, "35分，白金殿堂级作品"}, {40, "简直神作！"}}) {
    g().Politics[Policy::Fami通].inUse = score;
    EXPECT_THAT(tip(g(), 8).text, EndsWith(ending));
  }
}

}  // namespace
}  // namespace kelvoran
