/*
 * Works out from the game record what a building's next level costs and how its row stands. A
 * level selects a tier in listedOffer, nextOffer adds the limits of cap and gate, and standingOf
 * sums up the result for the screen. Purchases use nextOffer too, so the price judged is the price
 * charged. Only grantFreeLevels, through its helper, changes the record.
 */
#include "core/buildings/rules.h"

#include <algorithm>
#include <cmath>

#include "core/state/growth.h"
#include "core/state/numbers.h"

namespace kelvoran {
namespace {

/// Stands for a price too large to be worked out.
constexpr int prohibitive = 2'100'000'000;

int steppedAmount(const BuildingTier& tier, int first, int level) {
  // Computed in Wide and then saturated, so that high levels do not overflow. From level 10 at
  // 100, level 12 costs 140 with a step of 20, and 300 with a step of 0.
  return saturate(first + Wide{tier.step > 0 ? tier.step : first} * (Wide{level} - tier.from));
}

int compoundedAmount(const GameDate& g, const BuildingTier& tier, int first, int level) {
  const bool discounted = std::holds_alternative<OwnPermit>(tier.needs) && !tier.undiscounted;
  const auto asked = [&](int amount) { return discounted ? satelliteDiscounted(g, amount) : amount; };
  // The discount comes before the growth, and the surcharge is added after it, so only the first
  // amount compounds.
  const float growing = grown(static_cast<float>(asked(first)), growth(g).Creep3, level - tier.from);
  const Wide amount = Wide{floorToInt(growing)} + asked(tier.surcharge);
  // An overflowing price must become prohibitive, not wrap round to a cheap or negative one.
  return std::isinf(growing) || amount < 0 || amount > maxInt ? prohibitive : static_cast<int>(amount);
}

bool secondTierResearched(const GameDate& g, Building building) {
  return tierOpen(g, building, rowOf(building).tiers.at(1));
}

void raiseToSecondTier(GameDate& g, Building building) {
  if (!secondTierResearched(g, building)) return;
  // Never lowers a level, so it can run at every check.
  g.level(building) = std::max(g.level(building), rowOf(building).tiers.at(1).from);
}

}  // namespace

int satelliteDiscounted(const GameDate& g, int amount) {
  const int satellites = std::min(g.EpicBLv[EpicStructure::殖民卫星], 10);
  // Five percent off per satellite, at most half. Dividing first drops the odd part of a hundred:
  // with 2 satellites, 1,250 becomes 90 * 12 = 1,080.
  return satellites > 0 ? (100 - 5 * satellites) * (amount / 100) : amount;
}

bool tierOpen(const GameDate& g, Building building, const BuildingTier& tier) {
  if (tier.until && g.done(*tier.until)) return false;
  if (const Tech* research = std::get_if<Tech>(&tier.needs)) return g.done(*research);
  return !std::holds_alternative<OwnPermit>(tier.needs) || g.permitted(building);
}

BuildingOffer listedOffer(const GameDate& g, Building building) {
  const BuildingRow& row = rowOf(building);
  const int level = g.level(building);
  // Finds the last tier that starts at or below the level: with tiers from 0 and 30, level 30
  // already pays the second tier's price. A level below them all gets the first.
  std::size_t place = row.tiers.size() - 1;
  while (place > 0 && level < row.tiers[place].from) --place;

  const BuildingTier& tier = row.tiers[place];
  const bool endless = !row.cap && &tier == &row.tiers.back();
  const auto amount = [&](int first) {
    if (isUnlimited(building)) return grownPrice(static_cast<float>(first), growth(g).Creep, level);
    return endless ? compoundedAmount(g, tier, first, level) : steppedAmount(tier, first, level);
  };
  Price price;
  for (const Cost& cost : tier.price) price.add({cost.currency, amount(cost.amount)});
  return {.tier = place, .price = price, .shortage = tier.shortage, .endless = endless};
}

std::optional<BuildingOffer> nextOffer(const GameDate& g, Building building) {
  const BuildingRow& row = rowOf(building);
  const int level = g.level(building);
  // Level -1 is not yet tamed. A missing cap counts as maxInt, which also keeps the level from
  // overflowing.
  if (level < 0 || level >= row.cap.value_or(maxInt)) return std::nullopt;
  const BuildingOffer offer = listedOffer(g, building);
  if (!tierOpen(g, building, row.tiers[offer.tier])) return std::nullopt;
  return offer;
}

bool buildingShown(const GameDate& g, Building building) {
  if (const std::optional<Tech> discovery = rowOf(building).shownBy) return g.done(*discovery);
  return g.level(building == Building::魔女 ? Building::哥布林 : building) >= 0;
}

std::string_view buildingTitle(const GameDate& g, Building building) {
  if (building == Building::迷宫黑心企业 && g.SitennouSkill[KingSkill::社员保障] > 0) return "迷宫良心企业";
  const BuildingRow& row = rowOf(building);
  // Rows without a later title stop at the first test; tiers.at(1) would throw for a row with a
  // single tier.
  return !row.laterTitle.empty() && secondTierResearched(g, building) ? row.laterTitle : row.handler;
}

BuildingStanding standingOf(const GameDate& g, Building building, const PerResource<int>& caps) {
  BuildingStanding standing{
      .shown = buildingShown(g, building), .title = buildingTitle(g, building), .level = g.level(building)};
  if (!standing.shown) return standing;

  if (const std::optional<BuildingOffer> offer = nextOffer(g, building)) {
    standing.endless = offer->endless;
    standing.affordable = affordable(g, offer->price);
    // Only an endless price can count as beyond storage; a stepped one is never marked so, even if
    // it exceeds the caps.
    standing.beyondStorage = offer->endless && beyondStorage(offer->price, caps);
  } else {
    standing.atCap = true;
  }
  standing.hidden =
      g.done(Tech::魔王城夺还) && ((standing.atCap && g.Set9 >= 1) || (standing.beyondStorage && g.Set9 >= 2));
  return standing;
}

void grantFreeLevels(GameDate& g) {
  raiseToSecondTier(g, Building::港口);
  if (buildingShown(g, Building::考古站)) raiseToSecondTier(g, Building::考古站);
}

}  // namespace kelvoran
