/*
 * Looks up, compares and deducts what a price asks for, whichever of three stores in the game
 * state holds each currency.
 */
#include "core/state/price.h"

#include <algorithm>

#include "core/state/numbers.h"

namespace kelvoran {
namespace {

// Record is deduced as const or mutable GameDate, so one body serves both `held` overloads and the
// constness reaches the reference returned.
template <class Record>
auto& holding(Record& g, Currency currency) {
  if (const auto* resource = std::get_if<Resource>(&currency)) return g.stock[*resource];
  if (const auto* material = std::get_if<Material>(&currency)) return g.MiracleA[*material];
  return g.EpicANum[std::get<EpicLine>(currency)];
}

}  // namespace

int held(const GameDate& g, Currency currency) { return holding(g, currency); }

int& held(GameDate& g, Currency currency) { return holding(g, currency); }

std::string_view nameOf(Currency currency) {
  // The generic lambda is instantiated for each alternative, and overload resolution picks that
  // enum's own `nameOf`.
  return std::visit([](auto item) { return nameOf(item); }, currency);
}

int Price::amountOf(Currency currency) const {
  const Cost* cost = std::ranges::find(*this, currency, &Cost::currency);
  return cost == end() ? 0 : cost->amount;
}

bool affordable(const GameDate& g, const Price& price) {
  return std::ranges::all_of(price, [&](const Cost& cost) { return held(g, cost.currency) >= cost.amount; });
}

bool pay(GameDate& g, const Price& price) {
  // All amounts are checked before any is taken, so a failed payment leaves the state unchanged.
  // An empty price succeeds.
  if (!affordable(g, price)) return false;
  // Widening comes before the minus sign, so the negation can't overflow int.
  for (const Cost& cost : price) gain(held(g, cost.currency), -Wide{cost.amount});
  return true;
}

bool beyondStorage(const Price& price, const PerResource<int>& caps) {
  return std::ranges::any_of(price, [&](const Cost& cost) {
    const auto* resource = std::get_if<Resource>(&cost.currency);
    // Materials and epic lines have no cap here and never count. With a cap of 300, a cost of 300
    // passes and 301 is beyond storage.
    return resource && cost.amount > caps[*resource];
  });
}

}  // namespace kelvoran
