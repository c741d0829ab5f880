#pragma once

namespace kelvoran {

struct Economy;
struct GameDate;

/// Works out `Buff`, `AllBuff`, `BuffLimit` and `BuffR`. Two policies buff only while the mana income covers them.
void updateBuffs(const GameDate& g, bool manaSuffices, Economy& economy);

}  // namespace kelvoran
