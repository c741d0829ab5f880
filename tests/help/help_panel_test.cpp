/*
 * Covers the two ways of announcing a shortage, and what a reload of the game keeps and clears.
 */
#include "core/main_controller.h"
#include "help/help.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using HelpPanel = Play;

TEST_F(HelpPanel, AShortageIsAMessageOrAMarkerThatLastsASecond) {
  Help& help = player.links().useHelp;
  help.NoEnough("魔力不足");
  EXPECT_EQ(player.message(), "魔力不足");

  g().Set7 = true;
  help.NoEnough("木材不足");
  // With Set7 on, the panel keeps its earlier text and the marker appears instead. The two waits
  // look at it 0.9 and 1.1 seconds after the call.
  player.wait(0.9);
  EXPECT_EQ(player.message(), "魔力不足");
  EXPECT_TRUE(player.sees("NoEnoughImg"));
  player.wait(0.2);
  EXPECT_FALSE(player.sees("NoEnoughImg"));

  player.game().escape();
  EXPECT_EQ(player.message(), "");
}

TEST_F(HelpPanel, AReloadKeepsTheRecordAndStartsEverythingElseAfresh) {
  g().stock[mana] = 7;
  player.links().useHelp.SwitchHelp("没有这个help");
  EXPECT_EQ(player.message(), "error");

  player.links().session.ReLoad();
  player.wait(0.1);
  EXPECT_EQ(g().stock[mana], 7);
  EXPECT_TRUE(player.links().session.GameReLoad);
  EXPECT_TRUE(player.sees("StartPanel"));
  EXPECT_EQ(player.message(), "");
}

}  // namespace
}  // namespace kelvoran
