/*
 * Turns research wordings into help topics. For each entry `topicsFrom` asks `textOf` for the
 * text, which is either the entry's `whole` or its preface, needs, cost and effect joined by
 * full-width commas. `needsClause` and `costClause` read the item's catalogue row unless the entry
 * words them itself. An entry with an `ending` yields a function of the game record, the others a
 * fixed string.
 */
#include "help/topics/research/wording.h"

#include <iterator>

#include "core/buildings/catalogue.h"
#include "core/state/numbers.h"
#include "platform/text.h"
#include "research/catalogue.h"

namespace kelvoran {
namespace {

/// The caption that the building has at this level, without its verb: 魔女小屋 for 建设魔女小屋.
std::string_view nameAt(Building building, int level) {
  const BuildingRow& row = rowOf(building);
  // The later title starts above the second tier's bound, not at it. `tiers.at(1)` is reached only
  // when there is a later title, so a row with one needs a second tier.
  const bool renamed = !row.laterTitle.empty() && level > row.tiers.at(1).from;
  const std::string_view caption = renamed ? row.laterTitle : row.handler;
  // At most one verb is cut, and a caption that starts with none of them is kept whole.
  for (const std::string_view verb : {"建设", "建造", "饲养", "培养"}) {
    if (caption.starts_with(verb)) return caption.substr(verb.size());
  }
  return caption;
}

// Visitor that words one need by the type of its subject. The last overload takes the types that
// have none of their own. A tech ignores the amount, while a building also uses it to pick its
// name at that level.
struct Condition {
  int amount;

  std::string operator()(Tech tech) const { return cat("已开发", titleOf(tech)); }
  std::string operator()(Building building) const { return cat(nameAt(building, amount), "Lv", amount); }
  std::string operator()(Project project) const { return cat(nameOf(project), "Lv", amount, "以上"); }
  std::string operator()(EpicStructure structure) const { return cat(nameOf(structure), "Lv", amount, "以上"); }
  std::string operator()(Figure figure) const { return cat(figure == Figure::魔教 ? "魔教等级Lv" : "演算力", amount); }
  std::string operator()(auto item) const { return cat(nameOf(item), "Lv", amount); }
};

// Counts the whole list, not just the items that share a verb or an amount: two items give 和, any
// other number gives 、.
std::string_view conjunctionFor(const auto& items) { return std::ranges::distance(items) == 2 ? "和" : "、"; }

/// Items that must be done share their verb: 已开发物理和化学.
std::string needsClause(const ResearchWording& wording) {
  if (!wording.needs.empty()) return std::string(wording.needs);
  const auto& needs = rowOf(wording.id).needs;
  std::string clause;
  bool afterTech = false;
  for (const Need& need : needs) {
    const Tech* tech = std::get_if<Tech>(&need.subject);
    // Only a tech directly after another tech drops the verb. 物理 then 化学 gives "需要已开发物理" and then
    // "和化学"; with a building between them, the second tech starts a new "，已开发" part.
    if (tech != nullptr && afterTech) {
      clause += cat(conjunctionFor(needs), titleOf(*tech));
    } else {
      clause += cat(clause.empty() ? "需要" : "，", std::visit(Condition{need.amount}, need.subject));
    }
    afterTech = tech != nullptr;
  }
  return clause;
}

/// Resources that cost the same share their amount: 15000魔力和战力, 10,0000魔力、战力、文化.
std::string costClause(const ResearchWording& wording) {
  if (!wording.cost.empty()) return std::string(wording.cost);
  const Price& price = rowOf(wording.id).price;
  std::string clause = "花费";
  // Zero matches no positive cost, so the first amount is written out. Only neighbours are
  // compared: equal amounts share one number only if they stand side by side in the row.
  int previous = 0;
  for (const auto& [currency, amount] : price) {
    if (amount == previous) {
      clause += conjunctionFor(price);
    } else {
      clause += wording.plainDigits ? cat(amount) : ShowNum(amount);
    }
    clause += nameOf(currency);
    previous = amount;
  }
  return cat(clause, wording.verb);
}

Live<std::string> textOf(const ResearchWording& wording) {
  if (!wording.whole.empty()) return std::string(wording.whole);
  const std::string needs = needsClause(wording);
  // An empty preface or needs clause is dropped together with its comma, so the text never opens
  // with one.
  std::string text = cat(when(!wording.preface.empty(), wording.preface, "，"), when(!needs.empty(), needs, "，"),
                         costClause(wording), "，", wording.effect);
  if (wording.ending == nullptr) return text;
  // The closure holds its own copy of the text and of the function pointer, so it doesn't refer
  // back to the wording entry.
  return [text, ending = wording.ending](const GameDate& g) { return text + ending(g); };
}

/// Two items have help buttons that reach their topics by an alias.
std::string topicNameOf(Tech tech) { return cat(nameOf(tech), tech == Tech::Monkey_Majik ? "_help" : "help"); }

}  // namespace

Topics topicsFrom(std::span<const ResearchWording> wordings) {
  Topics topics;
  for (const ResearchWording& wording : wordings) {
    topics.push_back({.name = topicNameOf(wording.id),
                      .text = textOf(wording),
                      .secondLine = std::string(wording.flavour),
                      .onOpen = wording.onOpen});
  }
  return topics;
}

}  // namespace kelvoran
