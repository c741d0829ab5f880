/*
 * Checks the income that a given game state yields, resource by resource. Most tests are tables:
 * each case starts from a fresh rich realm, changes a few fields, runs both income updates and
 * compares every ordinary resource. The buff and chakra tests read the computed Economy directly.
 */
#include "core/economy/income.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/economy/economy.h"

namespace kelvoran {
namespace {

void learn(GameDate& g, std::initializer_list<Tech> techs) {
  for (const Tech tech : techs) g.state(tech) = 1;
}

/// A realm past its first milestone, so that culture counts, and with every stock ample.
GameDate richRealm() {
  GameDate g;
  g.stock.fill(1'000'000);
  learn(g, {Tech::魔王城夺还});
  return g;
}

// The basic incomes are worked out first, and the late ones then continue on the same Economy.
Economy economyOf(const GameDate& g) {
  Economy economy;
  updateBasicIncomes(g, economy);
  updateLateIncomes(g, economy);
  return economy;
}

struct Case {
  std::string_view story;
  // A plain function pointer, so the lambdas in the tables cannot capture anything.
  void (*arrange)(GameDate&);
  /// Every ordinary resource that is not named has no income.
  std::vector<std::pair<Resource, int>> incomes;
};

void check(std::initializer_list<Case> cases) {
  for (const Case& example : cases) {
    GameDate g = richRealm();
    example.arrange(g);
    // Resources that a case leaves out stay at zero here and are compared too, so an unexpected
    // income fails the case.
    PerResource<int> expected;
    for (const auto& [resource, income] : example.incomes) expected[resource] = income;
    const Economy economy = economyOf(g);
    for (const Resource resource : ordinaryResources()) {
      EXPECT_EQ(economy.Plus[resource], expected[resource]) << example.story << ": " << keyOf(resource);
    }
  }
}

TEST(Income, BuildingsProduceByTheirEffectiveLevel) {
  check({
      {"a new realm makes nothing", [](GameDate&) {}, {}},
      {"research doubles and widens the slimes' work, and a bill adds slimes",
       [](GameDate& g) {
         // 7 slimes and 3 from the bill work as 10, and research doubles that to 20.
         g.SlmLevel = 7;
         g.ParliamentLvShort[ShortBill::史命贵运动] = 3;
         learn(g, {Tech::食物采集, Tech::程序员转生史莱姆});
       },
       {{food, 20}, {mana, 20}, {science, 20}}},
      {"goblins work with a minute's food in store",
       [](GameDate& g) {
         // Five goblins eat 5 food a second, so a minute takes 300. The next case has 299 and they
         // stop altogether.
         g.GoblinLevel = 5;
         g.stock[food] = 300;
       },
       {{food, -5}, {wood, 5}}},
      {"and not with less",
       [](GameDate& g) {
         g.GoblinLevel = 5;
         g.stock[food] = 299;
       },
       {}},
      {"a locked project takes a level off the lighthouses",
       [](GameDate& g) { g.LighthouseLevel = 3; },
       {{mana, 2}, {science, 2}}},
      {"a project adds nothing to a building that does not stand",
       [](GameDate& g) { g.Engineer[Project::脚手架].level = 9; },
       {}},
      {"nor does a temple light up consoles that do not stand",
       [](GameDate& g) {
         learn(g, {Tech::光污染});
         g.MaTempleLv[Temple::涅普提努神殿] = 9;
       },
       {}},
      {"the first console glows with the temple's nine",
       [](GameDate& g) {
         learn(g, {Tech::光污染});
         g.MaTempleLv[Temple::涅普提努神殿] = 9;
         g.GameConsoleLevel = 1;
       },
       {{photon, 2}}},
      {"a temple blesses only the fully grown building that has its permit",
       [](GameDate& g) {
         // The temple's 4 levels count for the port alone: 30 and 4 make 34, and twice that is 68
         // culture. The pirates lack the permit and stay at 30 power.
         g.PortLevel = 30;
         g.PirateLevel = 30;
         g.Extension[Building::港口] = true;
         g.MaTempleLv[Temple::利维坦神殿] = 4;
       },
       {{culture, 68}, {power, 30}, {gold, 6}}},
  });
}

TEST(Income, WorksPayTheirUpkeepWhileTheStockLasts) {
  check({
      {"an exchange stops when one of its inputs is short",
       [](GameDate& g) {
         // The first number is the levels owned and the second the levels running. Stone is one
         // short of the 600 that two levels need, so nothing is made or spent.
         g.Politics[Policy::魔石作坊] = {2, 2};
         g.stock[stone] = 599;
       },
       {}},
      {"reviews earn below a perfect score",
       [](GameDate& g) { g.Politics[Policy::Fami通] = {40, 39}; },
       {{culture, -195}, {gold, 39}, {kr, 39}}},
      {"a perfect score costs even an empty realm",
       [](GameDate& g) {
         // Unlike the exchange above, this cost does not wait for stock: both losses stand with
         // every store empty.
         g.Politics[Policy::Fami通] = {40, 40};
         g.stock.fill(0);
       },
       {{culture, -200}, {gold, -200}}},
      {"reversed, 死神 runs every level owned",
       [](GameDate& g) {
         // One level of six is switched on, but the reversed card runs all six, hence 6 soul for
         // 60 science.
         g.Politics[Policy::人类补完计划] = {6, 1};
         g.ArcanaLv[Card::死神] = -1;
       },
       {{science, -60}, {soul, 6}}},
      {"法罗自动化 eats all three of its fuels",
       [](GameDate& g) { g.GetElectric[Plant::法罗自动化] = {2, 2}; },
       {{food, -20}, {wood, -20}, {iron, -20}}},
      {"a power shortage stops the consumers, but not the logic laboratory",
       [](GameDate& g) {
         g.UseElectric[Consumer::油井] = {3, 3};
         g.UseElectric[Consumer::逻辑实验室] = {2, 2};
         // A negative balance is the shortage. The oil wells give nothing, while both laboratory
         // levels go on.
         g.ElectricPower = -1;
       },
       {{honor, 2}, {photon, 2}, {philosophy, 2}}},
  });
}

TEST(Income, BuffsScaleGainsAndLossesButNotTheEpicUpkeep) {
  check({
      {"a loss grows too, rounded towards zero",
       [](GameDate& g) {
         // The artefact adds 50%: a loss of 7 becomes 10.5 and is cut to 10. Wood is not buffed
         // and stays at 7.
         g.GoblinLevel = 7;
         g.level(Artefact::金坷垃) = 5;
       },
       {{food, -10}, {wood, 7}}},
      {"the lines are paid from the buffed income",
       [](GameDate& g) {
         // 100 food is buffed to 150 before the line takes its 300. Buffing after the upkeep would
         // give -300 instead of -150.
         g.FarmLevel = 100;
         g.level(Artefact::金坷垃) = 5;
         g.EpicAUseLv[EpicLine::仙豆] = 1;
         learn(g, {Tech::科技革命});
       },
       {{food, 150 - 300}}},
      {"a challenge caps the buffed power",
       [](GameDate& g) {
         g.KaijinLevel = 40;
         g.Challenge[Trial::战斗力只有5的渣渣] = 1;
       },
       {{power, 5}}},
      {"culture waits for the first milestone",
       [](GameDate& g) {
         g.BabelLevel = 9;
         // The rich realm has already learnt this milestone, so the case has to take it back.
         g.state(Tech::魔王城夺还) = 0;
       },
       {}},
  });
}

TEST(Buffs, BeyondTheLimitOnlyTheSquareRootCountsAndNothingFallsBelowMinusNinety) {
  GameDate g = richRealm();
  g.MaTempleLv[Temple::巴哈姆特神殿] = 100;
  g.chakraBuff1[mana] = 200;
  g.chakraBuff1[food] = 300;
  // Mana adds up to 100 + 200 = 300, which counts in full. Food reaches 400, and the 100 beyond
  // the limit counts as its square root, 10.
  EXPECT_EQ(economyOf(g).BuffR[mana], 300);
  EXPECT_EQ(economyOf(g).BuffR[food], 310);

  g.PoliticsEX[PolicyExtra::魔庆节] = {4, 4};
  // The shared buff itself may fall to -100. The floor of -90 applies to the buff of each
  // resource.
  EXPECT_EQ(economyOf(g).AllBuff, -100);
  EXPECT_EQ(economyOf(g).BuffR[wood], -90);
}

TEST(Buffs, EqualOutcomesCostStoneTwiceWhatTheyCostTheRest) {
  GameDate g = richRealm();
  g.ParliamentLvShort[ShortBill::结果平等] = 1;
  g.ArcanaLv[Card::审判] = -1;
  const Economy economy = economyOf(g);
  EXPECT_EQ(economy.BuffR[wood], -40);
  EXPECT_EQ(economy.BuffR[stone], -80);
  EXPECT_EQ(economy.BuffR[photon], 20);
}

TEST(ChakraIncome, APolicyCountsOnlyWhileItsUpkeepIsCoveredAndTheThirdFormComesLast) {
  GameDate g = richRealm();
  g.StatueFree = 8;
  g.PoliticsEX[PolicyExtra::钻研爆裂魔法] = {1, 1};
  // The stock is a million already, so the upkeep must be covered by income. Until Endymion brings
  // enough, the policy adds nothing; then it adds 1.
  EXPECT_EQ(economyOf(g).Plus[chakra], 9);
  g.EndymionLevel = 200;
  EXPECT_EQ(economyOf(g).Plus[chakra], 10);

  g.ThreeChanges[Form::第三形态] = 2;
  // The third form works on the finished sum, taking 10 to 12. The income level set next enlarges
  // that sum first, which is how the total comes to 44.
  EXPECT_EQ(economyOf(g).Plus[chakra], 12);
  g.chakraIncomeLevel() = 30;
  EXPECT_EQ(economyOf(g).Plus[chakra], 44);
}

}  // namespace
}  // namespace kelvoran
