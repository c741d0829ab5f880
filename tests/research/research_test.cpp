/*
 * Drives research through the screens' own controls and checks the game record behind them. The
 * single tests put one item on offer with its price in stock, press its button and look at what
 * was paid, opened or refused. The walks at the end instead take everything that the screens show,
 * pass after pass, until nothing moves any more, and then count the finished rows. Those counts
 * depend on the whole research table, so a changed price, gate or follower can shift them.
 */
#include <algorithm>

#include "core/buildings/catalogue.h"
#include "core/main_controller.h"
#include "realm/epic_lines.h"
#include "realm/epic_structures.h"
#include "realm/facilities.h"
#include "research/campaign.h"
#include "research/science.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class Researching : public Play {
 protected:
  /// Puts the item on offer with exactly its price in stock.
  void offer(Tech tech) {
    // State 0 is on offer and 1 is done. Setting it here spares a test the items that would
    // normally lead to this one.
    g().state(tech) = 0;
    for (const Cost& cost : rowOf(tech).price) held(g(), cost.currency) = cost.amount;
  }

  // No tab is opened first, so the button is pressed whether or not its screen shows. A failed
  // ASSERT leaves only this helper, and the calling test goes on with its next line.
  void buy(Tech tech) {
    offer(tech);
    player.press(buttonNameOf(tech));
    ASSERT_TRUE(g().done(tech)) << nameOf(tech);
  }
};

TEST_F(Researching, AnItemTurnsWhiteAtItsPriceAndMakesWayForItsFollowers) {
  g().stock[power] = 999;
  openTab("ScienceSelect");
  EXPECT_EQ(player.scheme("学习"), Scheme::red);
  EXPECT_FALSE(player.sees("战略"));
  player.tap("学习");
  EXPECT_EQ(player.message(), "战力不足");
  EXPECT_EQ(player.links().useMain.LvUpTime, 0);

  g().stock[power] = 1'000;
  player.wait(0.6);
  EXPECT_EQ(player.scheme("学习"), Scheme::white);
  // Game time ran during the wait, so the stock is set to the exact price again; only then must
  // the purchase leave 0.
  g().stock[power] = 1'000;
  player.tap("学习");
  EXPECT_EQ(g().stock[power], 0);
  EXPECT_FALSE(player.sees("学习"));
  player.wait(0.6);
  EXPECT_TRUE(player.canTap("战略"));
}

TEST_F(Researching, ARefusalChangesNothing) {
  g().stock.fill(5'000'000);
  // This one is already done, so its refusal below also shows that a second press takes no second
  // payment.
  g().state(Tech::食物采集) = 1;
  for (const Tech tech : {Tech::广播塔, Tech::火神崇拜, Tech::陆行鸟赛跑, Tech::太阳帆, Tech::喜加一})
    g().state(tech) = 0;
  // One above the 60 that `provideFor` sets when the walk buys 喜加一.
  g().level(Facility::游戏主机) = 61;
  player.refresh();
  // Copied after the refresh, so that nothing the refresh itself settles is taken for the effect
  // of a refusal.
  const GameDate before = g();
  const std::pair<const char*, const char*> refusals[] = {
      {"食物采集", "科学不足"},
      {"军队", "食物不足"},
      {"广播塔", "科学不足"},
      {"火神崇拜", "信仰不足"},
      {"陆行鸟赛跑", "黄金不足"},
      {"太阳帆", "石墨烯不足"},
      {"喜加一", "黄金或游戏主机等级不足"},
      {"世界大战", "前置侵攻未达成或时之沙未制作"},
  };
  for (const auto& [item, answer] : refusals) {
    player.press(item);
    EXPECT_EQ(player.message(), answer) << item;
    EXPECT_TRUE(g().techs == before.techs && g().stock == before.stock) << item;
  }
}

