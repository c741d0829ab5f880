#pragma once

#include "core/state/game_date.h"
#include "core/state/price.h"

namespace kelvoran {

bool isLocked(const GameDate& g, Card card);

/// What unlocking a card takes besides one grimoire.
Cost unlockCost(Card card);
bool canUnlock(const GameDate& g, Card card);

/// 1 upright, -1 reversed; anything else counts as neutral.
int settingOf(const GameDate& g, Card card);
/// A reversed card makes room for one more upright.
int settingsTotal(const GameDate& g);
int settingsLimit(const GameDate& g);

}  // namespace kelvoran
