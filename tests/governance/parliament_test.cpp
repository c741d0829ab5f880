/*
 * Plays through the parliament menu: the budget, passing bills, repealing them by election and
 * earning seats by daily tasks. Tests write the record first and open the menu afterwards, then
 * read the points left over from its message. Bills are only a choice until confirmed, so the
 * checks look at both the displayed points and the levels in the record. Most figures here are a
 * budget minus the prices of the levels chosen.
 */
#include "governance/parliament_rules.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class InParliament : public Play {
 protected:
  /// With ten points, and a hundred more for each level of the perk.
  void sit(int perkLevel) {
    g().state(Tech::议会) = 1;
    g().perks[Perk::善用魔才] = perkLevel;
    openTab("PoliticsSelect");
    player.tap("buttonParliament");
  }

  bool reads(std::string_view line) { return player.text("ParliamentMenu/MSG").find(line) != std::string::npos; }
};

TEST_F(InParliament, TheBudgetComesFromTheSenateAndTheSeats) {
  g().seatsEarned(DailyTask::watchAdvert) = 20;
  // The first mastery raises the weight of a seat to 1.05 and the second adds the three extra
  // seats.
  g().chakraBuff3[Mastery::开会精通] = 5;
  g().chakraBuff3[Mastery::橡皮图章精通] = 3;
  g().Challenge[Trial::党争] = 1;
  sit(0);
  // 1,689 days have run on 15 January 2026. (60 + 23 × 1.05) / 2 = 42.
  EXPECT_EQ(player.text("ParliamentMenu/MSG"),
            "参议院点数：60\n众议院席位：20/3378   发言权：1.05\n众议院额外席位：3\n剩余点数/合计点数：42/42"
            "\n由于挑战组件.党争的效果，点数减半");
}

TEST_F(InParliament, BillsPassOnlyOnceConfirmedAndSurviveARelaunch) {
  g().BatLevel = 0;
  sit(0);
  // This choice is dropped by closing the menu without confirming, so its points are free again
  // when the menu reopens.
  player.tap("重视科研");
  player.tap("ParliamentMenu/Close");
  player.tap("buttonParliament");
  // Two levels cost nine of the ten points. The third tap finds only one point left and changes
  // nothing.
  for (int taps = 0; taps < 3; ++taps) player.tap("重视储备");
  EXPECT_TRUE(reads("1/10"));
  player.tap("LvUpOk");
  player.wait(6);

  player.relaunch(1);
  player.tap("buttonContinue");
  // Confirmed without opening the menu after the relaunch. The levels from the save must stay and
  // not be replaced by an empty choice.
  player.press("LvUpOk");
  EXPECT_EQ(g().ParliamentLvLong[LongBill::重视储备], 2);
  EXPECT_EQ(g().ParliamentLvLong[LongBill::重视科研], 0);
}

TEST_F(InParliament, TheIrregularBillsHaveTheirOwnPricesAndLimits) {
  g().state(Tech::侦查敌情) = g().state(Tech::电子药物) = 1;
  g().VS17 = 1;
  sit(20);
  for (int taps = 0; taps < 4; ++taps) {
    for (const char* bill : {"长远规划", "重视修养", "NoGameNoLife", "未成年魔保护法"}) player.tap(bill);
  }
  // The three amounts are 350, 800 and 1, which leaves 859 of 2,010. Taps beyond a bill's limit
  // cost nothing.
  EXPECT_TRUE(reads(cat(2'010 - (50 + 100 + 200) - (200 + 600) - 1, "/2010")));
  EXPECT_EQ(player.scheme("NoGameNoLife"), Scheme::green);
  EXPECT_EQ(player.scheme("未成年魔保护法"), Scheme::grey);
  EXPECT_EQ(player.text("ButtonShortCost[9]"), "已满级");
}

TEST_F(InParliament, TheLongTermPlanClosesWithTheWorldWarAndDoctrineOpensWithReligion) {
  g().state(Tech::世界大战) = 1;
  g().ReligionLevel = 2;
  sit(1);
  player.tap("长远规划");
  player.tap("重视教义");
  // Only 重视教义 is paid, with 2 of the 110 points, since the plan is closed by now.
  EXPECT_TRUE(reads("108/110"));
}

TEST_F(InParliament, AnElectionRepealsTheShortTermBillsAtARisingPrice) {
  g().ParliamentLvShort[ShortBill::重视调查] = g().ParliamentLvLong[LongBill::重视魔法] = 2;
  g().ElectionTimes = 2;
  sit(0);
  // The long-term bill costs 3 and the short-term one 15, so 10 - 18 = -8. Once the election
  // clears the short-term bill, 7 remain.
  EXPECT_TRUE(reads("-8/10"));
  // One gold short comes first, because it must leave the bills and the price as they were for the
  // second try.
  for (const int stock : {299'999, 300'000}) {
    g().stock[gold] = stock;
    player.tap("召开选举(1)");
    EXPECT_TRUE(player.text("ElectionTxt").starts_with("花费300000黄金"));
    player.tap("召开选举(2)");
    EXPECT_FALSE(player.sees("Election"));
    EXPECT_EQ(player.message(), stock < 300'000 ? "黄金不足" : "短期议案已重置");
  }
  EXPECT_EQ(g().stock[gold], 0);
  EXPECT_TRUE(reads("7/10"));
}

TEST_F(InParliament, ASeatIsSoldOnceADayWhileTheHouseHasRoomAndTheClockIsHonest) {
  g().seatsEarned(DailyTask::payBadges) = 95;
  sit(0);
  g().MiracleA[Material::小徽章] = 250;
  player.tap("ChangeQ4");
  EXPECT_EQ(player.text("MSGQ"), "完成 1 / 4");
  // The 150 badges left would pay for another seat, so it is the daily limit that refuses.
  player.tap("ChangeQ4");
  EXPECT_EQ(player.message(), "小徽章不足或已达到上限");
  EXPECT_EQ(g().MiracleA[Material::小徽章], 150);
  EXPECT_EQ(g().houseSeats(), 96);

  g().seatsEarned(DailyTask::watchAdvert) = 5'000;
  // The menu is opened again so that it works with the new number of seats, which is far above
  // what the house holds.
  player.tap("ParliamentMenu/Close");
  player.tap("buttonParliament");
  g().stock[chakra] = 100'000;
  player.tap("ChangeQ3");
  EXPECT_EQ(player.text("MSGQ"), "众议院席位已上限");
  EXPECT_EQ(g().stock[chakra], 100'000);

  g().timebug = 1;
  player.tap("ChangeQ3");
  EXPECT_EQ(player.message(), "发生过时间扭曲的周目无法完成日常任务");
  // Called directly, past the button, to show that the task itself refuses to grant a seat.
  completeDailyTask(g(), DailyTask::exportSave);
  EXPECT_EQ(g().seatsEarned(DailyTask::exportSave), 0);
}

}  // namespace
}  // namespace kelvoran
