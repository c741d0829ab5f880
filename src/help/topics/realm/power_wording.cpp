/*
 * Composes a power unit's help text from the offer that offerByCount makes for the current game.
 * While an upgrade is on offer the text leads with its price; once the unit is full it leads with
 * the level cap, and the tier's body ends both.
 */
#include "help/topics/realm/power_wording.h"

#include <iterator>

#include "platform/text.h"

namespace kelvoran {
namespace {

/// Two equal amounts are told once: "10000木材和魔石", but "20000铁和10000黄金".
std::string priceWords(const Price& price, bool grouped) {
  std::string words;
  for (const Cost& cost : price) {
    const bool first = &cost == price.begin();
    if (!first) words += "和";
    if (first || cost.amount != price.begin()->amount) words += grouped ? ShowNum(cost.amount) : cat(cost.amount);
    words += nameOf(cost.currency);
  }
  return words;
}

}  // namespace

std::string describe(const GameDate& g, PowerUnit unit, TierTexts tiers) {
  const PowerOffer offer = offerByCount(g, unit);
  // A lone text serves every tier. A longer list is indexed by tier without a check, so it needs
  // an entry for each tier an offer can carry.
  const TierText& text = std::data(tiers)[tiers.size() == 1 ? 0 : offer.tier];
  const std::string name(nameOf(unit));
  if (!offer.full) {
    return cat("花费", priceWords(offer.price, text.grouped), "升级", text.offered.value_or(name + "，"), text.body);
  }
  return cat("已满级（Lv", rowOf(unit).tiers[offer.tier].cap, "），", text.full.value_or(name), text.body);
}

}  // namespace kelvoran
