#pragma once

namespace kelvoran {

struct Economy;
struct GameDate;

/// Works out every resource's storage cap: `Limit` and `LimitPlus`.
void updateCaps(const GameDate& g, Economy& economy);

}  // namespace kelvoran
