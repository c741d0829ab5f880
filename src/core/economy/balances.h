#pragma once

#include "core/economy/ledger.h"
#include "core/state/industry_items.h"

namespace kelvoran {

struct GameDate;

/// What one running unit generates, or draws.
Wide wattsEach(const GameDate& g, Plant plant);
Wide wattsEach(const GameDate& g, Consumer consumer);
/// What each level of 小型动力炉 generates.
Wide engineWatts(const GameDate& g);
/// The calculation power that 缇洛制药 yields.
Wide pharmacyYield(const GameDate& g);

/// Generation less consumption, in watts.
Ledger powerBalance(const GameDate& g);

/// 演算力. Some of its sources stop in a power shortage, so `ElectricPower` must be up to date.
Ledger calculationBalance(const GameDate& g);

}  // namespace kelvoran