// Buying 电力 puts 电鼠 on offer at 0, but it must not set 水车 back from 1 to 0, nor clear the three
// plants already owned.
TEST_F(Researching, AFinishedFollowerNeverReopens) {
  g().state(Tech::水车) = 1;
  g().GetElectric[Plant::人力发电].owned = 3;
  buy(Tech::电力);
  EXPECT_TRUE(g().done(Tech::水车));
  EXPECT_EQ(g().state(Tech::电鼠), 0);
  EXPECT_EQ(g().GetElectric[Plant::人力发电].owned, 3);
  EXPECT_EQ(g().GetElectric[Plant::魔石发电].owned, 0);
}

TEST_F(Researching, TheButtonNamedApartFromItsItemIsNotedInTheDeveloperLog) {
  buy(Tech::IField);
  player.press("I-Field");
  EXPECT_EQ(player.message(), "科学不足");
  // One line comes from the press inside `buy` and one from the refused press, so the note does
  // not depend on the purchase succeeding.
  EXPECT_EQ(std::ranges::count(player.device.logLines, "I-Field"), 2);
}

TEST_F(Researching, ProjectsStartAtTheLevelThatThePerkGives) {
  g().perks[Perk::工程策划] = 7;
  buy(Tech::演习);
  // Switched on between the purchases: the project opened before it stays manual, and the two
  // opened after it start automatic. 市政厅 starts at 2 although the perk stands at 7.
  g().Set5 = true;
  buy(Tech::市政规划);
  buy(Tech::形式主义);
  EXPECT_EQ(g().Engineer[Project::军事演习].level, 7);
  EXPECT_FALSE(g().EngineerAuto[Project::军事演习]);
  EXPECT_EQ(g().Engineer[Project::市政厅].level, 2);
  EXPECT_TRUE(g().EngineerAuto[Project::市政厅]);
  EXPECT_EQ(g().EngineerEX3.level, 7);
  EXPECT_TRUE(g().EngineerEx3Auto);
}

TEST_F(Researching, EarlyLessonsAreTaughtInTheFirstRoundOnly) {
  g().PlayRound = 2;
  buy(Tech::魔王城夺还);
  EXPECT_FALSE(player.sees("TeachMenu"));
  // Leaving out the lesson must not leave out the rest: the follower still opens and the
  // achievement is still given.
  EXPECT_EQ(g().state(Tech::议会), 0);
  EXPECT_TRUE(g().achieved(Achievement::魔王城));
  buy(Tech::科技革命);
  EXPECT_TRUE(player.sees("TeachMenu"));
}

