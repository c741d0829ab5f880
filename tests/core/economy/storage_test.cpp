/*
 * Checks what makes up the cap of a stock, and how a frame then cuts, shows or spends the stock
 * against it. cap() refreshes before it reads the limit, so calling it also brings the caps up to
 * date for the next frame().
 */
#include "core/main_controller.h"
#include "core/state/numbers.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class Stocks : public Play {
 protected:
  int cap(Resource resource) {
    player.refresh();
    return player.links().useMain.economy.Limit[resource];
  }

  void frame() { player.wait(1.0 / 60); }
};

TEST_F(Stocks, ThePerkReplacesTheBaseCap) {
  g().perks[Perk::谋略] = 2;
  EXPECT_EQ(cap(mana), 2'000);
  EXPECT_EQ(cap(chakra), 2'000);

  g().perks[Perk::物资管理] = 1;
  g().chakraBuff3[Mastery::谋划精通] = 3;
  EXPECT_EQ(cap(mana), 13'000);
  EXPECT_EQ(cap(chakra), 13'000 + 2 * 13'000);
}

TEST_F(Stocks, AProjectStillLiftsBuildingsUnderTheChallengeThatTakesItsOwnStorage) {
  g().Engineer[Project::农科院].level = 2;
  g().FarmLevel = 3;
  // The project at level 2 counts as two more farms, so 3 + 2 = 5 of them hold 1'000 each, and its
  // own storage adds 20'000, for 27'000 in all. The challenge removes only that last part and
  // leaves 7'000.
  EXPECT_EQ(cap(food), 2'000 + 5 * 1'000 + 2 * 10'000);
  g().Challenge[Trial::库存紧张] = 1;
  EXPECT_EQ(cap(food), 2'000 + 5 * 1'000);
}

TEST_F(Stocks, AreCutToTheirCapsAndOnlySomeMayBeOwed) {
  g().stock[mana] = 5'000;
  g().stock[food] = -7;
  g().stock[science] = -7;
  frame();
  EXPECT_EQ(g().stock[mana], 5'000) << "nothing is cut before the caps are known";

  player.refresh();
  frame();
  EXPECT_EQ(g().stock[mana], 2'000);
  EXPECT_EQ(g().stock[food], 0);
  EXPECT_EQ(g().stock[science], -7);
  EXPECT_EQ(player.text("manaNum"), "2000 / 2000");
}

TEST_F(Stocks, LargeOnesAreShownInTensOfThousands) {
  g().perks[Perk::物资管理] = 20;
  g().stock[mana] = 100'599;
  g().stock[food] = 100'000;
  player.refresh();
  frame();
  // The short form is cut, not rounded: 100'599 is 10.0599 and shows as 10.05. Exactly 100'000 is
  // still written out in full.
  EXPECT_EQ(player.text("manaNum"), "10.05万 / 20.00万");
  EXPECT_EQ(player.text("foodNum"), "100000 / 20.00万");
}

TEST_F(Stocks, TheirLabelsAlternateWithIconsAtEachSaveUnlessThePlayerChooses) {
  g().BatLevel = 0;
  player.wait(5.5);
  EXPECT_TRUE(player.sees("manaIcon"));
  player.wait(5);
  EXPECT_FALSE(player.sees("manaIcon"));

  g().Set10 = 1;
  player.wait(5);
  EXPECT_EQ(player.text("manaGrid"), "魔力");
}

TEST_F(Stocks, NeitherCapsNorStocksWrap) {
  g().FarmLevel = maxInt;
  g().chakraBuff3[Mastery::仓管技术精通] = maxInt;
  g().stock[food] = maxInt - 1;
  player.tick();
  EXPECT_EQ(cap(food), maxInt);
  EXPECT_EQ(g().stock[food], maxInt);
}

TEST_F(Stocks, AFullOneGoesToTheFirstOutletThatIsOnAndNoFurther) {
  g().perks[Perk::物资管理] = 10;
  g().Engineer[Project::脚手架].level = 10;
  g().EngineerAuto[Project::脚手架] = true;
  // One below the cap is not full, so the project gets nothing yet.
  g().stock[wood] = cap(wood) - 1;
  frame();
  EXPECT_EQ(g().Engineer[Project::脚手架].invested, 0);

  g().stock[wood] = 100'000;
  frame();
  EXPECT_EQ(g().Engineer[Project::脚手架].invested, 20'000);

  // Crafting comes before the project. It takes the wood for one item, and the 20'000 invested is
  // still that of the frame before.
  g().autoCraft(Material::千年古木) = true;
  g().stock[wood] = 100'000;
  frame();
  EXPECT_EQ(g().MiracleA[Material::千年古木], 1);
  EXPECT_EQ(g().Engineer[Project::脚手架].invested, 20'000);
}

}  // namespace
}  // namespace kelvoran
