#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "core/state/price.h"

namespace kelvoran {

/// The building's own expansion permit.
struct OwnPermit {};
inline constexpr OwnPermit ownPermit;

/// What opens a tier: nothing, a research item or a permit.
using TierGate = std::variant<std::monostate, Tech, OwnPermit>;

/// A run of levels that are paid for in the same resources. Its price climbs in equal steps, except in the last tier
/// of a building without a cap, where it grows by a factor.
struct BuildingTier {
  int from = 0;
  TierGate needs = {};
  /// The research that closes it again.
  std::optional<Tech> until = {};
  /// Of its first level.
  Price price = {};
  /// What each further level adds to every amount; 0 for as much again as the first level's.
  int step = 0;
  /// Added to a growing price, and does not grow with it.
  int surcharge = 0;
  /// A permit's tier that the colony satellite does not make cheaper.
  bool undiscounted = false;
  std::string_view shortage = {};
};

struct BuildingRow {
  Building id;
  /// The name of its action, which is also the caption of its button.
  std::string_view handler;
  /// The other name of its button.
  std::string_view control;
  /// Its caption once the second tier has been researched.
  std::string_view laterTitle = {};
  /// None for the first four, which are shown once tamed.
  std::optional<Tech> shownBy = {};
  /// Granted for level 30.
  std::optional<Achievement> trophy = {};
  /// None where the last tier has no end.
  std::optional<int> cap = {};
  std::vector<BuildingTier> tiers = {};
};

/// In the order of the screen, which is also the order in which automatic level-ups are served from a scarce stock.
std::span<const BuildingRow> buildingRows();

const BuildingRow& rowOf(Building building);

/// A creature that must be won over with power before it can be raised.
struct Taming {
  Building creature;
  std::string_view handler;
  std::string_view control;
  int powerCost = 0;
};

/// Each is offered once the one before it is done.
inline constexpr std::array<Taming, 3> tamings{{
    {.creature = Building::史莱姆, .handler = "驯服史莱姆", .control = "bottonSlmOn", .powerCost = 10},
    {.creature = Building::蝙蝠, .handler = "驯服蝙蝠", .control = "bottonBatOn", .powerCost = 50},
    {.creature = Building::哥布林, .handler = "驯服哥布林", .control = "bottonGoblinOn", .powerCost = 300},
}};

/// Holds something for each creature that can be tamed.
template <class T>
using PerTaming = EnumArray<Building, T, tamings.size(), number(Building::史莱姆)>;

constexpr const Taming& tamingOf(Building creature) { return tamings.at(number(creature) - number(Building::史莱姆)); }

}  // namespace kelvoran
