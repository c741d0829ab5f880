#pragma once

#include <string>

namespace kelvoran {

struct GameDate;

/// Puts back into range what the rules use as an index or a divisor. Only an altered save needs it.
void repairRanges(GameDate& g);

/// Brings a loaded record into line with this version's rules. Gives what the player should be told, if anything.
std::string EXPReturn(GameDate& g);

}  // namespace kelvoran
