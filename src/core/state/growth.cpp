/*
 * Computes three price growth factors afresh from the perks and the trial in the given game state.
 */
#include "core/state/growth.h"

#include <algorithm>

#include "core/state/game_date.h"

namespace kelvoran {

Growth growth(const GameDate& g) {
  Growth factors{.Creep = 1.2F, .Creep2 = 1.4F, .Creep3 = 1.2F};
  if (const int thrift = g.perks[Perk::节约]; thrift > 0) {
    // Level 1 gives 1.18 and 1.35; from level 10 on, 9 or more steps hold both at their floors,
    // 1.09 and 1.17.
    const auto steps = static_cast<float>(thrift - 1);
    factors.Creep = std::max(steps * -0.01F + 1.18F, 1.09F);
    factors.Creep2 = std::max(steps * -0.02F + 1.35F, 1.17F);
  }
  if (const int planning = g.perks[Perk::建设规划]; planning > 0) {
    factors.Creep3 = static_cast<float>(planning) * -0.01F + 1.2F;
  }
  // Comes last, as the branches above assign outright and would erase the surcharge.
  if (g.under(Trial::浪费)) {
    factors.Creep += 0.1F;
    factors.Creep2 += 0.1F;
    factors.Creep3 += 0.1F;
  }
  return factors;
}

}  // namespace kelvoran
