/*
 * Wraps a Mersenne Twister engine behind the `Random` interface.
 */
#include "platform/random.h"

#include <random>

namespace kelvoran {
namespace {

class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

  int range(int low, int high) override {
    // The distribution includes both its ends, hence `high - 1`, and needs low <= high, hence the
    // guard.
    return high > low ? std::uniform_int_distribution(low, high - 1)(engine_) : low;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace

std::unique_ptr<Random> seededRandom(std::uint32_t seed) { return std::make_unique<SeededRandom>(seed); }

}  // namespace kelvoran
