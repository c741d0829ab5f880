#pragma once

#include "platform/control.h"
#include "research/campaign.h"

namespace kelvoran {

/// Writes a fight's band, and how the realm measures up to it.
void showBand(Control& line, const GameDate& g, Band band);

/// How far a fight's bar is filled, from 0 to 1, in whole per cent.
float barFill(Wide progress, int cost);

}  // namespace kelvoran
