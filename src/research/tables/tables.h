#pragma once

#include <algorithm>
#include <span>

#include "research/catalogue.h"

namespace kelvoran {

// The catalogue's tables, which follow each other in the order of `Tech`. Each has its help texts in the file of the
// same name under help/topics/research/.
std::span<const Research> villageResearch();
std::span<const Research> townResearch();
std::span<const Research> kingdomResearch();
std::span<const Research> empireResearch();
std::span<const Research> dimensionResearch();
std::span<const Research> revolutionResearch();
std::span<const Research> spaceAgeResearch();
std::span<const Research> milestones();

/// Rows are found by their place, so a table must skip no item.
constexpr bool inOrder(std::span<const Research> rows) {
  const auto gap = [](const Research& row, const Research& next) { return number(next.id) != number(row.id) + 1; };
  return std::ranges::adjacent_find(rows, gap) == rows.end();
}

}  // namespace kelvoran
