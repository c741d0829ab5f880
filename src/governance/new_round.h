#pragma once

#include "governance/round_plan.h"

namespace kelvoran {

/// Ends the round and writes the next: the plan takes effect, and what lasts only a round starts afresh.
void DoReStart(GameDate& g, const RoundPlan& plan);

/// The head start: takes a round that has just begun to the eve of the World War.
void NewStartWar(GameDate& g);

/// Clears what earlier rounds have left behind. The running round, the challenges and the settings stay.
void DoDelet(GameDate& g);

}  // namespace kelvoran
