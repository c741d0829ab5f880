#pragma once

#include <algorithm>
#include <span>

#include "research/catalogue.h"

namespace kelvoran {

// The catalogue's tables, which follow each other in the order of `Tech`.
std::span<const Research> firstTree();
std::span<const Research> secondTree();
std::span<const Research> thirdTree();
std::span<const Research> fourthTree();
std::span<const Research> milestones();

/// Rows are found by their place, so a table must skip no item.
constexpr bool inOrder(std::span<const Research> rows) {
  const auto gap = [](const Research& row, const Research& next) { return number(next.id) != number(row.id) + 1; };
  return std::ranges::adjacent_find(rows, gap) == rows.end();
}

}  // namespace kelvoran
