#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace kelvoran {

template <class E>
struct NamedItem {
  E item;
  std::string_view name;
};

/// The items of a family in ascending order, and what the player calls them.
template <class E, std::size_t N>
struct NameTable {
  std::array<E, N> items{};
  std::array<std::string_view, N> names{};

  /// Empty for a number that is no item.
  constexpr std::string_view nameOf(E item) const {
    const auto found = std::lower_bound(items.begin(), items.end(), item);
    if (found == items.end() || *found != item) return {};
    return names[static_cast<std::size_t>(found - items.begin())];
  }
};

template <class E, std::size_t N>
constexpr NameTable<E, N> nameTable(const NamedItem<E> (&rows)[N]) {
  NameTable<E, N> table;
  for (std::size_t i = 0; i < N; ++i) {
    table.items[i] = rows[i].item;
    table.names[i] = rows[i].name;
  }
  return table;
}

}  // namespace kelvoran
