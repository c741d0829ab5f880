#pragma once

#include "core/state/price.h"

namespace kelvoran {

/// Whether the crafting screen lists it.
bool offered(const GameDate& g, Artefact artefact);
int capOf(const GameDate& g, Artefact artefact);

/// The materials of the next level.
Price priceOf(const GameDate& g, Artefact artefact);
/// From level 25 on, most artefacts take a grimoire as well.
bool isLateLevel(const GameDate& g, Artefact artefact);
bool takesGrimoire(const GameDate& g, Artefact artefact);

/// What each level of 特斯拉线圈 generates.
int wattsPerCoil(const GameDate& g);

bool canRaise(const GameDate& g, Artefact artefact);
/// Buys the next level, or changes nothing.
bool raiseLevel(GameDate& g, Artefact artefact);

}  // namespace kelvoran
