#pragma once

#include "core/state/game_date.h"
#include "platform/random.h"

namespace kelvoran {

/// `g` with some or all of its numbers at the ends of their types, or next to zero, as an edited save might have them.
GameDate hostileRecord(GameDate g, Random& random);

}  // namespace kelvoran
