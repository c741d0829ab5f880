/*
 * Prices the next unit of a power plant or consumer and tells whether it can be built. `nextOffer`
 * picks a tier by research or by units built, `offerIn` turns that tier into a price, and
 * `stateOf` weighs the price against stock and storage. A negative `owned` marks a locked kind and
 * is priced as zero built.
 */
#include "realm/power_units.h"

#include <algorithm>

namespace kelvoran {
namespace {

/// Stands in for an amount that comes out negative or too large.
constexpr int forbiddingAmount = 2'100'000'000;

// A tier without a research entry counts as not researched, so unused places at the end of a row
// are never chosen.
bool researched(const GameDate& g, const PowerTier& tier) { return tier.research && g.done(*tier.research); }

template <class Record>
auto& holdingOf(Record& g, PowerUnit unit) {
  if (const auto* plant = std::get_if<Plant>(&unit)) return g.GetElectric[*plant];
  return g.UseElectric[std::get<Consumer>(unit)];
}

PowerOffer offerIn(const GameDate& g, const PowerUnitRow& row, std::size_t place) {
  const PowerTier& tier = row.tiers[place];
  const int built = std::max(unitsOf(g, row.id).owned, 0);
  const int start = place == 0 ? 0 : row.tiers[place - 1].cap;
  // The division drops the remainder. With a start of 10, a first amount of 100 and 20 more per 5
  // units, 17 built gives 100 + 20 * (7 / 5) = 120. A tier opened early by research can have fewer
  // units than its start; the steps then count downwards, and an amount below zero is replaced on
  // the next line.
  Wide amount = tier.first + Wide{tier.step} * ((built - start) / tier.unitsPerStep);
  if (amount < 0 || amount > maxInt) amount = forbiddingAmount;

  PowerOffer offer{.tier = place, .full = built >= tier.cap, .price = {}, .shortage = tier.shortage};
  for (const Cost& share : tier.shares) offer.price.add({share.currency, saturate(amount * share.amount)});
  return offer;
}

}  // namespace

const PowerUnitRow& rowOf(PowerUnit unit) { return powerUnits()[placeOf(unit)]; }

// Numbers start at 1 within each kind, so the first consumer lands right after the last plant.
std::size_t placeOf(PowerUnit unit) { return (isPlant(unit) ? 0 : all<Plant>().size()) + number(unit) - 1; }

int number(PowerUnit unit) {
  return std::visit([](auto item) { return number(item); }, unit);
}

bool isPlant(PowerUnit unit) { return std::holds_alternative<Plant>(unit); }

std::string_view nameOf(PowerUnit unit) {
  return std::visit([](auto item) { return nameOf(item); }, unit);
}

std::string_view shownName(const GameDate& g, PowerUnit unit) {
  if (unit == PowerUnit{Plant::水车发电} && g.done(Tech::水坝)) return "水力发电";
  if (unit == PowerUnit{Plant::风车发电} && g.done(Tech::风力发动机)) return "风力发电";
  return nameOf(unit);
}

Holding& unitsOf(GameDate& g, PowerUnit unit) { return holdingOf(g, unit); }

const Holding& unitsOf(const GameDate& g, PowerUnit unit) { return holdingOf(g, unit); }

bool buildsItself(const GameDate& g, PowerUnit unit) {
  return std::visit([&](auto item) { return g.autoBuild(item) == 1; }, unit);
}

bool isShown(const GameDate& g, PowerUnit unit) {
  const PowerUnitRow& row = rowOf(unit);
  return unitsOf(g, unit).owned >= 0 || (row.shownOnResearch && researched(g, row.tiers[1]));
}

PowerOffer nextOffer(const GameDate& g, PowerUnit unit) {
  const PowerUnitRow& row = rowOf(unit);
  // A row that switches on research stays in its second tier from then on; a third would not be
  // reached this way.
  return row.switchesOnResearch && researched(g, row.tiers[1]) ? offerIn(g, row, 1) : offerByCount(g, unit);
}

PowerOffer offerByCount(const GameDate& g, PowerUnit unit) {
  const PowerUnitRow& row = rowOf(unit);
  const int built = unitsOf(g, unit).owned;
  // Walks down from the last tier until the one before is filled and this one is researched. With
  // caps of 10 and 20 and 12 built, it settles on the second tier, or on the first, then reported
  // as full, if the second lacks its research.
  std::size_t tier = row.tiers.size() - 1;
  while (tier > 0 && (built < row.tiers[tier - 1].cap || !researched(g, row.tiers[tier]))) --tier;
  return offerIn(g, row, tier);
}

PowerUnitState stateOf(const GameDate& g, PowerUnit unit, const PerResource<int>& caps) {
  if (!isShown(g, unit)) return PowerUnitState::hidden;
  const PowerOffer offer = nextOffer(g, unit);
  // Applies to uncapped tiers alone: a capped one that is too dear for the storage stays
  // unaffordable.
  const bool outgrown = rowOf(unit).tiers[offer.tier].cap == uncapped && beyondStorage(offer.price, caps);
  if (offer.full || outgrown) return PowerUnitState::maxed;
  return affordable(g, offer.price) ? PowerUnitState::affordable : PowerUnitState::unaffordable;
}

}  // namespace kelvoran
