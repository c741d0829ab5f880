/*
 * Covers the spending of power and culture on conquests and duels, and the scoring of challenges.
 * The arithmetic of a single payment, pour(), and the strength bands of the duels are tested as
 * plain functions; the other tests go through the tactics tab, where Calculate set against a
 * target's band decides how much a payment achieves. Conquests and duels have separate progress
 * and automation fields, while challenges read how many duels are done. State is set before the
 * tab is opened, which then shows the current target.
 */
#include "research/campaign.h"
#include "research/challenge_score.h"
#include "research/science.h"
#include "support/play.h"

namespace kelvoran {
namespace {

TEST(Pouring, PaysTheWholeShareUntilTheLastPourWhichPaysWhatIsMissing) {
  struct Case {
    int stock;
    int divisor;
    Effect effect;
    Wide missing;
    Pour expected;
  };
  // The share is stock / divisor: 1,000 / 5 = 200 falls one short of 201 but finishes 200. 4 / 5
  // gives 0, and one unit at half effect would bring no progress, so neither spends anything. At
  // half effect a missing 100,000 costs 200,000, and the rest of the million is kept.
  const Case cases[] = {
      {1'000, 5, Effect::full, 201, {.spent = 200, .progress = 200}},
      {1'000, 5, Effect::full, 200, {.spent = 200, .finishes = true}},
      {4, 5, Effect::full, 100, {}},
      {1, 1, Effect::half, 100, {}},
      {1'000, 1, Effect::none, 100, {}},
      {1'000'001, 1, Effect::half, 5'000'000, {.spent = 1'000'001, .progress = 500'000}},
      {1'000'000, 1, Effect::half, 100'000, {.spent = 200'000, .finishes = true}},
      // Single precision holds only even numbers here: the first rounds down, the second would round up.
      {16'777'217, 1, Effect::full, 30'000'000, {.spent = 16'777'216, .progress = 16'777'216}},
      {16'777'219, 1, Effect::full, 30'000'000, {.spent = 16'777'219, .progress = 16'777'219}},
  };
  for (const Case& c : cases) {
    const Pour poured = pour(c.stock, c.divisor, c.effect, c.missing);
    EXPECT_EQ(std::tuple(poured.spent, poured.progress, poured.finishes),
              std::tuple(c.expected.spent, c.expected.progress, c.expected.finishes))
        << c.stock << " into " << c.missing;
  }
}

TEST(DuelBands, FollowTheTempleAndTheChallenge) {
  GameDate g;
  const auto band = [&g](Duel duel) { return std::pair(bandOf(g, duel).low, bandOf(g, duel).high); };
  g.MaTempleLv[Temple::涅普提努神殿] = 31;
  EXPECT_EQ(band(Duel::异世界舅舅), std::pair(1'800, 1'900));
  g.Challenge[Trial::强敌] = 1;
  EXPECT_EQ(band(Duel::光头披风), std::pair(1'998, 2'024));
  // The trial alone lifts this band by 1,000, as the temple has not changed since the first check.
  EXPECT_EQ(band(Duel::异世界舅舅), std::pair(2'800, 2'900));
}

using Invading = Play;

TEST_F(Invading, AConquestEndsTheAutomaticInvestmentAndOpensTheNextTarget) {
  g().Invasion[Target::侵攻渔村] = 0;
  g().Invasion[Target::侵攻教廷之都] = 0;
  g().stock[power] = 4'000'000;
  player.press("TacticsSelect");
  player.tap("Invasion1Auto");
  EXPECT_EQ(player.scheme("Invasion1Auto"), Scheme::green);
  player.tap("SwitchInvasion(53)");
  EXPECT_EQ(player.text("Invasion5Val"), "战力 2000000 / 3000000 ");

  // The row already holds 2,000,000 of 3,000,000, so this takes only the missing million of the
  // two still in stock. The conquest ends the automation even though that was switched on for
  // another row.
  player.tap("SwitchInvasion(54)");
  EXPECT_EQ(g().stock[power], 1'000'000);
  EXPECT_EQ(g().Colony, 1);
  EXPECT_EQ(g().InvasionAuto, -1);
  EXPECT_EQ(g().state(Tech::神迹), 0);
  EXPECT_FALSE(player.sees("buttonInvasion5"));
  EXPECT_TRUE(player.sees("buttonInvasion6"));

  player.press("SwitchInvasion(54)");
  player.press("SwitchInvasion(4)");
  EXPECT_EQ(g().stock[power], 1'000'000) << "neither a conquered nor a locked target takes power";
}

TEST_F(Invading, AutomaticInvestmentStopsBelowTheBand) {
  Invasions& invasions = player.links().useScience.invasions;
  g().Invasion[Target::解放欧洲] = 0;
  g().stock[power] = 1'000;
  g().Calculate = 5;
  player.press("Invasion7Auto");
  invasions.DoPowerCostAuto();
  // A fifth of the 1,000 is spent, but 5 lies inside the band of 5-10, where the effect is halved,
  // so 200 counts as 100. At 4 nothing more is taken and the stock stays at 800.
  EXPECT_EQ(g().InvasionPower[Target::解放欧洲], 100);
  EXPECT_EQ(player.text("Invasion7Hard"), "战术等级5-10 演算力不足，攻略效果减半");

  g().Calculate = 4;
  invasions.DoPowerCostAuto();
  player.press("Invasion7Auto");
  EXPECT_EQ(g().InvasionAuto, -1);
  EXPECT_EQ(g().stock[power], 800);
}

class Duelling : public Play {
 protected:
  void face(Duel duel) {
    g().state(Tech::探索次元) = 1;
    // A duel without a gate falls back to 探索次元, which is set already, so the assignment then
    // changes nothing.
    g().state(rowOf(duel).gate.value_or(Tech::探索次元)) = 1;
    // VSNo counts the duels already behind the player, hence one less than the number of the one
    // to face.
    g().VSNo = number(duel) - 1;
    g().Calculate = 3'000;
    player.press("TacticsSelect");
  }
};

TEST_F(Duelling, APourCountsOnceAndAnyForceSpoilsThePersuasion) {
  face(Duel::魔法少女);
  g().stock[power] = 1;
  g().stock[culture] = 40'000'000;
  player.tap("DoVS(7)");
  EXPECT_EQ(g().VSNo, 0);
  EXPECT_EQ(player.scheme("VSFill"), Scheme::green);
  player.tap("DoVS(5)");
  player.tap("DoVS(8)");
  EXPECT_EQ(g().VSNo, 1);
  // One power and 29,999,999 culture make up the 30,000,000 needed. That single unit of force is
  // enough to spoil the persuasion, so VStruth stays 0.
  EXPECT_EQ(g().stock[culture], 10'000'001);
  EXPECT_EQ(g().VStruth, 0);
}

TEST_F(Duelling, OnlyTheNamelessHeroIsLetteredPlainly) {
  for (const auto& [duel, lettering] : {std::pair{Duel::ああああ, Face::heavy}, {Duel::慎重勇者, Face::playful}}) {
    face(duel);
    player.wait(0.6);
    EXPECT_EQ(player.text("VSButtonTXT"), nameOf(duel));
    EXPECT_EQ(player.find("VSButtonTXT").layout().face, lettering) << nameOf(duel);
  }
}

TEST_F(Duelling, TheCapedHeroYieldsOnlyToReason) {
  face(Duel::光头披风);
  g().VStruthAll = 49;
  g().stock[culture] = 100'000'000;
  EXPECT_FALSE(player.canTap("DoVS(5)"));
  // Force is barred both by hand and automatically, which leaves persuasion; winning then switches
  // the automation off.
  EXPECT_FALSE(player.canTap("VSAuto1"));
  player.tap("VSAuto2");
  player.tap("DoVS(8)");
  EXPECT_EQ(g().VStruth, 1);
  EXPECT_EQ(g().VSAuto, 0);
  EXPECT_TRUE(g().achieved(Achievement::兴趣是做魔王));
  EXPECT_TRUE(g().achieved(Achievement::你妈贵姓));
}

TEST_F(Duelling, ARetreatDoesNotOpenTheNextDuelAheadOfItsGate) {
  face(Duel::空白);
  g().VSPower = 9'000;
  player.tap("VSr");
  EXPECT_EQ(g().VSNo, 17);
  EXPECT_EQ(g().VS17, 0);
  EXPECT_FALSE(player.sees("VSGroup"));

  g().stock[power] = 1'000;
  // The group is hidden, and its controls are pressed all the same: no power may be poured, no
  // automation started and no further duel skipped.
  for (const char* action : {"DoVS(5)", "VSAuto1", "VSr"}) player.press(action);
  EXPECT_EQ(std::tuple(g().VSNo, g().VSPower, g().VSAuto), std::tuple(17, 0, 0));
}

using Challenged = Play;

TEST_F(Challenged, OnlyFulfilledChallengesScoreAndOneCanBeGivenUp) {
  for (const Trial trial : {Trial::工作你就输了, Trial::强敌, Trial::发展困难, Trial::懒癌, Trial::命运暴走}) {
    g().Challenge[trial] = 1;
  }
  g().SExpLv[Skill::挑战自我] = 1;
  g().state(Tech::量子力学) = 1;
  g().VSNo = 24;
  player.press("TacticsSelect");
  player.tap("ButtonChallenge");
  EXPECT_EQ(player.text("ChallengeMenu/ChallengeScoreNow"), "当前挑战分：150\n挑战分收益：经验+15  魔典+6");
  EXPECT_EQ(player.text("ChallengeWin[4]"), "未达成");
  EXPECT_TRUE(g().achieved(Achievement::逆流而上));

  // Opening this dialog and closing it gives nothing up: the later drop from 150 to 90 is the 60
  // of 命运暴走 alone.
  player.tap("ChallengeStop(2)");
  player.tap("ChallengeStopMenu/Close");
  player.tap("ChallengeStop(16)");
  player.tap("ChallengeStopButton");
  EXPECT_EQ(player.message(), "已结束挑战命运暴走");
  EXPECT_EQ(player.text("ChallengeMenu/ChallengeScoreNow"), "当前挑战分：90\n挑战分收益：经验+9  魔典+3");
  // One more finished duel fulfils another of the remaining trials and adds 30.
  g().VSNo = 25;
  EXPECT_EQ(ChallengeScore(g()), 120);
}

}  // namespace
}  // namespace kelvoran
