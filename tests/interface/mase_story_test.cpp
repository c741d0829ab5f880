/*
 * Plays the story window through one short life and into a second, checking that a death stops the
 * telling and a restart clears the old lines.
 */
#include "support/play.h"

namespace kelvoran {
namespace {

using Story = Play;

TEST_F(Story, TellsALifeToItsEndAndThenAnother) {
  player.press("OpenMainWindow");
  player.tap("SelectType(史莱姆)");
  EXPECT_EQ(player.text("MainWindow/TitleTxt"), "我的重置史莱姆生");
  player.tap("NextButton");
  player.tap("NextButton");
  EXPECT_EQ(player.text("Line2/Turn"), "Turn\n2");
  EXPECT_EQ(player.text("Line2/EV"), "高原魔女发现了你，你死了");
  EXPECT_FALSE(player.sees("MainWindow/NextButton"));
  // Pressed although hidden, the button must not add a line after the death.
  player.press("MainWindow/NextButton");
  EXPECT_FALSE(player.sees("Line3"));

  player.tap("RestartButton");
  player.tap("SelectType(哥布林)");
  EXPECT_EQ(player.text("Line0/EV"), "你是一只哥布林");
  EXPECT_FALSE(player.sees("Line1"));

  player.game().escape();
  EXPECT_FALSE(player.sees("MainWindow"));
  EXPECT_TRUE(player.find("TypeSelect").visible());
}

}  // namespace
}  // namespace kelvoran
