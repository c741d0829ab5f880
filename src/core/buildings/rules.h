#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/buildings/catalogue.h"

namespace kelvoran {

/// The terms of a building's next level.
struct BuildingOffer {
  /// Its place among the building's tiers.
  std::size_t tier = 0;
  Price price;
  std::string_view shortage;
  /// The tier has no last level.
  bool endless = false;
};

/// An amount less the colony satellite's discount: 5 % a level, at most half.
int satelliteDiscounted(const GameDate& g, int amount);

bool tierOpen(const GameDate& g, Building building, const BuildingTier& tier);

/// The terms of the tier that the building's level lies in, whether or not that tier is open.
BuildingOffer listedOffer(const GameDate& g, Building building);

/// The next level of a building as the player sees it now; none while it is untamed, at its cap or its tier is closed.
std::optional<BuildingOffer> nextOffer(const GameDate& g, Building building);

/// Whether the realm has discovered the building.
bool buildingShown(const GameDate& g, Building building);

std::string_view buildingTitle(const GameDate& g, Building building);

/// How a building's row stands, on the build screen and in the auto-build dialog.
struct BuildingStanding {
  bool shown = false;
  std::string_view title;
  int level = 0;
  /// A closed tier counts as the cap.
  bool atCap = false;
  bool endless = false;
  bool affordable = false;
  /// Only endless tiers are held against the storage caps.
  bool beyondStorage = false;
  /// By the hide switch.
  bool hidden = false;
};

BuildingStanding standingOf(const GameDate& g, Building building, const PerResource<int>& caps);

/// The port and the dig site reach level 10 for nothing once their second tiers are researched.
void grantFreeLevels(GameDate& g);

}  // namespace kelvoran
