#pragma once

#include "core/state/game_date.h"

namespace kelvoran {

// Sample games for tests, benchmarks and screenshots. To play one, assign it to the player's record on the start panel
// and tap New game.

/// The first round, soon after the castle has been retaken.
GameDate earlyRecord();

/// The third round, on the eve of the crossing: power, crafting, the first facilities and some automation.
GameDate middleRecord();

/// The thirtieth round, with everything unlocked and all automation on.
GameDate lateRecord();

}  // namespace kelvoran
