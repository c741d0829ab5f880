#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

namespace kelvoran {

/// An item's number, as saves and menus know it.
template <class E>
  requires std::is_enum_v<E>
constexpr int number(E item) {
  return static_cast<int>(item);
}

/// Every item of a family, in order. Each family's header declares its own.
template <class E>
std::span<const E> all() = delete;

/// An array that only the items of one family can index; the item numbered `first` is element 0.
/// Iteration covers all N elements, including any that belong to no item.
template <class E, class T, std::size_t N, int first = 0>
struct EnumArray {
  std::array<T, N> elements{};

  constexpr T& operator[](E item) { return elements[static_cast<std::size_t>(number(item) - first)]; }
  constexpr const T& operator[](E item) const { return elements[static_cast<std::size_t>(number(item) - first)]; }

  constexpr auto begin() { return elements.begin(); }
  constexpr auto begin() const { return elements.begin(); }
  constexpr auto end() { return elements.end(); }
  constexpr auto end() const { return elements.end(); }
  static constexpr std::size_t size() { return N; }
  constexpr void fill(const T& value) { elements.fill(value); }

  bool operator==(const EnumArray&) const = default;
};

}  // namespace kelvoran
