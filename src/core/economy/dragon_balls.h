#pragma once

#include "core/state/numbers.h"

namespace kelvoran {

class Random;
struct GameDate;

/// The values of `DBType`.
inline constexpr int earthBalls = 0;
inline constexpr int namekBalls = 1;

inline constexpr int fullSetOfBalls = 7;

/// What the wishes made so far add to the odds against finding a ball.
Wide wishPenalty(const GameDate& g);
/// A draw for this kind succeeds `ballChance` times in `ballOdds`.
Wide ballChance(const GameDate& g, int kind);
Wide ballOdds(const GameDate& g, int kind);

/// The balls held of the kind being collected.
int ballsHeld(const GameDate& g);

/// The search is on, for this kind, and the set is not complete.
bool searchingFor(const GameDate& g, int kind);

/// Searches for so many ticks, and tells whether a ball was found, which is never more than one. Failures add up to a
/// guarantee.
bool 计算龙珠(GameDate& g, Random& random, int ticks);

}  // namespace kelvoran