TEST_F(Researching, TheDimensionIsPaidForOnlyAfterTheWarning) {
  offer(Tech::探索次元);
  g().state(Tech::无害化计划) = 1;
  g().Calculate = 500;
  player.press("TacticsSelect");
  player.tap("次元超越");
  EXPECT_EQ(g().stock[crystal], 900'000);

  // Lowered while the warning is already open, which shows that the confirming button checks the
  // conditions again and does not rely on the first tap.
  g().Calculate = 499;
  player.tap("探索次元");
  EXPECT_EQ(player.message(), "魔水晶或演算力不足");
  g().Calculate = 500;
  player.tap("探索次元");
  EXPECT_EQ(g().stock[crystal], 0);
  EXPECT_EQ(g().state(Tech::次元调查), 0);
  EXPECT_FALSE(player.sees("T25P"));
}

TEST_F(Researching, TheUserTermsMustBeTickedAfreshEachTime) {
  offer(Tech::用户条款);
  player.press("ScienceSelect");
  player.tap("用户条款help");
  EXPECT_EQ(player.message(), "");
  player.tap("SN141T");
  // Opening the terms again clears the tick made just before, so agreeing is refused although the
  // price is in stock.
  player.tap("用户条款help");
  player.tap("SN141OK");
  EXPECT_EQ(player.message(), "需要勾选同意用户条款");

  player.tap("SN141T");
  player.tap("SN141OK");
  EXPECT_TRUE(g().done(Tech::用户条款));
  EXPECT_FALSE(player.sees("SN141"));
}

TEST_F(Researching, TheSecuritySuiteSlipsInUnlessItsBoxIsCleared) {
  player.press("捆绑安装help");
  player.tap("SaferToggle");
  player.tap("Do捆绑安装关闭");
  buy(Tech::捆绑安装);
  EXPECT_EQ(g().Safer, 0);

  // Opening the box again brings its tick back, so closing it untouched sets `Safer` to 1, even
  // though it was cleared once before.
  player.press("捆绑安装help");
  player.tap("Do捆绑安装关闭");
  EXPECT_EQ(g().Safer, 1);
}

TEST_F(Researching, TheOverviewShowsWhatIsDoneAndGlidesToItsEnd) {
  g().VSNo = 5;
  g().state(Tech::占领矿山) = 1;
  openTab("ScienceSelect");
  player.tap("ShowScienceList");
  EXPECT_FALSE(player.canTap("ShowVS[5]"));
  player.tap("Page2button");
  EXPECT_EQ(player.scheme("ShowVS[5]"), Scheme::white);
  EXPECT_EQ(player.scheme("ShowVS[6]"), Scheme::faded);
  player.tap("ShowTactics[3]");
  EXPECT_EQ(player.message(), "需要10000战力，之后可以建设老鼠窝，开启矿物系列的科技");

  const Control& list = *player.find("Page2").parent();
  player.tap("ScrollToBottom");
  // About half way after 0.25 s and exactly at the end after 0.55 s, so the glide must last
  // roughly half a second.
  player.wait(0.25);
  EXPECT_NEAR(list.value(), 0.5, 0.05);
  player.wait(0.3);
  EXPECT_EQ(list.value(), 1);
}

/// Buys, invades and duels whatever the screens show, with stocks and levels that never hold the player back.
class WalkingTheTree : public Play {
 protected:
  void walk() {
    // A great conversion of mana opens this one.
    g().reveal(Tech::爆裂的精髓);
    player.press("TacticsSelect");
    // The loop ends on two passes in a row without a change, not on an empty screen, since 使用时之沙
    // stays on offer however often it is taken. A pass also raises levels and stocks, which are
    // not compared, so one idle pass may still make the next one succeed.
    for (int idle = 0; idle < 2;) {
      screens().refresh();
      const GameDate before = g();
      takeAllOnOffer();
      const bool moved = g().techs != before.techs || g().Invasion != before.Invasion || g().VSNo != before.VSNo;
      idle = moved ? 0 : idle + 1;
    }
  }

  auto rowsDone() {
    return std::ranges::count_if(all<Tech>(), [this](Tech tech) { return g().done(tech); });
  }

 private:
  Science& screens() { return player.links().useScience; }

  // Visibility is asked item by item, so a follower revealed early in the pass can be bought later
  // in the same pass. Conquests and duels come after the research.
  void takeAllOnOffer() {
    for (const Tech tech : all<Tech>()) {
      if (!screens().buttons[tech].visible()) continue;
      // Provided anew before each tap, because prices are set exactly and an earlier purchase may
      // have used up a shared stock.
      provideFor(rowOf(tech));
      if (tech == Tech::用户条款) player.press("SN141T");
      screens().buttons[tech].tap();
      if (screens().T25P.visible()) player.press("探索次元");
    }
    // `provideFor` sets this too, but it runs only if some item was on offer in this pass.
    g().Calculate = 3'000;
    for (const Target target : all<Target>()) {
      // Refilled for each target, as pouring into the one before may have spent it.
      g().stock[power] = plenty;
      if (screens().invasions.targets[target].card.visible()) {
        screens().invasions.SwitchInvasion(target, InvasionAction::pourAll);
      }
    }
    g().stock.fill(plenty);
    Duels& duels = screens().duels;
    if (duels.VSGroup.visible()) duels.DoVS(duels.VSp.visible() ? DuelAction::forceAll : DuelAction::reasonAll);
  }

  /// What research unlocks is raised only as far as it has been unlocked.
  void provideFor(const Research& row) {
    for (const Cost& cost : row.price) held(g(), cost.currency) = cost.amount;
    // A negative level marks something still locked and stays as it is: -1 remains -1, while 0 or
    // 3 becomes 100.
    const auto raise = [](int& level) { level = level < 0 ? level : 100; };
    for (Holding& policy : g().Politics) raise(policy.owned);
    for (Holding& extra : g().PoliticsEX) raise(extra.owned);
    for (Holding& plant : g().GetElectric) raise(plant.owned);
    for (Holding& consumer : g().UseElectric) raise(consumer.owned);
    for (Progress& project : g().Engineer) raise(project.level);
    for (const Building building : all<Building>()) g().level(building) = highestLevel(building);
    for (const Facility facility : all<Facility>()) {
      if (isShown(g(), facility)) g().level(facility) = row.id == Tech::喜加一 ? 60 : 100;
    }
    g().level(Artefact::时之沙) = 1;
    g().MaTempleLv.fill(10);
    // Asked only after the projects were raised above, since they decide the caps of the lines
    // that `canBuild` reads.
    for (const EpicStructure structure : {EpicStructure::运输船, EpicStructure::月面基地}) {
      g().EpicBLv[structure] = canBuild(structure) ? 1 : 0;
    }
    g().ReligionLevel = 10;
    // Has to follow the loop over the projects, which would otherwise leave it at 100.
    g().Engineer[Project::魔经].level = 10;
    g().Calculate = 3'000;
  }

  /// Each of its materials needs a line, and the lines are capped by projects.
  bool canBuild(EpicStructure structure) {
    // `std::get` throws if a material is not an epic line, so this holds only for structures
    // priced wholly in such lines.
    const auto canBeMade = [this](const Cost& cost) { return lineCap(g(), std::get<EpicLine>(cost.currency)) > 0; };
    return isShown(g(), structure) && std::ranges::all_of(structurePrice(g(), structure), canBeMade);
  }

  // Stops at the first tier whose technology is not done: if that tier starts at 20, the answer is
  // 20. Tiers that need something other than a technology are passed over, and the tiers must be
  // listed from low to high for this to work.
  int highestLevel(Building building) {
    const BuildingRow& row = rowOf(building);
    if (row.shownBy && !g().done(*row.shownBy)) return 0;
    for (const BuildingTier& tier : row.tiers) {
      const Tech* gate = std::get_if<Tech>(&tier.needs);
      if (gate && !g().done(*gate)) return tier.from;
    }
    return 40;
  }

  static constexpr int plenty = 200'000'000;
};

TEST_F(WalkingTheTree, TheFirstRoundEndsAtTheWorldWar) {
  walk();
  EXPECT_EQ(rowsDone(), 198);
  EXPECT_EQ(g().state(Tech::世界大战), 0);
  EXPECT_EQ(g().Colony, 7);
}

class WalkingALaterRound : public WalkingTheTree {
 protected:
  // The base constructor has already begun the new game by now, so the round is set in the very
  // record that the walk plays.
  WalkingALaterRound() { g().PlayRound = 2; }
};

TEST_F(WalkingALaterRound, WithFinanceEverythingIsReached) {
  g().perks[Perk::金融] = 1;
  walk();
  EXPECT_EQ(g().state(Tech::使用时之沙), 0) << "it stays on offer for good";
  EXPECT_EQ(rowsDone(), 607);
  for (const Target target : all<Target>()) EXPECT_EQ(g().Invasion[target], 1);
  EXPECT_EQ(g().VSNo, 33);
}

TEST_F(WalkingALaterRound, WithoutFinanceOnlySideItemsAreMissed) {
  walk();
  // 581 rows. The duels still reach 33 as they do with finance, so the missing 26 do not block
  // that path.
  EXPECT_EQ(rowsDone(), 607 - 26);
  EXPECT_FALSE(g().done(Tech::月面开发)) << "the ships need beans, which only 农科院 can grow";
  EXPECT_EQ(g().VSNo, 33);
}

}  // namespace
}  // namespace kelvoran
