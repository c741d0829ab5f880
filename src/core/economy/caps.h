#pragma once

#include "core/state/numbers.h"

namespace kelvoran {

struct Economy;
struct GameDate;

/// Works out every resource's storage cap: `Limit` and `LimitPlus`.
void updateCaps(const GameDate& g, Economy& economy);

/// What one level of a project adds to each cap that it raises.
Wide storagePerProjectLevel(const GameDate& g);

}  // namespace kelvoran
