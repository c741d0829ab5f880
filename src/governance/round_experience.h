#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/numbers.h"

namespace kelvoran {

struct GameDate;

/// One of the things for which the end of a round pays.
struct Merit {
  /// Under which line the end of the round sums it up.
  enum class Heading : std::uint8_t { rounds, engineering, buildings, military, hegemony, poetry, challenges, other };

  std::string_view label;
  /// The figure that the amount depends on, where the player is shown it.
  std::optional<Wide> figure = {};
  Wide amount = 0;
  Heading heading = Heading::other;
  bool listed = true;
  /// What the situation analysis lists in its place, where it reckons otherwise than the end of the round.
  std::optional<Wide> foreseen = {};
};

std::array<Merit, 19> experienceMerits(const GameDate& g);
std::array<Merit, 9> grimoireMerits(const GameDate& g);

/// Poetry reaches a milestone with each doubling of this measure.
Wide poetryMeasure(const GameDate& g);
Wide poetryMilestones(const GameDate& g);

/// A round that began with the World War earns no experience, and is not counted, until it has left this dimension.
bool roundForfeit(const GameDate& g);

/// What the round would pay if it ended now.
struct RoundExperience {
  int experience = 0;
  int grimoires = 0;
};

RoundExperience roundExperience(const GameDate& g);

/// The account that the player is shown before ending the round.
std::string experienceBreakdown(const GameDate& g);

/// The buildings at level 40 or more, with those that 做假账精通 makes up.
int DoLv40Num(const GameDate& g);

}  // namespace kelvoran
