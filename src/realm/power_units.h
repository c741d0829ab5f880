#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "core/state/numbers.h"
#include "core/state/price.h"

namespace kelvoran {

using PowerUnit = std::variant<Plant, Consumer>;

inline constexpr std::size_t powerUnitCount = 35;

/// Where plants and consumers are numbered together, the consumers start after this.
inline constexpr int consumerRows = 50;

/// The cap of a tier that only its price limits.
inline constexpr int uncapped = maxInt;

/// A run of units that are paid for alike. It begins at the cap of the tier before.
struct PowerTier {
  std::optional<Tech> research = {};
  int cap = 0;
  int first = 0;  ///< the amount asked for the tier's first unit
  int step = 0;
  int unitsPerStep = 1;
  Price shares = {};  ///< how many times the amount each currency pays
  std::string_view shortage = {};
};

struct PowerUnitRow {
  PowerUnit id;
  std::array<PowerTier, 3> tiers;
  /// The second tier applies as soon as it is researched, however few units stand.
  bool switchesOnResearch = false;
  /// The second tier's research shows the unit even while it is locked.
  bool shownOnResearch = false;
};

/// The plants, then the consumers: the order in which automatic building spends the stock.
std::span<const PowerUnitRow> powerUnits();
const PowerUnitRow& rowOf(PowerUnit unit);
/// Its place in `powerUnits`.
std::size_t placeOf(PowerUnit unit);
/// Its number among the plants, or among the consumers.
int number(PowerUnit unit);
bool isPlant(PowerUnit unit);
std::string_view nameOf(PowerUnit unit);
/// Research renames two of the plants on screen.
std::string_view shownName(const GameDate& g, PowerUnit unit);

Holding& unitsOf(GameDate& g, PowerUnit unit);
const Holding& unitsOf(const GameDate& g, PowerUnit unit);
bool buildsItself(const GameDate& g, PowerUnit unit);
bool isShown(const GameDate& g, PowerUnit unit);

/// The next unit of a kind. A locked kind is priced like one of which none has been built.
struct PowerOffer {
  std::size_t tier = 0;
  bool full = false;  ///< the tier is complete, and no later one is open
  Price price;
  std::string_view shortage;
};

/// What a build charges.
PowerOffer nextOffer(const GameDate& g, PowerUnit unit);
/// The same in the tier that the units built have reached, which is the one that the help describes.
PowerOffer offerByCount(const GameDate& g, PowerUnit unit);

enum class PowerUnitState : std::uint8_t { hidden, affordable, unaffordable, maxed };

/// A kind without a cap counts as maxed once its price no longer fits the storage.
PowerUnitState stateOf(const GameDate& g, PowerUnit unit, const PerResource<int>& caps);

}  // namespace kelvoran
