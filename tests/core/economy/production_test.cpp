/*
 * Sets up a realm by writing its fields directly, runs single ticks and checks the stocks,
 * progress counters and labels that come out. Ticks within a test build on one another, so a later
 * expectation often depends on what an earlier tick left behind.
 */
#include "support/play.h"

namespace kelvoran {
namespace {

using Tick = Play;

TEST_F(Tick, ALossIsShownAndWarnedOfUntilTheWarningIsSwitchedOff) {
  g().GoblinLevel = 5;
  g().stock[food] = 1'000;
  player.tick();
  EXPECT_EQ(player.text("foodNumPlus"), "+-5 /s");
  EXPECT_TRUE(player.sees("NegativeRemind"));

  player.press("Toggle13");
  EXPECT_FALSE(player.sees("NegativeRemind"));
  player.tick();
  EXPECT_FALSE(player.sees("NegativeRemind"));
}

TEST_F(Tick, TheLateResourcesWaitForChakra) {
  g().HospitalLevel = 4;
  player.tick();
  EXPECT_EQ(g().stock[honor], 0);

  g().state(Tech::精神之力) = 1;
  player.tick();
  EXPECT_EQ(g().stock[honor], 4);
  EXPECT_EQ(g().stock[chakra], 1);
}

TEST_F(Tick, LinesAndKingsAdvanceOnlyWhileTheIncomeCoversThem) {
  g().state(Tech::科技革命) = 1;
  g().SExpLv[Skill::四天王出阵] = 1;
  g().FourKingLevel = 5;
  g().EpicAUseLv[EpicLine::仙豆] = 2;
  g().SitennouSkill[KingSkill::魔力修炼] = 3;
  // Each level lies just beside what its consumer needs. With 600 and 299 the line gains 2 and the
  // king nothing; with 599 and 300 the line stays at 2 and the king gains 3.
  g().stock[food] = 1;
  g().FarmLevel = 600;
  g().EndymionLevel = 299;
  player.tick();
  EXPECT_EQ(g().EpicARate[EpicLine::仙豆], 2);
  EXPECT_EQ(g().SitennouExp[King::邪眼魔女], 0);

  g().FarmLevel = 599;
  g().EndymionLevel = 300;
  player.tick();
  EXPECT_EQ(g().EpicARate[EpicLine::仙豆], 2);
  EXPECT_EQ(g().SitennouExp[King::邪眼魔女], 3);
}

TEST_F(Tick, FailedSearchesAddUpToADragonBallButNeverAnEighth) {
  g().state(Tech::纳美克星宝物) = 1;
  g().Politics[Policy::寻找龙珠] = {1, 1};
  g().UseElectric[Consumer::雷达] = {12, 12};
  g().Calculate = 1;
  g().DragonBall = 6;
  player.tick();
  EXPECT_EQ(g().DragonBallGuarantee, 10) << "ten radars count, for the one ball missing";

  // The ten that a tick adds bring this to exactly 2'100'003, where the ball is granted and the
  // count starts again from zero.
  g().DragonBallGuarantee = 3 * 700'001 - 10;
  player.tick();
  EXPECT_EQ(player.text("DragonBallMSG"), "获得了一颗龙珠（7/7）\n可以在霸业选项卡召唤神龙");
  EXPECT_EQ(g().DragonBallGuarantee, 0);

  g().DragonBallGuarantee = 3 * 700'001;
  player.tick();
  player.refresh();
  EXPECT_EQ(g().DragonBall, 7);
  EXPECT_TRUE(player.find("DB7").visible());
}

}  // namespace
}  // namespace kelvoran
