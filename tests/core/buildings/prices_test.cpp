/*
 * Pins the prices of buildings and the conditions under which a next level is offered at all.
 * Prices are read from listedOffer, which quotes a level whether or not its tier is open, while
 * nextOffer is empty when nothing can be bought.
 */
#include <gtest/gtest.h>

#include "core/buildings/rules.h"
#include "core/state/numbers.h"

namespace kelvoran {
namespace {

// The level stays set in `g` after the call.
int amountAt(GameDate& g, Building building, int level, Resource resource) {
  g.level(building) = level;
  return listedOffer(g, building).price.amountOf(resource);
}

TEST(BuildingPrices, ClimbInStepsWithinATierAndByAFactorInTheLast) {
  struct Case {
    Building building;
    int level;
    Resource resource;
    int amount;
  };
  // The products show the step within a tier: 仓库 at 25 is at the sixth step of the tier from 20,
  // so 20'000 * 6. The last tier grows by a fifth a level, as 金字塔 does from 300'000 at 30 to
  // 360'000 at 31, on top of a fixed 2'000'000.
  const Case cases[] = {
      {Building::史莱姆, 9, mana, 20 * 10},
      {Building::史莱姆, 10, wood, 300},
      {Building::仓库, 25, iron, 20'000 * 6},
      {Building::方尖碑, 29, gold, 50'000 * 30},
      {Building::博弈场, 23, gold, 200'000 * 13},
      {Building::魔映动画厂, 39, honor, 120'000 * 10},
      {Building::魔映动画厂, 41, honor, 300'000},
      {Building::金字塔, 31, stone, 2'000'000 + 360'000},
      {Building::农场, 10, food, 6'191},
      {Building::怪人开发部, 1, power, 12'000},
      // Too large for 32 bits, and too large for single precision.
      {Building::史莱姆, 100, mana, maxInt},
      {Building::金字塔, 100, stone, 2'100'000'000},
      {Building::史莱姆, 1'000, mana, 2'100'000'000},
      {Building::农场, 1'000, food, maxInt},
  };
  GameDate g;
  for (const auto& [building, level, resource, amount] : cases) {
    EXPECT_EQ(amountAt(g, building, level, resource), amount) << nameOf(building) << " at " << level;
  }
}

TEST(BuildingPrices, TheColonySatelliteTakesUpToHalfOffMostPermitTiers) {
  GameDate g;
  g.EpicBLv[EpicStructure::殖民卫星] = 3;
  // Each level takes off 5%: three levels turn 200'000 into 170'000.
  EXPECT_EQ(amountAt(g, Building::史莱姆, 30, mana), 170'000);

  // Twelve levels would make 60%, but the cut stops at half. 银行 and 冷藏库 are the exceptions that
  // get none.
  g.EpicBLv[EpicStructure::殖民卫星] = 12;
  EXPECT_EQ(amountAt(g, Building::金字塔, 30, stone), 1'000'000 + 150'000);
  EXPECT_EQ(amountAt(g, Building::银行, 30, gold), 2'300'000);
  EXPECT_EQ(amountAt(g, Building::冷藏库, 30, iron), 300'000);
}

TEST(BuildingPrices, AreOfferedOnlyWhileTheTierOfTheLevelIsOpen) {
  GameDate g;
  EXPECT_FALSE(nextOffer(g, Building::史莱姆)) << "untamed";

  g.WarehouseLevel = g.FreezerLevel = g.EverythingLevel = 30;
  g.Extension.fill(false);
  EXPECT_FALSE(nextOffer(g, Building::仓库));
  g.Extension.fill(true);
  EXPECT_TRUE(nextOffer(g, Building::仓库));
  EXPECT_FALSE(nextOffer(g, Building::冷藏库)) << "opened by research, not by a permit";
  EXPECT_FALSE(nextOffer(g, Building::万事屋)) << "at its cap";

  g.MajoLevel = 5;
  g.state(Tech::炼金术) = 1;
  EXPECT_FALSE(nextOffer(g, Building::魔女)) << "the first tier has lapsed";
}

}  // namespace
}  // namespace kelvoran
