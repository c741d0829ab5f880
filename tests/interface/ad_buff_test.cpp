/*
 * Plays the two advert offers, the boost and the hunt for the hero, through the player's own
 * controls and checks what the record gains. Both suites build on Play: g() is the record of the
 * running game, and player taps, waits and reads the screen. The offers share one panel and the
 * daily count ADDayTime, so an advert taken for one leaves fewer for the other. Timed checks stand
 * just before and just after a limit, so the order and the sum of the waits matter.
 */
#include "interface/ad_buff.h"

#include <gmock/gmock.h>

#include "interface/advert_rules.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Boost : public Play {
 protected:
  Boost() { g().ADAllow = true; }
  void askForBoost() { player.press("use资本主义之力"); }
};

TEST_F(Boost, AsksForConsentFirstAndForARestartAfterAReload) {
  g().ADAllow = false;
  askForBoost();
  EXPECT_FALSE(player.sees("ADpanel"));
  player.tap("ADUseAllow");
  askForBoost();
  EXPECT_TRUE(player.sees("ADpanel"));

  // Consent outlasts the reload, yet the panel stays shut: the press is answered by a message
  // telling the player to restart the game by hand.
  player.links().session.ReLoad();
  player.game().settle();
  askForBoost();
  EXPECT_FALSE(player.sees("ADpanel"));
  EXPECT_THAT(player.message(), HasSubstr("需要手动重启游戏"));
}

