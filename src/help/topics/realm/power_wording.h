#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "realm/power_units.h"

namespace kelvoran {

/// What a power unit's topic says in one tier.
struct TierText {
  /// Between "升级" and the body, where that is not the unit's name and a comma.
  std::optional<std::string> offered = {};
  /// Between "已满级" and the body, where that is not the unit's name.
  std::optional<std::string> full = {};
  std::string body;
  /// The price is written with its commas.
  bool grouped = false;
};

/// One text for each tier, or one for them all.
using TierTexts = std::initializer_list<TierText>;

std::string describe(const GameDate& g, PowerUnit unit, TierTexts tiers);

}  // namespace kelvoran
