#pragma once

#include <string>
#include <string_view>

#include "core/state/prestige_items.h"

namespace kelvoran {

struct GameDate;

int achievementCount(const GameDate& g);

/// What they add to the global rate from the second round on, in per cent.
int achievementBonus(const GameDate& g);

/// The name of the topic that tells how it is earned.
std::string topicOf(Achievement achievement);

/// What the gallery calls an ending that has been reached.
std::string_view galleryTitle(Ending ending);

}  // namespace kelvoran
