#pragma once

namespace kelvoran {

struct GameDate;

/// How many achievements are held; each raises the global rate.
int achievementCount(const GameDate& g);

}  // namespace kelvoran
