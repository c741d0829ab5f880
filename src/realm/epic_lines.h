#pragma once

#include <string_view>

#include "core/state/game_date.h"
#include "core/state/numbers.h"
#include "core/state/price.h"

namespace kelvoran {

bool isShown(const GameDate& g, EpicLine line);
/// The price of one more line: the same amount of each currency. 夸克 has none, as its lines come with the colliders.
Price linePrice(const GameDate& g, EpicLine line);
/// How many lines may be built.
int lineCap(const GameDate& g, EpicLine line);
std::string_view shortageOf(EpicLine line);

/// The progress that makes one unit, which the player knows as 工艺难度: before any bonus, and as it stands.
int baseDifficulty(EpicLine line);
int craftDifficulty(const GameDate& g, EpicLine line);
/// How many 以太币 the mastery of mining lets the realm hold before each further one makes the next harder.
Wide easyCoinsByMastery(const GameDate& g);

/// The 夸克 lines that so many running colliders amount to.
int quarkLines(const GameDate& g, int colliders);

}  // namespace kelvoran
