/*
 * Plays the building screen through its buttons and checks levels, stocks, labels and row colours.
 * Tests either let time run with the player's wait, or set the game state by hand and call check()
 * to bring levels and rows up to date. The second way keeps storage caps and timers under the
 * test's control.
 */
#include "core/buildings/buildings.h"

#include "core/main_controller.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class BuildScreen : public Play {
 protected:
  /// Waits, gathering if need be, until a button shows that it can be paid for, and taps it.
  void buyWhenAffordable(std::string_view name) {
    // canTap comes first, so the colour is asked only of a button within reach. The bound of 600
    // rounds turns a price that is never met into a failure instead of an endless loop.
    for (int second = 0; !player.canTap(name) || player.scheme(name) != Scheme::white; ++second) {
      ASSERT_LT(second, 600) << name << " never became affordable";
      player.tap("积蓄力量");
      player.wait(1);
    }
    player.tap(name);
  }

  /// The check alone, so that the storage caps stay as the test has set them.
  void check() { player.links().useBuildings.BuildCheck(); }
  Main& main() { return player.links().useMain; }
};

TEST_F(BuildScreen, ANewPlayerReachesTheWitchHutAndTheResearchTab) {
  player.wait(1);
  EXPECT_FALSE(player.canTap("驯服史莱姆"));
  EXPECT_FALSE(player.sees("WhichMenu"));

  for (const char* step :
       {"驯服史莱姆", "饲养史莱姆", "饲养史莱姆", "驯服蝙蝠", "饲养蝙蝠", "驯服哥布林", "培养哥布林", "建设魔女小屋"}) {
    // A fatal failure in the helper returns only from the helper, so this wrapper is what ends the
    // test.
    ASSERT_NO_FATAL_FAILURE(buyWhenAffordable(step));
  }
  player.wait(1);
  EXPECT_EQ(player.text("bottonMajoMax"), "Lv1");
  EXPECT_FALSE(player.canTap("驯服哥布林"));
  EXPECT_TRUE(player.sees("woodGrid"));
  EXPECT_TRUE(player.canTap("ScienceSelect"));
}

TEST_F(BuildScreen, AShortageNamesTheResourcesAndTakesNothing) {
  g().stock[power] = 9;
  player.press("驯服史莱姆");
  EXPECT_EQ(player.message(), "战力不足");
  EXPECT_EQ(g().SlmLevel, -1);

  // The next level costs 300 mana and 300 wood. Wood is one short, yet the message names both
  // resources, and the mana must stay whole.
  g().SlmLevel = 10;
  g().state(Tech::史莱姆村庄) = 1;
  g().stock[mana] = 300;
  g().stock[wood] = 299;
  player.press("饲养史莱姆");
  EXPECT_EQ(player.message(), "魔力或木材不足");
  EXPECT_EQ(g().stock[mana], 300);
  EXPECT_EQ(g().SlmLevel, 10);
}

