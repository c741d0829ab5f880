/*
 * Checks how power plants and consumers are priced, built, switched on and built automatically. A
 * Holding keeps the number owned apart from the number in use, and an owned count of -1 marks a
 * unit that is still locked. Some tests go through the buttons, some ask nextOffer about a bare
 * record, and others run ElectricCheck or let time pass to set off the automation. Where a charge
 * is measured, the stock is first set to `plenty` and the shortfall read afterwards.
 */
#include "realm/electric.h"

#include "core/main_controller.h"
#include "help/help.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class Power : public Play {
 protected:
  void stockUp() {
    for (const Resource resource : ordinaryResources()) g().stock[resource] = plenty;
  }
  // Holds only after stockUp, and adds up all that was spent since then.
  int spent(Resource resource) { return plenty - g().stock[resource]; }
  void check() { player.links().useElectric.ElectricCheck(); }

  static constexpr int plenty = 50'000'000;
};

TEST_F(Power, ANewUnitRunsAtOnceAndUnitsSwitchWithinTheNumberBuilt) {
  // The sixth unit is the one to be bought. The other consumer keeps its locked state, which is
  // why its button is out of sight.
  g().UseElectric[Consumer::印刷厂] = {.owned = 5, .inUse = 4};
  openTab("ElectricSelect");
  EXPECT_FALSE(player.sees("buttonUseElectric2"));
  player.tap("buttonUseElectric1");
  EXPECT_EQ(player.message(), "铁或黄金不足");

  stockUp();
  // A press reaches a control that is out of sight, where a tap would throw. The locked unit must
  // stay at -1 even though the stock could pay for it.
  player.press("buttonUseElectric2");
  EXPECT_EQ(g().UseElectric[Consumer::工厂].owned, -1);
  player.tap("buttonUseElectric1");
  EXPECT_EQ(spent(iron), 120'000);
  EXPECT_EQ(spent(gold), 60'000);
  // Owned goes from 5 to 6 and in use from 4 to 5, so the new unit was switched on without a
  // further tap.
  EXPECT_EQ(player.text("buttonUseElectric1Lv"), "Lv5/6");

  // The first tap reaches 6 of 6 and the second must change nothing. Going down, six taps reach 0
  // and the seventh must not pass below it.
  for (int taps = 0; taps < 2; ++taps) player.tap("印刷厂+1");
  EXPECT_EQ(player.text("buttonUseElectric1Lv"), "Lv6/6");
  for (int taps = 0; taps < 7; ++taps) player.tap("印刷厂-1");
  EXPECT_EQ(player.text("buttonUseElectric1Lv"), "Lv0/6");
}

TEST(PowerPrices, TiersFollowTheCountAndTheResearch) {
  struct Case {
    PowerUnit unit;
    int built;
    std::vector<Tech> research;
    Price price;  // empty where nothing can be built
  };
  // The cases sit at the edges of tiers. 雷魔法发电 with 7 built asks 8 times 30,000, with 29 built 30
  // times 100,000, and with 30 it is full. At 30,000 built, 人力发电 asks 2,100,000,000, which still
  // fits a 32-bit int.
  const Case cases[] = {
      {Plant::雷魔法发电, 7, {Tech::雷遁}, {{mana, 240'000}, {masi, 240'000}}},
      {Plant::雷魔法发电, 10, {}, {}},
      {Plant::雷魔法发电, 29, {Tech::雷遁}, {{mana, 3'000'000}, {crystal, 3'000'000}}},
      {Plant::雷魔法发电, 30, {Tech::雷遁}, {}},
      {Plant::人力发电, 500, {Tech::兴奋剂}, {{power, 49'100'000}, {science, 49'100'000}}},
      {Plant::人力发电, 30'000, {Tech::兴奋剂}, {{power, 2'100'000'000}, {science, 2'100'000'000}}},
      {Consumer::光学实验室, 2, {}, {{photon, 30'000}, {science, 300'000}}},
      {Consumer::激光发射器, 20, {Tech::掺镱钇铝石榴石}, {}},
      {Consumer::激光发射器, 21, {Tech::掺镱钇铝石榴石, Tech::湮灭现象}, {{science, 2'200'000}, {kr, 2'200'000}}},
      {Consumer::SAO, 99, {}, {{kr, 1'000'000}, {photon, 1'000'000}}},
      {Consumer::SAO, 100, {}, {}},
      {Consumer::大语言模型, 3, {}, {{EpicLine::以太币, 8}}},
  };
  for (const auto& [unit, built, research, price] : cases) {
    SCOPED_TRACE(cat(nameOf(unit), built));
    GameDate g;
    unitsOf(g, unit).owned = built;
    for (const Tech tech : research) g.state(tech) = 1;
    const PowerOffer offer = nextOffer(g, unit);
    // For a full unit the price list is empty, so the loop below has nothing to check and this
    // flag alone decides the case.
    EXPECT_EQ(offer.full, price.empty());
    for (const Cost& cost : price) EXPECT_EQ(offer.price.amountOf(cost.currency), cost.amount);
  }
}

TEST_F(Power, TreadmillsAreMaxedOnceTheirPriceOutgrowsTheStorage) {
  // The price table goes on far beyond 10 units, so the green button comes from the price
  // exceeding the storage and not from the end of the tiers.
  g().GetElectric[Plant::人力发电].owned = 10;
  g().state(Tech::兴奋剂) = 1;
  openTab("ElectricSelect");
  EXPECT_EQ(player.scheme("buttonGetElectric1"), Scheme::green);
}

TEST_F(Power, SlothLeavesOnlyAutomaticBuildingWhoseUnitsStayOff) {
  g().Challenge[Trial::懒癌] = 1;
  g().UseElectric[Consumer::印刷厂] = {.owned = 5, .inUse = 3};
  g().autoBuild(Consumer::印刷厂) = 1;
  stockUp();
  player.press("buttonUseElectric1");
  EXPECT_EQ(player.message(), slothRefusal);
  // The refused press above still counts as use of a consumer's control, so this check must build
  // nothing and the count stays at 5.
  check();
  EXPECT_EQ(g().UseElectric[Consumer::印刷厂].owned, 5) << "a consumer's control holds up the automation";

  // With the timer set to 5, the sixth unit is built in the course of the press on a plant's
  // control. In use stays at 3, unlike after a purchase by hand.
  player.links().useMain.LvUpTime = 5;
  player.press("人力发电-1");
  EXPECT_EQ(g().UseElectric[Consumer::印刷厂], (Holding{.owned = 6, .inUse = 3})) << "a plant's does not";
}

TEST_F(Power, UnitsGoOnBuildingThemselvesWhileThePlayerIsAway) {
  g().GetElectric[Plant::人力发电].owned = 0;
  g().autoBuild(Plant::人力发电) = 1;
  g().SlmLevel = 30;
  g().Engineer[Project::农科院].level = 20;
  player.wait(1.1);
  // Eight hours are 28,800 seconds. The plant goes from 0 to 10 units in that time, and none of
  // them is switched on.
  player.away(8 * 3'600);
  EXPECT_EQ(g().GetElectric[Plant::人力发电], (Holding{.owned = 10, .inUse = 0}));
}

TEST_F(Power, EveryUnitChargesWhatItsHelpSaysInEveryTier) {
  for (const PowerUnitRow& row : powerUnits()) {
    const std::string name(nameOf(row.id));
    // A new record for each unit keeps the research of one from opening tiers of the next. Within
    // a unit the research piles up from tier to tier.
    g() = GameDate();
    int start = 0;
    for (const PowerTier& tier : row.tiers) {
      if (tier.cap == 0) break;
      SCOPED_TRACE(cat(name, start));
      if (tier.research) g().state(*tier.research) = 1;
      // `start` is the cap of the tier before, so the count lands inside the current tier and the
      // fourth unit of that tier is bought.
      unitsOf(g(), row.id).owned = start + 3;
      for (const Cost& share : tier.shares) held(g(), share.currency) = plenty;

      // The help has to be read before building, since it quotes the price of the next unit. Its
      // thousands separators are removed because cat writes the amounts without them.
      player.links().useHelp.SwitchHelp(name + "help");
      std::string told = player.message();
      std::erase(told, ',');
      player.links().useElectric.build(row.id);
      for (const Cost& share : tier.shares) {
        EXPECT_NE(told.find(cat(plenty - held(g(), share.currency))), std::string::npos) << told;
        // The currency must be named before the word for upgrading, that is within the price, and
        // not just somewhere in the description.
        EXPECT_LT(told.find(nameOf(share.currency)), told.find("升级")) << told;
      }
      EXPECT_EQ(unitsOf(g(), row.id).owned, start + 4);
      start = tier.cap;
    }
  }
}

TEST_F(Power, HelpTellsOfALockedUnitAsOfTheFirstAndOfAFullOneWithoutAPrice) {
  player.press("用爱发电help");
  EXPECT_TRUE(player.message().starts_with("花费50000信仰和30000魔水晶升级用爱发电，一种"));

  // Three units in use at reactor level 12 stand for 36 放射素 a second, and at 5 W each that makes
  // 180 W. The policy brings the consumption down to 0 but must leave the output as it is.
  g().GetElectric[Plant::核裂变发电] = {.owned = 10, .inUse = 3};
  g().Engineer[Project::反应堆].level = 12;
  g().Politics[Policy::核废料回收].inUse = 20;
  player.press("核裂变发电help");
  EXPECT_EQ(player.message(),
            "已满级（Lv10），核裂变发电每级每秒消耗与反应堆等级相同的放射素，每消耗1点生产5W电力\n"
            "当前每秒消耗0放射素（计算全局倍率之前），生产180W电力");
}

}  // namespace
}  // namespace kelvoran
