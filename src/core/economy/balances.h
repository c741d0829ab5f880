#pragma once

#include "core/economy/ledger.h"

namespace kelvoran {

struct GameDate;

/// Generation less consumption, in watts.
Ledger powerBalance(const GameDate& g);

/// 演算力. Some of its sources stop in a power shortage, so `ElectricPower` must be up to date.
Ledger calculationBalance(const GameDate& g);

}  // namespace kelvoran
