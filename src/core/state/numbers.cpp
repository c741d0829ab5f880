/*
 * Narrows growing prices to int without overflow and groups the digits of large numbers.
 */
#include "core/state/numbers.h"

#include <cmath>

namespace kelvoran {

int floorToInt(double value) {
  // NaN is caught first because clamp would pass it on, and converting it to int is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::floor(value), minInt, maxInt));
}

float grown(float base, float factor, int level) {
  const double growth = std::pow(double{factor}, level);
  // Converting a double beyond float's range is undefined, so such growth becomes infinity, which
  // `floorToInt` later clamps.
  const bool fits = std::abs(growth) <= std::numeric_limits<float>::max();
  return (fits ? static_cast<float>(growth) : std::numeric_limits<float>::infinity()) * base;
}

int grownPrice(float base, float factor, int level) { return floorToInt(grown(base, factor, level)); }

std::string ShowNum(Wide value) {
  std::string digits = std::to_string(value);
  // Both positions count from the end, so 123456789 becomes 1,23456789 and then 1,2345,6789.
  if (value >= 100'000'000) digits.insert(digits.size() - 8, 1, ',');
  if (value >= 100'000) digits.insert(digits.size() - 4, 1, ',');
  return digits;
}

}  // namespace kelvoran
