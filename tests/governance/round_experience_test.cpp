/*
 * Checks how the state of a round is turned into experience and grimoires, on bare GameDate
 * records without the interface.
 */
#include "governance/round_experience.h"

#include <gtest/gtest.h>

#include "core/state/game_date.h"

namespace kelvoran {
namespace {

TEST(RoundExperience, ALateRoundIsSummedUpUnderItsHeadings) {
  GameDate g;
  g.PlayRound = 3;
  g.VSNo = 4;
  g.Invasion[Target::解放非洲] = 1;
  g.Invasion[Target::解放大洋洲] = 2;
  g.Engineer[Project::脚手架].level = 100;
  g.Lv30Num = 15;
  g.SlmLevel = g.ObeliskLevel = g.FarmLevel = 40;
  g.ComputerLevel = 60;
  g.GPSLevel = 30;
  g.state(Tech::科技革命) = 1;
  g.Poetry = 100;
  g.level(Artefact::智慧果实) = 1;
  g.MiracleB28Times = 5;
  g.state(Tech::量子力学) = 1;
  g.Challenge[Trial::发展困难] = 1;

  // The headings add up to the total: 3 + 6 + 7 + 4 + 2 + 2 + 2 + 3 = 29. The grimoires are
  // counted apart from that sum.
  EXPECT_EQ(
      experienceBreakdown(g),
      "本轮获得经验\n周目数： +3\n军事进度：+6\n工程合计100：+7（上限+7）\n设施等级：+4\n霸业加成：+2\n诗学加成：+2\n"
      "其他加成：+2\n挑战模式：+3\n合计：29\n获得魔典：4");
}

TEST(RoundExperience, AHeadStartEarnsOnlyGrimoiresUntilItLeavesTheDimension) {
  GameDate g;
  g.mode = 2;
  g.WitchCult = 2;
  EXPECT_EQ(roundExperience(g).experience, 0);
  EXPECT_EQ(roundExperience(g).grimoires, 2);

  g.state(Tech::探索次元) = 1;
  EXPECT_EQ(roundExperience(g).experience, 3);
}

}  // namespace
}  // namespace kelvoran
