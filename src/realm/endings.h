#pragma once

#include <string_view>

#include "core/state/prestige_items.h"

namespace kelvoran {

struct GameDate;

/// The endings reached in any round, but for 总之赶快结局, which asks nothing of the player.
int earnedEndings(const GameDate& g);

/// Its conditions hold, and the round has not had its ending yet.
bool canChoose(const GameDate& g, Ending ending);

/// Records the ending, for this round and for good, and takes what it costs.
void reach(GameDate& g, Ending ending);

std::string_view storyOf(Ending ending);

}  // namespace kelvoran
