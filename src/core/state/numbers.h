#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

namespace kelvoran {

/// What sums and products are worked out in before they are stored.
using Wide = std::int64_t;

inline constexpr int maxInt = std::numeric_limits<int>::max();
inline constexpr int minInt = std::numeric_limits<int>::min();

/// The nearest value that fits a 32-bit field.
constexpr int saturate(Wide value) { return static_cast<int>(std::clamp<Wide>(value, minInt, maxInt)); }

/// Adds to a field, stopping at the ends of its type.
template <std::signed_integral Field>
constexpr void gain(Field& field, Wide amount) {
  using Limits = std::numeric_limits<Field>;
  if (__builtin_add_overflow(field, amount, &field)) field = amount > 0 ? Limits::max() : Limits::min();
}

/// Rounds down to the nearest value that fits; not a number gives 0.
int floorToInt(double value);

/// `base` × `factor` ^ `level` in single precision, as every growing price is: doubles would give other prices.
float grown(float base, float factor, int level);

/// `grown`, rounded down.
int grownPrice(float base, float factor, int level);

/// From 100000 up, a comma before the last four digits and another before the last eight: "10,0000".
std::string ShowNum(Wide value);

}  // namespace kelvoran
