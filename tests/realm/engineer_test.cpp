/*
 * Plays the realm's projects through a simulated player: a test writes levels, investments and
 * stocks straight into the game state, presses named controls, then checks both the state and the
 * labels drawn from it. State therefore has to be set before the control that acts on it or
 * redraws the tab. The cost table needs no player and works on a bare GameDate, while the closing
 * sweep calls the linked objects directly to compare topic, gauge and payment for every project.
 */
#include "realm/engineer.h"

#include "core/state/numbers.h"
#include "realm/projects.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class Engineering : public Play {
 protected:
  Progress& scaffolding() { return g().Engineer[Project::脚手架]; }
};

TEST_F(Engineering, OpeningShowsWhatWasUnlockedMeanwhileAndALevelTakesOnlyWhatItLacks) {
  scaffolding() = {.level = 2, .invested = 150'000};
  g().Engineer[Project::魔经].level = 0;
  player.press("EngineerSelect");
  EXPECT_TRUE(player.sees("Engineer7button"));
  EXPECT_FALSE(player.sees("Engineer8button"));
  EXPECT_EQ(player.text("Engineer1Val"), "木材 15,0000 / 40,0000");

  // Level 2 costs 400,000 and 150,000 is already in, so only 250,000 of the ten million leaves the
  // stock; the level then rises and the investment starts again from zero.
  g().stock[wood] = 10'000'000;
  player.tap("SwitchEngineer(13)");
  EXPECT_EQ(g().stock[wood], 9'750'000);
  EXPECT_EQ(player.text("Engineer1Txt"), "脚手架 Lv3");
  EXPECT_EQ(scaffolding().invested, 0);
}

TEST_F(Engineering, AnInvestmentIsNeitherADebtNorMoreThanAHundredMillion) {
  Progress& bank = g().Engineer[Project::魔联储] = {.level = 12, .invested = 7};
  g().stock[gold] = -500;
  player.press("SwitchEngineer(114)");
  EXPECT_EQ(g().stock[gold], -500);
  EXPECT_EQ(bank.invested, 7);
  // Granted although the press invests nothing, since level 12 already qualifies.
  EXPECT_TRUE(g().achieved(Achievement::魔联储Lv5));
  EXPECT_FALSE(g().achieved(Achievement::先定一个小目标));

  // One press takes 100,000,000 at most, so 250,000,000 leaves 150,000,000.
  g().stock[gold] = 250'000'000;
  player.press("SwitchEngineer(114)");
  EXPECT_EQ(g().stock[gold], 150'000'000);
  EXPECT_TRUE(g().achieved(Achievement::先定一个小目标));
}

TEST(ProjectCosts, GrowUntilTheyWouldNoLongerFit) {
  struct Case {
    int level, scaffolding, pandora, timeChamber, shoddyWorks;
  };
  constexpr int top = 2'000'000'000;
  // The first two columns double with each level, 200,000 × 2^13 = 1,638,400,000 at level 14, and
  // the third grows by half, 75,000 × 1.5^13 ≈ 14,596,463. Another doubling of the first would
  // pass the range of a 32-bit int, hence the ceiling; the last column has a lower ceiling of its
  // own. Level -1 costs the ceiling too.
  const Case cases[] = {
      {-1, top, top, top, 1'500'000'000},     {1, 200'000, 10'000, 75'000, 200'000},
      {2, 400'000, 20'000, 112'500, 400'000}, {14, 1'638'400'000, 81'920'000, 14'596'463, 58'200'000},
      {27, top, top, top, 1'500'000'000},     {4'999, top, top, top, 1'500'000'000},
  };
  GameDate g;
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.level);
    g.Engineer[Project::脚手架].level = g.EngineerEX1.level = g.EngineerEX2.level = g.EngineerEX3.level =
        expected.level;
    EXPECT_EQ(levelCost(g, Project::脚手架), expected.scaffolding);
    EXPECT_EQ(pandoraCost(g), expected.pandora);
    EXPECT_EQ(timeChamberCost(g), expected.timeChamber);
    EXPECT_EQ(shoddyWorksCost(g), expected.shoddyWorks);
  }
}

TEST_F(Engineering, TheChallengeStopsOrdinaryProjectsAtTenButNotTheTimeChamber) {
  g().Challenge[Trial::发展困难] = 1;
  g().state(Tech::闭关修炼) = 1;
  scaffolding().level = g().EngineerEX2.level = 10;
  g().stock[wood] = g().stock[chakra] = 1'000;
  player.press("EngineerSelect");
  player.tap("SwitchEngineer(14)");
  // The time chamber is at level 10 as well, but it still accepts a fifth of the 1,000 chakra.
  player.tap("SwitchEngineer(1022)");
  EXPECT_EQ(player.text("Engineer1Val"), "MAX");
  EXPECT_EQ(g().stock[wood], 1'000);
  EXPECT_EQ(g().EngineerEX2.invested, 200);
}

TEST_F(Engineering, SwitchingEverythingOnPassesOverWhatIsLocked) {
  scaffolding().level = 0;
  player.press("EngineerSelect");
  player.tap("SetAutoAll(true)");
  EXPECT_EQ(player.scheme("Engineer1Auto"), Scheme::green);
  EXPECT_FALSE(g().EngineerAuto[Project::军事演习] || g().autoDonate() || g().EngineerEx3Auto);
}

TEST_F(Engineering, AFullStockGoesToItsProjectAndOnlyOtherwiseToTheShoddyWorks) {
  scaffolding().level = g().EngineerEX3.level = 0;
  g().state(Tech::形式主义) = 1;
  g().EngineerAuto[Project::脚手架] = g().EngineerEx3Auto = true;
  player.refresh();
  g().stock[wood] = g().stock[stone] = 2'000;
  player.wait(0.1);
  EXPECT_EQ(player.text("Engineer1Val"), "木材 400 / 10,0000");
  // A fifth of each 2,000 is poured. The 400 here is the stone, whose own project is not switched
  // on; if the wood fed both, this would read 800.
  EXPECT_EQ(player.text("EngineerEX3Val"), "400 / 20,0000");
  EXPECT_EQ(g().stock[wood], 1'600);
  EXPECT_EQ(g().stock[stone], 1'600);
}

TEST_F(Engineering, PandorasBoxTakesWhatCompletesItsLevelOrNothing) {
  const Material material = all<Material>().front();
  g().state(Tech::灾祸之箱) = 1;
  // Level 3 costs 40,000, so five points are missing. Three units cannot close that gap and are
  // all kept, while a holding of fifty loses exactly five.
  g().EngineerEX1 = {.level = 3, .invested = 39'995};
  g().MiracleA[material] = 3;
  player.press("EngineerSelect");
  for (const char* name : {"OpenEX1Menu", "MiracleBox[1]", "MiracleBoxX[2]", "EX1buttonOK"}) player.tap(name);
  EXPECT_EQ(g().MiracleA[material], 3);
  EXPECT_FALSE(player.sees("MiracleBox[17]"));

  g().MiracleA[material] = 50;
  player.tap("EX1buttonOK");
  EXPECT_EQ(g().MiracleA[material], 45);
  EXPECT_EQ(player.text("EngineerEX1Txt2"), "潘多拉魔盒 Lv4");
}

TEST_F(Engineering, AchievementsThatCompareProjectsLeaveOutTheLastOnes) {
  for (const Project project : all<Project>()) g().Engineer[project].level = 12;
  g().Engineer[Project::粒子发生器].level = 13;
  g().Engineer[Project::调停局].level = 30;
  g().EngineerEX3.level = 20;
  // Pressing the switch is what makes the game compare the levels. The 13 and the 30 do not upset
  // the balance of twelves, and the other achievement is still missing at 20 but granted at 21.
  player.press("EngineerEX3Auto");
  EXPECT_TRUE(g().achieved(Achievement::平衡发展));
  EXPECT_FALSE(g().achieved(Achievement::面子工程));

  g().EngineerEX3.level = 21;
  player.press("EngineerEX3Auto");
  EXPECT_TRUE(g().achieved(Achievement::面子工程));
}

TEST_F(Engineering, HelpFollowsTheMasteryTheLevelAndTheChallenge) {
  g().chakraBuff3[Mastery::工程整理精通] = 9;
  g().Engineer[Project::农科院].level = 4'001;
  g().Challenge[Trial::库存紧张] = 1;
  player.press("农科院help");
  EXPECT_EQ(player.message(),
            "需要消耗食物，管控以及研究粮食，每一级农科院提升100000食物上限，并且能提高部分设施的效果，农科院"
            "等级不能超过5000级，每级消耗资源是上一级的2倍\n由于挑战.库存紧张的效果，不提供资源上限");
  player.press("纪念碑help");
  EXPECT_TRUE(player.message().ends_with("，纪念碑每级消耗资源是上一级的2倍"));
}

TEST_F(Engineering, EveryProjectTakesTheResourceAndTheAmountThatItShows) {
  for (const Project project : all<Project>()) {
    const Resource resource = rowOf(project).fedWith;
    g().Engineer[project].level = 1;
    g().stock[resource] = 1'000'000;
    player.links().useEngineer.NewDate();
    player.links().useEngineer.explain(nameOf(project));
    EXPECT_TRUE(player.message().starts_with(cat("需要消耗", nameOf(resource), "，"))) << player.message();
    // Read before investing, because the gauge changes with the payment. A million covers each
    // level 1 cost, so the amount paid must equal the whole amount shown.
    const std::string shown = player.links().useEngineer.projects[project].gauge.Val.text();
    player.links().useEngineer.investShare(project, 1);
    EXPECT_EQ(shown, cat(nameOf(resource), " 0 / ", ShowNum(1'000'000 - g().stock[resource])));
  }
}

}  // namespace
}  // namespace kelvoran
