#pragma once

#include <string>
#include <string_view>

#include "core/state/price.h"

namespace kelvoran {

/// What its button is called.
std::string_view titleOf(Facility facility);
bool isShown(const GameDate& g, Facility facility);

/// Never below 0.
int facilityCap(const GameDate& g, Facility facility);
bool isMaxed(const GameDate& g, Facility facility);
/// The cap of 游戏主机 but for the one level that 喜加一 throws in.
int consoleGeneration(const GameDate& g);

/// What the next level costs of each thing that it is paid in.
int facilityCost(const GameDate& g, Facility facility);
Price facilityPrice(const GameDate& g, Facility facility);
std::string shortageOf(Facility facility);

}  // namespace kelvoran
