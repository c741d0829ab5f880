/*
 * Adds up two limits from the record, each from a shared part and terms of its own, and saturates
 * the result to an int.
 */
#include "governance/slots.h"

#include <algorithm>

#include "core/state/game_date.h"
#include "core/state/numbers.h"

namespace kelvoran {
namespace {

/// What raises both limits alike.
Wide sharedSlots(const GameDate& g) {
  // The structure counts only from level 1 to 10 and adds nothing at 11. With 市政厅 at 7 and the
  // structure at 4, the shared part is 2 + 4 = 6.
  const int structure = g.EpicBLv[EpicStructure::穿梭站];
  return g.Engineer[Project::市政厅].level / 3 + (structure >= 1 && structure <= 10 ? structure : 0);
}

}  // namespace

int permitLimit(const GameDate& g) {
  if (g.under(Trial::土地公有)) return 0;
  Wide permits = 1 + sharedSlots(g) + g.ExpDB[WishCounter::扩建许可] + g.perks[Perk::土地规划] +
                 g.chakraBuff3[Mastery::房地产精通];
  if (g.done(Tech::近代化改造)) permits += std::max(g.level(Artefact::IBN5100), 0) / 5;
  return saturate(permits + std::max(g.ParliamentLvLong[LongBill::重视扩展性], 0));
}

int autoBuildLimit(const GameDate& g) {
  return saturate(3 + sharedSlots(g) + g.ExpDB[WishCounter::自主建设] + g.perks[Perk::权力下放] +
                  g.chakraBuff3[Mastery::自主建设精通] + g.chakraBuff3[Mastery::偷懒的极限] +
                  std::max(g.level(Artefact::石假面), 0) / 5 + std::max(g.ParliamentLvLong[LongBill::重视自主性], 0));
}

}  // namespace kelvoran
