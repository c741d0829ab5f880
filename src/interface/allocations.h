#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvoran {

struct GameDate;

/// The kinds of thing of which the player chooses how much runs.
enum class Family : std::uint8_t { policies, policyExtras, plants, consumers, epicLines, trainings };

inline constexpr std::array allFamilies{Family::policies,  Family::policyExtras, Family::plants,
                                        Family::consumers, Family::epicLines,    Family::trainings};

/// One such choice, as it stands in a record.
struct Allocation {
  /// Its step buttons are this and "+1" or "-1". Empty where holding them is no shortcut.
  std::string shortcut;
  /// What stands before its level in a preview.
  std::string label;
  int& inUse;
  /// -1 while the item is locked.
  int bound;
};

/// In the order in which a preset lists them.
std::vector<Allocation> allocations(GameDate& g, Family family);

}  // namespace kelvoran