TEST_F(BuildScreen, ARowsColourFollowsItsTierItsPriceAndTheStorage) {
  const auto schemeAt = [&](int level, int stock) {
    g().SlmLevel = level;
    g().stock.fill(stock);
    check();
    return player.scheme("饲养史莱姆");
  };
  // Level 9 asks 200 mana: 199 is red and 200 white. Level 10 is green until 史莱姆村庄 opens the next
  // tier.
  EXPECT_EQ(schemeAt(9, 199), Scheme::red);
  EXPECT_EQ(schemeAt(9, 200), Scheme::white);
  EXPECT_EQ(schemeAt(10, 300), Scheme::green);

  g().state(Tech::史莱姆村庄) = 1;
  EXPECT_EQ(schemeAt(10, 300), Scheme::white);
  EXPECT_EQ(player.text("饲养史莱姆"), "史莱姆村庄");

  g().Extension[Building::史莱姆] = true;
  // Blue marks a price beyond the storage cap, even with the stock in hand. A cap of exactly
  // 200'000 is enough, and then only the stock decides between yellow and red.
  EXPECT_EQ(schemeAt(30, 200'000), Scheme::blue);
  main().economy.Limit.fill(200'000);
  EXPECT_EQ(schemeAt(30, 200'000), Scheme::yellow);
  EXPECT_EQ(schemeAt(30, 199'999), Scheme::red);
}

TEST_F(BuildScreen, TheHideSwitchHidesFullRowsThenThoseBeyondStorageThenNone) {
  g().state(Tech::魔王城夺还) = g().state(Tech::耕地) = 1;
  // At level 10 the slimes have no open tier and count as full, while the farm still has a price,
  // one beyond the storage. That is why ON hides only the first and ALL hides both.
  g().SlmLevel = g().FarmLevel = 10;
  check();
  const auto afterATap = [&] {
    player.tap("MaxHideOn");
    check();
    return std::tuple(player.text("MaxHideOnType"), player.sees("饲养史莱姆"), player.sees("建设农场"));
  };
  EXPECT_EQ(afterATap(), std::tuple("ON", false, true));
  EXPECT_EQ(afterATap(), std::tuple("ALL", false, false));
  EXPECT_EQ(afterATap(), std::tuple("OFF", true, true));
}

TEST_F(BuildScreen, AutomaticLevelUpsShareAScarceStockInTheOrderOfTheScreen) {
  g().state(Tech::渔场) = g().state(Tech::宗教) = 1;
  g().AutoLvup[Building::渔场] = g().AutoLvup[Building::魔教堂] = 1;
  g().stock.fill(10'000);
  // With LvUpTime at 5 the automatic level-up is due at the next check. The stock pays for one of
  // the two buildings, and the church comes first.
  main().LvUpTime = 5;
  main().Leave = true;
  check();
  EXPECT_EQ(g().ChurchLevel, 1);
  EXPECT_EQ(g().FishLevel, 0);
  EXPECT_FALSE(player.sees("建设魔教堂")) << "nothing is drawn while time away is replayed";
}

TEST_F(BuildScreen, TheAutoBuildDialogKeepsInStepWithARowThatLevelsItself) {
  g().SlmLevel = g().AutoLvup[Building::史莱姆] = 1;
  // 40 mana pays for one level, 20 times 2. The first check still shows Lv1 and the second Lv2, in
  // both places.
  g().stock[mana] = 40;
  main().LvUpTime = 5;
  for (const char* label : {"Lv1", "Lv2"}) {
    check();
    EXPECT_EQ(player.text("bottonSlmMax"), label);
    EXPECT_EQ(player.text("AutoBuildLvText[1]"), label);
  }
}

TEST_F(BuildScreen, UnderSlothOnlyAutomationBuildsAndARefusedTapDelaysIt) {
  g().Challenge[Trial::懒癌] = g().state(Tech::魔王城夺还) = g().AutoLvup[Building::史莱姆] = 1;
  g().SlmLevel = 0;
  g().stock[mana] = 20;
  main().LvUpTime = 5;
  player.press("饲养史莱姆");
  EXPECT_EQ(player.message(), "由于挑战组件.懒癌的效果，只能通过自主建设升级");
  // The level-up was already due, so the refused tap must have restarted the five seconds: nothing
  // after 4.5, a level after 5.7.
  player.wait(4.5);
  EXPECT_EQ(g().SlmLevel, 0);
  player.wait(1.2);
  EXPECT_EQ(g().SlmLevel, 1);
}

TEST_F(BuildScreen, ResearchRaisesThePortAtOnceAndTheDigSiteOnceItIsKnown) {
  g().state(Tech::集装箱码头) = g().state(Tech::科考站) = 1;
  check();
  EXPECT_EQ(g().PortLevel, 10);
  EXPECT_EQ(g().ArchaeologicalLevel, 0);
  g().state(Tech::考古站) = 1;
  check();
  EXPECT_EQ(player.text("buttonArchaeologicalMax"), "Lv10");
}

TEST_F(BuildScreen, TheThirtiethFarmEarnsItsAchievement) {
  // The first press reaches 29, which is not enough, and the second reaches 30.
  g().FarmLevel = 28;
  g().stock[food] = 1'000'000;
  player.press("建设农场");
  EXPECT_FALSE(g().achieved(Achievement::还是种田适合老子));
  player.press("建设农场");
  EXPECT_TRUE(g().achieved(Achievement::还是种田适合老子));
}

}  // namespace
}  // namespace kelvoran
