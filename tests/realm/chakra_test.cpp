/*
 * Checks what chakra training costs and when it is refused. Most tests write levels into the
 * record, tap a training and measure the drop in stock; the last one asks nextPrice about a bare
 * record with no screen involved. After a change to what is unlocked, redrawAndRefill has to run
 * before the buttons are read.
 */
#include "core/state/numbers.h"
#include "realm/chakra_trainings.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using enum Mastery;

class ChakraTraining : public Play {
 protected:
  ChakraTraining() {
    g().state(Tech::精神之力) = 1;
    openTab("ScienceSelect");
    player.tap("ChakraButton");
    redrawAndRefill();
  }

  /// A frame may cut the stock back to its cap.
  void redrawAndRefill() {
    // The frame has to come first: it brings the buttons up to date, and the refill then undoes
    // any cut to the stock.
    player.wait(0.02);
    g().stock[chakra] = 1'000'000'000;
  }

  // Gives 0 for a refusal and for a full training alike, so the tests read the message or label to
  // tell them apart.
  int chargedFor(std::string_view name) {
    const int before = g().stock[chakra];
    player.tap(name);
    return before - g().stock[chakra];
  }
};

TEST_F(ChakraTraining, EveryMasteryChargesWhatItsButtonShowed) {
  g().ExpDB.fill(9);
  g().SExpLv.fill(1);
  g().perks[Perk::谋略] = g().EngineerEX2.level = 10;
  g().state(Tech::地区政府) = 1;
  redrawAndRefill();
  for (const Mastery mastery : all<Mastery>()) {
    // Read before the tap, because buying a level moves the button on to the next price.
    const std::string shown = player.text(cat("ChakraButtonCost3[", number(mastery), "]"));
    EXPECT_EQ(shown, "花费" + ShowNum(chargedFor(nameOf(mastery))));
    EXPECT_EQ(g().chakraBuff3[mastery], 1) << nameOf(mastery);
  }
}

TEST_F(ChakraTraining, TheCapGetsCheaperAtLevelTenAndAWishOpensASecondHundred) {
  // From level 10 the price is 5,000 for each level above 9: 5,000 at 10 and 90 times 5,000, or
  // 450,000, at 99. At 100 nothing is charged until the wish below opens more levels.
  for (const auto& [level, price] : {std::pair{9, 10'000}, {10, 5'000}, {99, 450'000}, {100, 0}}) {
    g().chakraCapLevel() = level;
    EXPECT_EQ(chargedFor("查克拉上限"), price) << level;
  }
  EXPECT_EQ(player.text("ChakraButtonCost2[0]"), "已满级");
  EXPECT_EQ(player.message(), "");

  g().ExpDB[WishCounter::纳美克愿望链二] = 7;
  EXPECT_EQ(chargedFor("查克拉上限"), 500'000);
  player.tap("查克拉上限help");
  EXPECT_EQ(player.message(), "查克拉上限上升10000，上限200级，10级以后消耗每级变为提升5000，100级以后消耗固定为50万");
}

TEST_F(ChakraTraining, AShortStockBuysNothing) {
  // Too little for the first training, yet enough for the 1,000 of the second, so one refusal must
  // not block a cheaper purchase.
  g().stock[chakra] = 4'999;
  EXPECT_EQ(chargedFor("哲学上限"), 0);
  EXPECT_EQ(player.message(), "查克拉不足");
  EXPECT_EQ(chargedFor("哲学全局"), 1'000);
  EXPECT_EQ(g().chakraBuff1[philosophy], 1);
}

TEST_F(ChakraTraining, TheLimitMasteriesShareTheTimeChambersLevels) {
  EXPECT_FALSE(player.sees("偷懒的极限"));
  g().ExpDB[WishCounter::地球愿望链] = 4;
  g().SExpLv[Skill::超越极限] = 1;
  // The limit masteries set below hold 2 + 1 levels and so use up all 3. The stock is ample, which
  // leaves the joint cap as the reason for the refusal.
  g().EngineerEX2.level = 3;
  g().chakraBuff3[宝具操作极限] = 2;
  g().chakraBuff3[吟诗的极限] = 1;
  redrawAndRefill();
  EXPECT_EQ(player.scheme("偷懒的极限"), Scheme::blue);
  EXPECT_EQ(chargedFor("偷懒的极限"), 0);
  EXPECT_EQ(player.message(), "查克拉不足或超过合计上限");

  // One more level here makes room under the joint cap, and the same tap that cost nothing before
  // now goes through.
  player.tap("危险修炼精通");
  EXPECT_EQ(chargedFor("偷懒的极限"), 1'000'000);
}

TEST(MasteryPrices, SomeSteepenAndSomeLevelOff) {
  GameDate g;
  g.ExpDB[WishCounter::地球愿望链] = 3;
  g.SExpLv[Skill::适应性] = 2;
  // Each case gives the level already held and the price of the next, with 0 for a full mastery.
  // The first two straddle a change of rate: 750,000 is 15 times 50,000, while 1,600,000 is 16
  // times 100,000.
  const std::tuple<Mastery, int, int> cases[] = {
      {寻找龙珠精通, 14, 750'000}, {寻找龙珠精通, 15, 1'600'000}, {寻找龙珠精通, 30, 0}, {房地产精通, 5, 1'800'000},
      {程序员精通, 19, 2'500'000}, {适应性精通, 99, 1'000'000},   {适应性精通, 100, 0},
  };
  for (const auto& [mastery, level, price] : cases) {
    g.chakraBuff3[mastery] = level;
    EXPECT_EQ(nextPrice(g, mastery), price) << nameOf(mastery) << level;
  }
}

}  // namespace
}  // namespace kelvoran
