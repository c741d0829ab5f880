/*
 * Checks the spending of the faith pool on activities and what rising religion levels open. An
 * activity turns pooled faith into a resource and experience, and is limited by both the pool and
 * the experience the level still needs. Some tests press its buttons without opening the tab, so
 * the rules must hold without anything the tab prepares.
 */
#include "support/play.h"

namespace kelvoran {
namespace {

class ReligionTab : public Play {
 protected:
  void open() { openTab("ReligionSelect"); }
};

TEST_F(ReligionTab, AnActivityBuysWhatThePoolAllowsAndNoMoreThanTheLevelTakes) {
  g().ReligionLevel = 5;
  g().AllFaith = 35'000;
  open();
  EXPECT_FALSE(player.sees("ButtonReligion8"));
  player.tap("Button100[0]");
  // Each unit takes 10,000 faith and gives 500 gold and one experience, so 35,000 pays for three
  // and 5,000 stays.
  player.tap("SwitchReligion(74)");
  EXPECT_EQ(g().stock[gold], 1'500);
  EXPECT_EQ(player.text("FaithPool"), "5000");
  EXPECT_EQ(player.text("ReligionLevelVal"), "3 / 800");

  // Three short of 800: although the pool would pay for five at 1,000 each, only three are taken.
  // The level then rises and experience starts again at 0.
  g().ReligionEXP = 797;
  player.tap("SwitchReligion(24)");
  EXPECT_EQ(g().AllFaith, 2'000);
  EXPECT_EQ(player.text("ReligionLevelVal"), "0 / 1600");
  EXPECT_TRUE(player.sees("ButtonReligion8"));
}

TEST_F(ReligionTab, ThePriceIsThatOfTheLevelEvenBeforeTheTabHasBeenOpened) {
  g().ReligionLevel = 4;
  g().ReligionEXP = 50;
  g().AllFaith = 10'000;
  // What the level needs must be known before the tab is drawn, or 51 experience could pass for a
  // full level.
  player.press("SwitchReligion(32)");
  EXPECT_EQ(g().ReligionLevel, 4);
  EXPECT_EQ(g().ReligionEXP, 51);
  EXPECT_EQ(g().stock[culture], 10'000);
}

TEST_F(ReligionTab, ThePoolLosesNothingAndRefillsFromItsReserve) {
  g().ReligionLevel = 17;
  g().AllFaith = 1'000'000'000;
  g().stock[faith] = 2'000'000'000;
  player.press("SwitchReligion(14)");
  // The pool keeps at most 1,000,000,000 and the rest goes to a reserve. The text shows their sum,
  // which no signed 32-bit number can hold.
  EXPECT_EQ(player.text("FaithPool"), "30,0000,0000");

  player.press("Button100k");
  EXPECT_EQ(g().AllFaith, 900'000'000);
  player.press("SwitchReligion(22)");
  // The activity costs 1,000 and the pool is then filled up again, so the reserve gives
  // 100,001,000.
  EXPECT_EQ(g().AllFaith, 1'000'000'000);
  EXPECT_EQ(g().AllFaith2, 1'899'999'000);
}

TEST_F(ReligionTab, FaithAtItsCapIsContributedAutomatically) {
  open();
  player.tap("FaithAuto");
  g().stock[faith] = 2'000;
  player.wait(0.1);
  EXPECT_EQ(g().AllFaith, 400);
}

TEST_F(ReligionTab, TheSecondLevelOpensTheScripturesOnce) {
  g().ReligionLevel = 2;
  g().perks[Perk::工程策划] = 3;
  g().Set5 = true;
  open();
  EXPECT_EQ(g().Engineer[Project::魔经].level, 3);
  EXPECT_TRUE(g().EngineerAuto[Project::魔经]);
  g().EngineerAuto[Project::魔经] = false;
  // The scripture was switched off by hand, and a second visit must not switch it on again.
  open();
  EXPECT_FALSE(g().EngineerAuto[Project::魔经]);
}

TEST_F(ReligionTab, TheWitchCultTakesBothMaterialsForThreeLevels) {
  g().state(Tech::解放露格尼卡) = 1;
  g().EpicANum[EpicLine::愚者之石] = 5'000;
  open();
  player.tap("WitchCultButton");
  EXPECT_EQ(player.message(), "材料不足");
  g().EpicANum[EpicLine::伪典] = 5'000;
  // Three levels take 650 of each material. The fourth tap takes nothing, and neither did the
  // earlier try with only one of them in hand.
  for (int taps = 0; taps < 4; ++taps) player.tap("WitchCultButton");
  EXPECT_EQ(player.text("WitchCultLv"), "Lv3");
  EXPECT_EQ(g().EpicANum[EpicLine::愚者之石], 4'350);
  EXPECT_EQ(g().EpicANum[EpicLine::伪典], 4'350);
}

}  // namespace
}  // namespace kelvoran
