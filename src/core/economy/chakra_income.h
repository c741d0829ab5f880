#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/state/numbers.h"

namespace kelvoran {

struct Economy;
struct GameDate;

struct ChakraSource {
  std::string_view label;
  /// The figure that the amount depends on, where the player is shown it.
  std::optional<Wide> figure = {};
  Wide amount = 0;
  int most = 1;
  /// Earned, but not at work yet.
  bool dormant = false;
};

/// All that can add to the one chakra that the spirit yields by itself.
std::array<ChakraSource, 23> chakraSources(const GameDate& g, const Economy& economy);

/// The sum of the sources, raised by the third form.
int chakraIncome(const GameDate& g, const Economy& economy);

}  // namespace kelvoran
