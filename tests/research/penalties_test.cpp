/*
 * Checks what lowers the global production rate: conquests held with too little `Calculate` and,
 * once 探索次元 is done, the repulsion that replaces them. The tests write straight into the game
 * record. They then either tick the game and read the rate from the main screen, or call
 * `repulsion` on the record and check one of its terms without a tick.
 */
#include "research/penalties.h"

#include "core/main_controller.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class Penalties : public Play {
 protected:
  int globalRate() {
    player.tick();
    return player.links().useMain.economy.AllBuff;
  }
};

TEST_F(Penalties, MankindHarassesUpToAndIncludingTheBoundsOfTheFurthestConquest) {
  EXPECT_EQ(globalRate(), 0);
  g().Invasion[Target::解放亚洲] = 1;
  // Both bounds belong to the harsher side: 30 still costs 50 and 50 still costs 20, while one
  // more moves on to the next step.
  for (const auto& [calculation, rate] : {std::pair{30, -50}, {31, -20}, {50, -20}, {51, 0}}) {
    g().Calculate = calculation;
    EXPECT_EQ(globalRate(), rate);
  }

  g().Invasion.fill(1);
  g().Calculate = 400;
  EXPECT_EQ(globalRate(), -20);
  EXPECT_EQ(player.text("HumanAttackTxt"),
            "受到人类的侵扰 演算力≤360时全局倍率-50%，≤400时-20% \n当前状态：全局生产-20%");
}

TEST_F(Penalties, TheRepulsionTakesOverAndGrowsWithDuelsAndTaps) {
  g().Invasion.fill(1);
  player.tick();
  g().state(Tech::探索次元) = 1;
  g().VSNo = 23;
  g().GetPowerTimesRound = 1'000'000;
  g().DBaseLevel = 10;
  EXPECT_EQ(globalRate(), -(340 + 120 - 10));
  EXPECT_FALSE(player.find("HumanAttackButton").visible());
  EXPECT_TRUE(player.find("DimensionAttack").visible());

  // Levels beyond the 460 that there is to offset leave the rate at 0 and do not turn it into a
  // bonus.
  g().DBaseLevel = 500;
  EXPECT_EQ(globalRate(), 0);
  EXPECT_EQ(repulsion(g()).W_B, 40);
}

TEST_F(Penalties, TheChallengeAndTheTowerChangeTheEnvironmentByAtMostTwoHundredEach) {
  struct Case {
    int duels, challenge, card, environment;
  };
  for (const Case& example :
       {Case{0, 1, -1, 200}, Case{0, 1, 1, 50}, Case{20, 1, 0, 500}, Case{20, 0, 1, 150}, Case{26, 0, 1, 220}}) {
    g().VSNo = example.duels;
    g().Challenge[Trial::水土不服] = example.challenge;
    g().ArcanaLv[Card::塔] = example.card;
    EXPECT_EQ(repulsion(g()).W_X, example.environment);
  }
}

// The first case gives 3 * 5 = 15 for the round plus 70 cut to 50, so 65. The last gives 5 + 10 =
// 15, because 2^32 + 10 has 10 in its low 32 bits.
TEST_F(Penalties, PersuasionsOffsetFiveEachThisRoundAndAtMostFiftyOverAll) {
  struct Case {
    std::int64_t round, all;
    int offset;
  };
  g().state(Tech::谈判交涉) = 1;
  // The counts are read as their low 32 bits.
  for (const Case& example : {Case{3, 70, 65}, Case{0, 49, 49}, Case{1, (std::int64_t{1} << 32) + 10, 15}}) {
    g().VStruth = example.round;
    g().VStruthAll = example.all;
    EXPECT_EQ(repulsion(g()).W_A, example.offset) << example.all;
  }
}

TEST_F(Penalties, OverworkEndsInAStrikeThatWelfareCapsAndSlackingEnds) {
  constexpr int hour = 10'800;
  g().WorkOver = 30 * hour;
  EXPECT_EQ(repulsion(g()).Strike, 0);
  g().state(Tech::劳动保障法) = 1;
  EXPECT_EQ(repulsion(g()).W_Z, 50 + 10);

  // The labour law itself raises the house's voice to 120.
  g().WorkOver = 1'000 * hour;
  EXPECT_EQ(repulsion(g()).Strike, 36);
  // The same 1'000 hours gave 36 above, so the drop to 30 comes from the welfare bill alone.
  g().ParliamentLvLong[LongBill::员工福利] = 30;
  EXPECT_EQ(repulsion(g()).Strike, 30);
  g().ParliamentLvLong[LongBill::摸鱼许可] = 1;
  EXPECT_EQ(repulsion(g()).Strike, 0);
}

}  // namespace
}  // namespace kelvoran
