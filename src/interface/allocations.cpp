/*
 * Lists, for one family at a time, how much of each item runs and how much may. `allocations`
 * picks the builder: `holdings` serves the four families stored as `Holding` arrays, while epic
 * lines and trainings read their amounts from elsewhere in the record. Each row refers to the
 * record's own number, so writing to `inUse` changes the game, and rows must not outlive the
 * record.
 */
#include "interface/allocations.h"

#include <utility>

#include "core/state/game_date.h"
#include "platform/text.h"
#include "realm/kings.h"

namespace kelvoran {
namespace {

/// An item that changes its title in the course of a round is listed under both.
std::string labelOf(std::string_view item) {
  // These labels already end in their own "Lv" and are returned as they stand. Other items get "
  // Lv" added.
  constexpr std::pair<std::string_view, std::string_view> retitled[] = {
      {"食物配给", "食物配给/食戟；Lv"}, {"奴隶买卖", "奴隶买卖/人类牧场 Lv"}, {"圣女审判", "圣女审判/圣女入教 Lv"},
      {"水车发电", "水车/水力发电 Lv"},  {"风车发电", "风车/风力发电 Lv"},
  };
  for (const auto& [name, label] : retitled) {
    if (name == item) return std::string(label);
  }
  return cat(item, " Lv");
}

template <class Item, std::size_t count>
std::vector<Allocation> holdings(EnumArray<Item, Holding, count, 1>& family) {
  // A row holds a reference and so can't be assigned; code that sorts or overwrites rows won't
  // compile.
  std::vector<Allocation> rows;
  for (const Item item : all<Item>()) {
    rows.push_back({std::string(nameOf(item)), labelOf(nameOf(item)), family[item].inUse, family[item].owned});
  }
  return rows;
}

std::vector<Allocation> policyExtras(GameDate& g) {
  std::vector<Allocation> rows = holdings(g.PoliticsEX);
  for (Allocation& row : rows) {
    // The item keeps its row, its label and its amounts; only the shortcut is blanked.
    if (row.shortcut == nameOf(PolicyExtra::禁断研究室)) row.shortcut.clear();
  }
  return rows;
}

std::vector<Allocation> epicLines(GameDate& g) {
  std::vector<Allocation> rows;
  for (const EpicLine line : all<EpicLine>()) {
    // 夸克 gets no row, so its amount can't be read or set through this list.
    if (line == EpicLine::夸克) continue;
    rows.push_back({std::string(nameOf(line)), labelOf(nameOf(line)), g.EpicAUseLv[line], g.EpicAMaxLv[line]});
  }
  return rows;
}

std::vector<Allocation> trainings(GameDate& g) {
  std::vector<Allocation> rows;
  for (const King king : all<King>()) {
    for (const KingSlot slot : {KingSlot::firstTraining, KingSlot::secondTraining}) {
      const KingSkill training = skillOf(king, slot);
      // Both trainings of a king get the same bound, each for itself: it isn't a total that they
      // share. The label joins king and skill, while the shortcut uses the training's own name.
      rows.push_back({trainingName(training), labelOf(cat(nameOf(king), " ", nameOf(training))),
                      g.SitennouSkill[training], MaxGrow(g, king)});
    }
  }
  return rows;
}

}  // namespace

std::vector<Allocation> allocations(GameDate& g, Family family) {
  switch (family) {
    case Family::policies: return holdings(g.Politics);
    case Family::policyExtras: return policyExtras(g);
    case Family::plants: return holdings(g.GetElectric);
    case Family::consumers: return holdings(g.UseElectric);
    case Family::epicLines: return epicLines(g);
    case Family::trainings: return trainings(g);
  }
  // Reached only by a value that is none of the enumerators, which gets an empty list.
  return {};
}

}  // namespace kelvoran
