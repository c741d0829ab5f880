/*
 * Turns the building entries into help topics. An entry's compose function writes a Page for the
 * realm's present state, and levelText picks from it by level and current offer. The callbacks
 * compose that page afresh at each call, so nothing is cached between them. The taming topics come
 * first and have fixed text.
 */
#include <algorithm>

#include "core/buildings/rules.h"
#include "help/topics/buildings/wording.h"
#include "help/topics/topics.h"

namespace kelvoran {
namespace {

using wording::Entry;
using wording::Line;
using wording::Page;

// Replaces the first occurrence only; a text without the blank stays as it is.
void fillIn(std::string& text, const std::string& blank, const std::string& words) {
  if (const std::size_t at = text.find(blank); at != std::string::npos) text.replace(at, blank.size(), words);
}

std::string purchaseText(const Line& line, const Price& price) {
  std::string text = cat("花费", line.purchase);
  for (const Cost& cost : price) {
    // The name serves as both blank and label: at 50魔力, "{魔力}" becomes "50魔力".
    const std::string_view name = nameOf(cost.currency);
    fillIn(text, cat("{", name, "}"), cat(cost.amount, name));
    fillIn(text, cat("[", name, "]"), cat(ShowNum(cost.amount), name));
  }
  return text;
}

// Walks back to the nearest tier with words of its own: with effects "A", "", "", tier 2 yields
// "A". Tier 0 ends the walk even if empty. The reference points into the page, which must outlive
// it.
const std::string& effectIn(const Page& page, std::size_t tier) {
  while (tier > 0 && page.tiers.at(tier).effect.empty()) --tier;
  return page.tiers.at(tier).effect;
}

/// Of a building that has come to its first closed tier, or to its cap.
std::string fullText(const GameDate& g, const BuildingRow& row, const Page& page) {
  // Stops at the first closed tier, so an open one behind it doesn't count.
  std::size_t complete = 0;
  while (complete + 1 < row.tiers.size() && tierOpen(g, row.id, row.tiers[complete + 1])) ++complete;
  const int top = complete + 1 < row.tiers.size() ? row.tiers[complete + 1].from : row.cap.value_or(maxInt);
  // At exactly the top level the text still appears; only a level beyond it goes blank.
  if (g.level(row.id) > top && std::ranges::count(page.blankAbove, top) > 0) return {};

  const std::string& whenFull = page.tiers.at(complete).whenFull;
  return cat("已满级（Lv", top, "），", page.subject, whenFull.empty() ? effectIn(page, complete) : whenFull);
}

std::string levelText(const GameDate& g, Building building, const Page& page) {
  const BuildingRow& row = rowOf(building);
  const int level = g.level(building);
  const bool toldUnbuilt = !page.unbuilt.purchase.empty();
  if (level < 0 && (toldUnbuilt || isUnlimited(building))) return {};

  const BuildingOffer offer = listedOffer(g, building);
  if (level == 0 && toldUnbuilt) {
    return purchaseText(page.unbuilt, offer.price) +
           (page.unbuilt.effect.empty() ? effectIn(page, 0) : page.unbuilt.effect);
  }
  // Past the first tier, a missing next offer means full. In the first tier the cap decides, and
  // without a cap the building never counts as full.
  const bool full = offer.tier > 0 ? !nextOffer(g, building) : row.cap && level >= *row.cap;
  if (full) return fullText(g, row, page);
  return purchaseText(page.tiers.at(offer.tier), offer.price) + effectIn(page, offer.tier);
}

Topic topicOf(const Entry& entry) {
  // Captures the entry by value, since the callbacks outlive the loop that passes it in.
  const auto pageOf = [entry](const GameDate& g) { return entry.compose(g, g.level(entry.building)); };
  return {
      .name = cat(rowOf(entry.building).handler, "help"),
      .text =
          [pageOf, building = entry.building](const GameDate& g) {
            const Page page = pageOf(g);
            // The note follows even when levelText returns nothing.
            return levelText(g, building, page) + page.note;
          },
      .secondLine = [pageOf](const GameDate& g) { return pageOf(g).secondLine; },
      .picture =
          [pageOf](const Facts& facts) {
            const Page page = pageOf(facts.g);
            return facts.hour < 6 || facts.hour > 17 ? page.nightPicture : page.picture;
          },
  };
}

}  // namespace

Topics buildingTopics() {
  Topics topics;
  for (const Taming& taming : tamings) {
    topics.push_back({.name = cat(taming.handler, "help"),
                      .text = cat("需要", taming.powerCost, "战力执行，之后可以饲养", nameOf(taming.creature))});
  }
  for (const auto entries : {wording::villageEntries(), wording::townEntries(), wording::kingdomEntries(),
                             wording::empireEntries(), wording::unlimitedEntries()}) {
    for (const Entry& entry : entries) topics.push_back(topicOf(entry));
  }
  return topics;
}

}  // namespace kelvoran
