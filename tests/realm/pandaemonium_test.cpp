/*
 * Covers raising, lowering and capping temples, by hand and automatically. Levels live in
 * MaTempleLv under two limits, PandaemoniumMaxLv for a single temple and templeTotalCap for all of
 * them together. The fixture sets the research 神明崇拜 before any test body runs, and the last test
 * compares each topic with the payment actually made.
 */
#include "realm/pandaemonium.h"

#include "core/main_controller.h"
#include "help/help.h"
#include "realm/temples.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using enum Temple;

class Temples : public Play {
 protected:
  Temples() { g().state(Tech::神明崇拜) = 1; }
};

TEST_F(Temples, LoweringRefundsNothingButRebuildingCostsHalf) {
  g().stock[stone] = 2'000'000;
  player.press("PandaemoniumSelect");
  EXPECT_FALSE(player.sees("阿库娅神殿"));
  player.tap("美杜莎神殿");
  EXPECT_EQ(player.text("PandaemoniumLv[0]"), "1/20");
  EXPECT_FALSE(player.canTap("LvDownButton[3]"));

  // The button [3] cannot be tapped until [0] has been, and its second tap finds level 0 and must
  // not go below it. The first build cost 1,000,000 and the rebuild costs 500,000, which leaves
  // 500,000 of the 2,000,000.
  for (const char* name : {"LvDownButton[0]", "LvDownButton[3]", "LvDownButton[3]"}) player.tap(name);
  EXPECT_EQ(g().MaTempleLv[美杜莎神殿], 0);
  player.tap("美杜莎神殿");
  EXPECT_EQ(g().stock[stone], 500'000);
}

TEST_F(Temples, OnlyTheOlderOnesComplainAtACap) {
  g().state(Tech::女王崇拜) = 1;
  g().MaTempleLv[美杜莎神殿] = 20;
  g().stock[stone] = g().stock[masi] = 9'000'000;
  player.press("PandaemoniumSelect");
  EXPECT_EQ(player.scheme("美杜莎神殿"), Scheme::green);
  EXPECT_EQ(player.scheme("迦希神殿"), Scheme::blue);
  player.tap("迦希神殿");
  // Nine million of each stock rules out a shortage, so a cap causes both refusals. The silence
  // has to be checked before the next tap sets a message.
  EXPECT_EQ(player.message(), "");
  player.tap("美杜莎神殿");
  EXPECT_EQ(player.message(), "石材不足或已达到上限");
  EXPECT_EQ(templeLevels(g()), 20);
}

TEST_F(Temples, AutomaticLevellingFillsTheFirstBeforeTheNextWithTheTabClosed) {
  g().ReligionLevel = 9;
  g().AutoLvupT[巴哈姆特神殿] = g().AutoLvupT[美杜莎神殿] = g().AutoLvupT[阿库娅神殿] = 1;
  g().stock.fill(1'000'000'000);
  player.links().useMain.LvUpTime = 5;
  for (int frame = 0; frame < 2; ++frame) player.links().usePandaemonium.update(0.5F);
  EXPECT_EQ(g().MaTempleLv[巴哈姆特神殿], 20);
  EXPECT_EQ(g().MaTempleLv[美杜莎神殿], 5);
  // 20 + 5 makes up the whole total, so the third temple switched on, 阿库娅神殿, has received nothing.
  EXPECT_EQ(g().templeTotal(), 25);
  EXPECT_EQ(g().stock[stone], 1'000'000'000 - 6'000'000);
}

TEST(TempleLimits, GatherTheirSources) {
  GameDate g;
  g.ReligionLevel = 12;
  g.chakraBuff3[Mastery::神话精通] = 2;
  EXPECT_EQ(templeTotalCap(g), 20 + 7 * 4);

  g.perks[Perk::神学理论] = 10;
  g.Solomon72Level = 48;
  g.ParliamentLvLong[LongBill::地狱门契约] = 1;
  g.EpicBLv[EpicStructure::猩红祭坛] = 5;
  g.ArcanaLv[Card::女祭司] = -1;
  // The sum is 44, below the earlier 48 in spite of the bonuses, because the card at -1 takes 200
  // away.
  EXPECT_EQ(templeTotalCap(g), 48 + 50 + 96 + 50 - 200);
  EXPECT_EQ(PandaemoniumMaxLv(g), 20 + 10 + 2 + 1);

  g.Challenge[Trial::无魔神论] = 1;
  EXPECT_EQ(PandaemoniumMaxLv(g), 0);
}

TEST_F(Temples, EachChargesWhatItsHelpSays) {
  constexpr int plenty = 9'000'000;
  g().templeLand() = 10;
  g().MaTempleLv.fill(3);
  g().MaTempleHighLv.fill(5);
  for (const Temple temple : all<Temple>()) {
    g().stock.fill(plenty);
    player.links().useHelp.SwitchHelp(cat(nameOf(temple), "help"));
    std::string told = player.message();
    // The topic groups its digits with commas while paid is inserted as a bare number, so the
    // commas must go before the two are compared.
    std::erase(told, ',');
    const Currency currency = templeCost(g(), temple).currency;
    player.links().usePandaemonium.levelUp(temple);
    const int paid = plenty - held(g(), currency);
    EXPECT_TRUE(told.starts_with(cat("花费", paid, nameOf(currency), "升级"))) << told;
    // Works in both directions: a temple that charges 2,300,000 must carry this word, and one that
    // charges anything else must not.
    EXPECT_EQ(paid == 2'300'000, told.find("不会") != std::string::npos) << told;
  }
}

}  // namespace
}  // namespace kelvoran
