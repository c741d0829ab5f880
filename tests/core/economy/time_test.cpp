/*
 * Moves the clock and the frames of a game to check how many ticks the time is worth, both while
 * playing and after an absence. The realm makes one food a tick, so harvest(), which empties the
 * stock as it reads it, counts the ticks since it was last called.
 */
#include "core/main_controller.h"
#include "support/play.h"

namespace kelvoran {
namespace {

constexpr int hour = 3'600;

/// A realm that makes one food a tick, with room for days of it.
class Time : public Play {
 protected:
  Time() {
    g().perks[Perk::物资管理] = 100;
    // The wait comes before SlmLevel is set, so its tick makes no food for the first harvest to
    // count.
    player.wait(1.1);
    g().SlmLevel = 1;
  }

  int harvest() { return std::exchange(g().stock[food], 0); }
};

TEST_F(Time, TheBoostDoublesTheTicksAndOvertimeTriplesThemUntilItEnds) {
  player.wait(3);
  EXPECT_EQ(harvest(), 3);

  // Each tick spends one of the boost: three doubled seconds take 6 of the 15 and three tripled
  // ones the other 9. Running out also ends the overtime, whose 9 ticks are in WorkOver.
  g().CapitalismPower = 15;
  player.wait(3);
  EXPECT_EQ(harvest(), 6);

  player.press("ButtonWork996On");
  player.wait(3);
  EXPECT_EQ(harvest(), 9);
  EXPECT_EQ(g().WorkOver, 9);
  EXPECT_EQ(g().Work996, 0);
}

TEST_F(Time, ALongFrameIsStillOneTick) {
  player.game().frame(2.5F);
  // A frame of no length would bring out any tick still owed for the 2.5 seconds.
  player.game().frame(0);
  EXPECT_EQ(harvest(), 1);
}

TEST_F(Time, MidnightRenewsTheDailyAllowances) {
  g().ADDayTime = 3;
  g().doneToday(DailyTask::payBadges) = 1;
  player.away(11 * hour);
  player.wait(1.1);
  EXPECT_EQ(g().ADDayTime, 3);

  player.away(hour);
  player.wait(1.1);
  EXPECT_EQ(g().DateYMD, "2026/1/16");
  EXPECT_EQ(g().ADDayTime, 0);
  EXPECT_EQ(g().doneToday(DailyTask::payBadges), 0);
}

TEST_F(Time, AnAbsenceIsCreditedFromTenSecondsAndAnnouncedFromAMinute) {
  player.away(9);
  EXPECT_EQ(harvest(), 0);
  player.away(59);
  EXPECT_EQ(harvest(), 59);
  EXPECT_EQ(player.message(), "");
  player.away(60);
  EXPECT_EQ(harvest(), 60);
  EXPECT_EQ(player.message(), "您离开了60秒，获得了相当于60秒的生产\n\n离线收益最多8小时");
}

TEST_F(Time, TheCreditStopsAtTheChosenHoursHoweverLongTheAbsence) {
  g().Set12 = 2;
  g().chakraBuff3[Mastery::睡觉精通] = 3;
  // This is about 3.15 billion seconds, more than a 32-bit int holds, hence the floating-point
  // factor.
  player.away(100.0 * 365 * 24 * hour);
  EXPECT_EQ(harvest(), 16 * hour);
  EXPECT_EQ(g().stock[chakra], 3'000);
}

TEST_F(Time, ARecordThatHasNeverSeenTheClockEarnsNothing) {
  g().NowTime = 0;
  player.away(hour);
  EXPECT_EQ(harvest(), 0);
}

TEST_F(Time, TheBoostRunsOnWhileAway) {
  struct Case {
    int overtime, boost, away, credited, boostLeft, workOver;
  };
  // The replay takes one more tick of a lasting boost for each of its chunks, and books it like any other.
  for (const Case& example : {
           // At two a second, 1'000 of boost lasts 500 seconds and adds 500 ticks to the 2'000.
           // With overtime, 900 lasts 300 seconds at three a second and adds 600.
           Case{0, 1'000, 2'000, 2'500, 0, 50'000},
           Case{1, 900, 2'000, 2'600, 0, 50'900},
           Case{0, 100'000, 10'000, 20'000, 80'166 - 167, 10'000 - 167},
           Case{1, 100'000, 10'000, 30'000, 70'166 - 250, 80'000 + 250},
       }) {
    g().Work996 = example.overtime;
    g().CapitalismPower = example.boost;
    g().WorkOver = 50'000;
    player.away(example.away);
    EXPECT_EQ(harvest(), example.credited);
    EXPECT_EQ(g().CapitalismPower, example.boostLeft);
    EXPECT_EQ(g().WorkOver, example.workOver);
  }
}

TEST_F(Time, BuildingsLevelThemselvesWhileAwayButProduceAsTheyDidAtFirst) {
  g().stock[mana] = 100'000;
  g().AutoLvup[Building::史莱姆] = 1;
  player.away(5 * 120);
  EXPECT_EQ(g().SlmLevel, 5);
  EXPECT_EQ(harvest(), 5 * 120);
}

TEST_F(Time, AClockSetBackCostsChakraAndTheRepeatedTimeEarnsNothing) {
  g().state(Tech::精神之力) = 1;
  g().GameVer = 3.62F;
  g().stock[chakra] = 5'000;
  player.away(-hour);
  EXPECT_EQ(player.message(), "发现时间扭曲，时间倒退了-3600秒，失去了-3600秒的查克拉");
  EXPECT_EQ(g().stock[chakra], 1'400);
  EXPECT_EQ(g().timebug, 1);
  player.away(-hour);
  EXPECT_EQ(g().stock[chakra], 0);

  // The clock is now two hours behind the latest time it had reached. One hour forward leaves 60
  // minutes to repeat, and of the next absence only the 500 seconds beyond that point earn.
  player.away(hour);
  EXPECT_EQ(player.message(), "发现系统时间改动，直到60分钟后，无法获得离线收益");
  EXPECT_EQ(harvest(), 0);
  player.away(hour + 500);
  EXPECT_EQ(harvest(), 500);
}

TEST_F(Time, AGameRunAtTwiceTheClocksSpeedIsCaught) {
  g().state(Tech::精神之力) = 1;
  const auto play = [this](double clockSecondsPerSecond) {
    for (int second = 0; second < 240; ++second) {
      player.clock.advance(clockSecondsPerSecond);
      player.game().frame(1);
    }
  };
  // The 240 seconds of play take 132 seconds on the clock here, which passes, and 120 in the
  // second run, which does not.
  play(0.55);
  EXPECT_EQ(g().timebug, 0);
  play(0.5);
  EXPECT_EQ(g().timebug, 1);
}

TEST_F(Time, AHuntPaysEitherTheLateResourcesOrEpicProgress) {
  CatchUp& catchUp = player.links().useMain.catchUp;
  g().state(Tech::精神之力) = 1;
  g().chakraBuff3[Mastery::猎杀勇者精通] = 12;
  g().EpicAUseLv[EpicLine::以太币] = 2;
  g().Set3 = false;
  catchUp.计算猎杀勇者();
  EXPECT_EQ(g().stock[chakra], 720);

  g().Set3 = true;
  catchUp.计算猎杀勇者();
  EXPECT_EQ(g().stock[chakra], 720);
  EXPECT_EQ(g().EpicARate[EpicLine::以太币], 2 * 720);
  EXPECT_EQ(g().ADDayTime, 2);
  EXPECT_EQ(harvest(), 0);
}

}  // namespace
}  // namespace kelvoran
