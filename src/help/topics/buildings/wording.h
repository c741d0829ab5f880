#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/game_date.h"
#include "core/state/numbers.h"
#include "platform/text.h"

namespace kelvoran::wording {

/// What a building's topic says of one tier.
struct Line {
  /// Follows "花费". "{魔力}" stands for the price in that resource and its name, "[魔力]" for the same in grouped
  /// digits.
  std::string purchase = {};
  /// Follows the purchase. Empty: as in the tier before.
  std::string effect = {};
  /// Told once the tier is complete and the next is closed. Empty: the effect.
  std::string whenFull = {};
};

/// Everything that a building's topic could say of the realm as it stands; the level picks the line.
struct Page {
  /// Stands between "已满级（Lv10），" and what is told of a complete tier.
  std::string subject = {};
  /// For level 0, where that has words of its own. Its effect defaults to the first tier's.
  Line unbuilt = {};
  /// One for each tier of the catalogue.
  std::vector<Line> tiers = {};
  /// Closed tiers, by their first level, of which nothing is told to a building that is already past that level.
  std::vector<int> blankAbove = {};
  /// Ends every text.
  std::string note = {};
  std::string_view secondLine = {};
  int picture = 0;
  int nightPicture = picture;
};

struct Entry {
  Building building;
  Page (*compose)(const GameDate& g, Wide level);
};

// By the age of the realm in which the buildings appear.
std::span<const Entry> villageEntries();
std::span<const Entry> townEntries();
std::span<const Entry> kingdomEntries();
std::span<const Entry> empireEntries();
std::span<const Entry> unlimitedEntries();

/// A building's level with the levels that others lend it.
inline std::string total(Wide levels) { return cat("（目前合计为", levels, "）"); }

/// -1 while the project is locked, which some totals count.
inline Wide projectLevel(const GameDate& g, Project project) { return g.Engineer[project].level; }

inline Wide builtLevel(const GameDate& g, Project project) { return std::max(g.Engineer[project].level, 0); }
inline Wide builtLevel(const GameDate& g, Temple temple) { return std::max(g.MaTempleLv[temple], 0); }

}  // namespace kelvoran::wording
