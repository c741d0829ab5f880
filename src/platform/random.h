#pragma once

#include <cstdint>
#include <memory>

namespace kelvoran {

class Random {
 public:
  virtual ~Random() = default;
  /// A uniform integer from `low` up to but not including `high`; `low` where that leaves none.
  virtual int range(int low, int high) = 0;
};

/// The same seed gives the same draws.
std::unique_ptr<Random> seededRandom(std::uint32_t seed);

}  // namespace kelvoran
