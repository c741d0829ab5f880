#pragma once

#include <cstdint>
#include <string>

namespace kelvoran {

struct GameDate;

/// A line of the ticker.
struct Tip {
  /// What a tap on it may earn.
  enum class Prize : std::uint8_t { none, tickerAchievement, advertAchievements };

  std::string text;
  Prize prize = Prize::none;
};

inline constexpr int tipCount = 38;
/// The tip that points to the settings and the tutorial.
inline constexpr int openingTip = 9;

/// The tip of this number, from 1, as it reads now: a few change as the realm grows.
Tip tip(const GameDate& g, int number);

}  // namespace kelvoran
