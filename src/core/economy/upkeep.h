#pragma once

namespace kelvoran {

class Amounts;
struct Economy;
struct GameDate;

/// Takes what the running epic lines and the kings' trainings cost from incomes that are already buffed.
void chargeUpkeep(const GameDate& g, Amounts& income);

/// Advances every epic line and training whose upkeep the incomes cover.
void advanceLinesAndKings(GameDate& g, const Economy& economy, int ticks);

}  // namespace kelvoran
