#pragma once

#include "core/state/game_date.h"

namespace kelvoran {

/// Whether the kings have taken the field.
bool kingsOpen(const GameDate& g);

/// The most that either of a king's two trainings can be set to.
int MaxGrow(const GameDate& g, King king);

}  // namespace kelvoran