TEST_F(Boost, IsPaidOnceForACardWatchedToItsEnd) {
  askForBoost();
  EXPECT_FALSE(player.sees("ADOK"));
  player.wait(0.6);
  player.tap("ADOK");
  // The card has to run for five seconds: at 4.9 NOAD is still locked and nothing is paid, and 0.2
  // more takes it past the end.
  player.wait(4.9);
  EXPECT_FALSE(player.canTap("NOAD"));
  EXPECT_EQ(g().CapitalismTimes, 0);
  player.wait(0.2);
  EXPECT_NEAR(g().CapitalismPower, 14'400, 1);
  EXPECT_FALSE(player.sees("ADpanel"));
  player.wait(6);
  EXPECT_EQ(g().CapitalismTimes, 1);
}

TEST_F(Boost, IsNotPaidForACardClosedEarly) {
  askForBoost();
  player.wait(0.6);
  player.tap("ADOK");
  // Closed at 4.9 seconds, a moment before the card would have paid.
  player.wait(4.9);
  player.tap("AdvertClose");
  player.wait(1);
  EXPECT_EQ(player.text("ADpanel/MSG"), "广告关闭");
  EXPECT_FALSE(player.sees("ADOK"));
  // ADOK is out of sight by now, so press works it regardless; it must report failure and still
  // pay nothing.
  player.press("ADOK");
  EXPECT_EQ(player.text("ADpanel/MSG"), "播放失败");
  EXPECT_EQ(g().CapitalismTimes, 0);
}

TEST_F(Boost, StartsAfreshEachTimeAndEarnsOneSeatADay) {
  askForBoost();
  player.tap("NOAD");
  g().ParliamentLvLong[LongBill::重视用户反馈] = 1;
  askForBoost();
  player.tap("NOAD");
  // One watched card gives 14,400 above; 15,500 is far from double that, so the second boost
  // replaces the first and does not add to it.
  EXPECT_EQ(g().CapitalismPower, 15'500);
  EXPECT_EQ(g().ADDayTime, 2);
  EXPECT_EQ(g().RoundCapitalismTimes, 2);
  // Two adverts raise the day's and the round's counts to 2, but the daily task still gives one
  // seat.
  EXPECT_EQ(g().seatsEarned(DailyTask::watchAdvert), 1);
}

// With timebug 1 the allowance ends at 20, so 19 taken leaves 20 - 19 = 1. With timebug 0 it runs
// to 50, so 20 taken leaves 30 and 49 leaves 1. A count on the limit or past it reads as used up.
TEST_F(Boost, SharesTheDailyAllowanceWithTheHunt) {
  struct Case {
    int taken;
    int timebug;
    std::string_view boostText;
    std::string_view huntText;
    bool free;
    bool boost;
    bool extra;
  };
  g().Set4 = true;
  for (const Case& each : {
           Case{19, 1, "剩余可用广告次数：1", "剩余可用广告次数：1", false, true, true},
           Case{20, 0, "剩余可发动次数：30", "剩余发动次数：30", true, true, true},
           Case{25, 1, "已达到一天的使用上限", "已达到广告一天的使用上限", false, false, true},
           Case{49, 0, "剩余可发动次数：1", "剩余发动次数：1", true, true, true},
           Case{50, 0, "已达到一天的使用上限", "已达到广告一天的使用上限", false, false, false},
       }) {
    SCOPED_TRACE(each.taken);
    g().ADDayTime = each.taken;
    g().timebug = each.timebug;
    askForBoost();
    EXPECT_EQ(player.text("ADCDTxt"), each.boostText);
    EXPECT_EQ(player.canTap("ADOK_Over30"), each.free);
    EXPECT_EQ(player.canTap("NOAD"), each.boost);
    // The hunt reuses the panel, so the same control names now carry its wording and its locks.
    player.press("HeroIcon");
    EXPECT_EQ(player.text("ADCDTxt"), each.huntText);
    EXPECT_EQ(player.canTap("ADOK_Over30"), each.free);
    EXPECT_EQ(player.canTap("NOAD"), each.extra);
  }
}

class Hunt : public Play {
 protected:
  Hunt() { g().state(Tech::魔王城夺还) = 1; }

  /// In long frames, since nothing here needs short ones.
  bool heroAfter(int seconds) {
    // Time adds up over calls within a test: heroAfter(19) followed by heroAfter(2) looks at
    // second 21.
    for (int i = 0; i < seconds; ++i) player.game().frame(1);
    return player.sees("HeroIcon");
  }
};

TEST_F(Hunt, TheHeroComesAfterTwentySecondsAndThenStaysAwayForTenMinutes) {
  EXPECT_FALSE(heroAfter(19));
  ASSERT_TRUE(heroAfter(2));
  // One short of a hundred, so the tap makes the hundredth kill, which brings 100 souls and the
  // achievement.
  g().KillHero = 99;
  player.tap("HeroIcon");
  EXPECT_EQ(g().stock[soul], 100);
  EXPECT_TRUE(g().achieved(Achievement::怪物虐人));
  player.tap("NOAD");
  EXPECT_EQ(g().ADDayTime, 1);
  // The hunt uses up the daily allowance but does not count as a boost.
  EXPECT_EQ(g().CapitalismTimes, 0);

  // The ten minutes away are followed by the usual twenty seconds, 620 in all: he is missing at
  // 615 and there at 625.
  EXPECT_FALSE(heroAfter(615));
  EXPECT_TRUE(heroAfter(10));
}

TEST_F(Hunt, TheHeroWaitsForAnAdvertWhileTheyAreSwitchedOn) {
  g().state(Tech::精神之力) = 1;
  g().Set4 = g().ADAllow = true;
  EXPECT_FALSE(heroAfter(30));
  EXPECT_TRUE(heroAfter(15));

  // He waits for an advert below 10 taken and again from 30 on; from 10 to 29 he comes without
  // one.
  for (const auto& [taken, waits] : {std::pair{9, true}, {10, false}, {29, false}, {30, true}}) {
    g().ADDayTime = taken;
    EXPECT_EQ(heroNeedsAdvert(g()), waits) << taken;
  }
}

TEST_F(Hunt, WithoutConsentTheHeroComesButNothingIsLoaded) {
  g().state(Tech::精神之力) = 1;
  player.links().useADbuff.ADSet();
  ASSERT_TRUE(heroAfter(22));
  player.tap("HeroIcon");
  EXPECT_TRUE(player.sees("ADAllowMenu"));
  // The tap leads to the question of consent instead of a kill, and the empty panel text shows
  // that no advert began to load.
  EXPECT_EQ(g().KillHero, 0);
  EXPECT_EQ(player.text("ADpanel/MSG"), "");
}

TEST_F(Hunt, DescribesTheCappedSoulsAndTheChosenExtra) {
  g().state(Tech::精神之力) = g().state(Tech::波粒二象性) = 1;
  g().ParliamentLvLong[LongBill::人类苦力法] = 1;
  g().chakraBuff3[Mastery::猎杀勇者精通] = 100;
  g().KillHero = 1'999;
  g().Set4 = g().ADAllow = true;
  player.press("HeroIcon");
  EXPECT_THAT(player.text("MSGKill"),
              StartsWith("打倒了一名勇者，获得100000灵魂\n可以观看广告，额外获得相当于30分钟的史诗"));
  // The toggle clears Set3 and the text follows at once, its extra changing from epics to chakra
  // and photons.
  player.tap("Toggle3");
  EXPECT_FALSE(g().Set3);
  EXPECT_THAT(player.text("MSGKill"), HasSubstr("额外吸取相当于30分钟生产的查克拉、光子，与"));
}

}  // namespace
}  // namespace kelvoran
