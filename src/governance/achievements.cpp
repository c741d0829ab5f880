#include "governance/achievements.h"

#include <algorithm>

#include "core/state/game_date.h"

namespace kelvoran {

int achievementCount(const GameDate& g) {
  return static_cast<int>(std::ranges::count_if(all<Achievement>(), [&](Achievement a) { return g.achieved(a); }));
}

}  // namespace kelvoran
