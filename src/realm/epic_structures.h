#pragma once

#include "core/state/game_date.h"
#include "core/state/numbers.h"
#include "core/state/price.h"

namespace kelvoran {

bool isShown(const GameDate& g, EpicStructure structure);
/// The price of the next level: the same number of each material.
Price structurePrice(const GameDate& g, EpicStructure structure);
int structureCap(const GameDate& g, EpicStructure structure);
/// The next level asks for materials whose research is still missing.
bool awaitsResearch(const GameDate& g, EpicStructure structure);

/// The level at which 时间胶囊 has been through all its prices. It stops there unless it is endless.
inline constexpr int capsuleCycle = 100;
bool capsuleIsEndless(const GameDate& g);

/// 诗学, as the materials and structures give it now.
Wide poetryOf(const GameDate& g);

}  // namespace kelvoran
