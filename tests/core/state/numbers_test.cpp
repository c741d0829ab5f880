/*
 * Pins down the arithmetic behind shown numbers and prices: digit grouping, growth, clamping to
 * the range of int, and payment out of a record.
 */
#include "core/state/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/state/growth.h"
#include "core/state/price.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

TEST(Numbers, AreGroupedInFoursFromAHundredThousand) {
  // Thirteen digits keep 12345 whole ahead of two groups of four; a negative number gets no
  // commas.
  const std::pair<Wide, const char*> cases[] = {
      {99'999, "99999"},
      {100'000, "10,0000"},
      {99'999'999, "9999,9999"},
      {100'000'000, "1,0000,0000"},
      {1'234'567'890'123, "12345,6789,0123"},
      {-123'456, "-123456"},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(ShowNum(value), shown);
}

TEST(Numbers, PricesGrowInSinglePrecisionAndStopAtTheLargestInteger) {
  // Exactly, 50,000 × 1.4^4 is 192,080; single precision lands just below, and flooring gives
  // 192,079.
  EXPECT_EQ(grownPrice(50'000, 1.4F, 4), 192'079);
  EXPECT_EQ(grownPrice(5'000, 1.4F, 60), maxInt);
  // Here the power itself overflows a float to infinity, beyond merely exceeding int.
  EXPECT_EQ(grownPrice(5'000, 1.4F, 5'000), maxInt);
  EXPECT_EQ(floorToInt(std::nan("")), 0);

  int stock = maxInt - 1;
  gain(stock, 5);
  EXPECT_EQ(stock, maxInt);
  gain(stock, -10'000'000'000);
  EXPECT_EQ(stock, minInt);
}

TEST(Growth, FallsWithThriftToItsFloorsBeforeTheChallengeAddsATenth) {
  GameDate g;
  const auto shown = [&] { return cat(growth(g).Creep, " ", growth(g).Creep2, " ", growth(g).Creep3); };
  g.perks[Perk::节约] = -1;
  EXPECT_EQ(shown(), "1.2 1.4 1.2");
  g.perks[Perk::节约] = 3;
  g.perks[Perk::建设规划] = 4;
  EXPECT_EQ(shown(), "1.16 1.31 1.16");
  g.perks[Perk::节约] = 11;
  // The fourth level set above still counts: 1.09, 1.17 and 1.16, each plus 0.1.
  g.Challenge[Trial::浪费] = 1;
  EXPECT_EQ(shown(), "1.19 1.27 1.26");
}

TEST(Price, IsTakenWholeOrNotAtAll) {
  GameDate g;
  const Price price{{mana, 300}, {Material::水晶球, 2}};
  g.stock[mana] = 300;
  g.MiracleA[Material::水晶球] = 1;
  EXPECT_FALSE(pay(g, price));
  EXPECT_EQ(g.stock[mana], 300);

  g.MiracleA[Material::水晶球] = 2;
  EXPECT_TRUE(pay(g, price));
  // Comparing whole records also catches a change to anything besides the two stocks spent.
  EXPECT_EQ(g, GameDate());
}

}  // namespace
}  // namespace kelvoran
