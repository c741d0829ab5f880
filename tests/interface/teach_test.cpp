/*
 * Walks through the lessons as a new player meets them and checks when each opens, what it hides
 * and how it is read again. TeachNum counts the lessons finished and so decides which one may come
 * next; a lesson opens once its own condition holds as well. The tests set the stock or a level
 * and give the game a moment to notice before they look.
 */
#include "interface/teach.h"

#include <gmock/gmock.h>

#include "support/play.h"

namespace kelvoran {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Tutorial, LeadsANewPlayerFromWakingToResearch) {
  Player player;
  GameDate& g = player.record();
  player.wait(1);
  EXPECT_FALSE(player.sees("TeachMenu")) << "not under the start panel";

  player.tap("buttonNewGame");
  player.wait(0.1);
  EXPECT_THAT(player.text("TeachText"), StartsWith("您终于醒啦"));
  player.game().escape();
  // Escape does not close a lesson, and its NextButton is the one thing within reach.
  EXPECT_THAT(player.screen(), ElementsAre("NextButton"));
  player.tap("NextButton");
  // The first lesson has two pages: the first tap turns the page, and the second closes it and
  // counts it.
  EXPECT_EQ(g.TeachNum, 0);
  player.tap("NextButton");
  EXPECT_EQ(g.TeachNum, 1);
  player.tap("NextButton");

  // One short of the 10 that the next lesson waits for.
  g.stock[power] = 9;
  player.wait(0.1);
  EXPECT_FALSE(player.sees("TeachMenu"));

  // Lessons that are due together wait for each other.
  g.stock[power] = 10;
  g.BatLevel = 0;
  g.MajoLevel = 1;
  for (const char* opening : {"现在拥有10战力了", "现在已经可以饲养蝙蝠了", "魔女小屋可以生产"}) {
    player.wait(0.1);
    EXPECT_THAT(player.text("TeachText"), StartsWith(opening));
    player.tap("NextButton");
  }
  player.wait(0.1);
  EXPECT_FALSE(player.sees("TeachMenu"));
  EXPECT_EQ(g.TeachNum, 4);
}

using Lessons = Play;

// The familiar speaks of bats just tamed; the help still tells what the taming would cost.
TEST_F(Lessons, KeepTheHelpReadBeforeOutOfSightUntilTheyClose) {
  // Two lessons finished makes the one about bats the next in line.
  g().TeachNum = 2;
  g().SlmLevel = 0;
  g().stock[power] = 60;
  player.wait(0.6);
  player.tap("驯服蝙蝠help");
  // Kept for comparison, since taming the bats changes the cost that a newly written help text
  // would give.
  const std::string before = player.text("helpPanelTxt");
  ASSERT_TRUE(player.sees("helpPanelTxt"));

  player.tap("bottonBatOn");
  player.wait(0.1);
  ASSERT_THAT(player.text("TeachText"), StartsWith("现在已经可以饲养蝙蝠了"));
  EXPECT_FALSE(player.sees("helpPanelTxt"));

  player.tap("TeachMenu/NextButton");
  EXPECT_TRUE(player.sees("helpPanelTxt")) << "what was open comes back with the lesson closed";
  EXPECT_EQ(player.text("helpPanelTxt"), before);
}

TEST_F(Lessons, AreIllustratedOnTheirFirstPageOnly) {
  player.links().useTeach.open(Lesson::policies);
  EXPECT_TRUE(player.sees("Teachimg6"));
  player.tap("NextButton");
  EXPECT_THAT(player.text("TeachText"), StartsWith("另外还出现了"));
  EXPECT_FALSE(player.sees("Teachimg6"));
}

TEST_F(Lessons, CanAllBeReadAgainWithoutLosingProgress) {
  g().TeachNum = 4;
  player.press("OpenTeachList");
  for (int step = 1; step <= 16; ++step) {
    player.tap(cat("Teach", step));
    ASSERT_TRUE(player.sees("TeachMenu")) << step;
    // The loop ends when the lesson closes, after three pages at the latest. The path is given
    // because NextButton is a name that other windows use too.
    for (int page = 0; page < 3 && player.sees("TeachMenu"); ++page) player.tap("TeachMenu/NextButton");
    // Reading an old lesson must not count as finishing the next one.
    EXPECT_EQ(g().TeachNum, 4) << step;
  }
}

}  // namespace
}  // namespace kelvoran
