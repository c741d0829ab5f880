#pragma once

#include "core/economy/ledger.h"
#include "research/campaign.h"

namespace kelvoran {

// The two penalties on the global rate, in per cent. The second takes over from the first.

/// Mankind strikes back unless the realm out-thinks it.
struct Harassment {
  /// That of the furthest conquest. Here a calculation power equal to a bound is not enough.
  Band band;
  int penalty = 0;
};

bool harassmentInForce(const GameDate& g);
Harassment harassment(const GameDate& g);

/// 位面斥力: the other dimensions reject the realm. It starts as it is before the first duel.
struct Repulsion {
  int W_X = 50;       ///< from the environment
  int W_Y = 0;        ///< from this round's taps
  int W_Y1 = 10'000;  ///< taps for each per cent of that
  int W_Y2 = 50;      ///< the most that taps can cause
  int Strike = 0;     ///< from overwork
  int W_A = 0;        ///< the offsets, less the realm's own causes
  int W_Z = 0;        ///< the penalty that is left
  int W_B = 0;        ///< the offsets that are left over
};

bool repulsionInForce(const GameDate& g);
Repulsion repulsion(const GameDate& g);

/// The terms of `W_A`: offsets are credited, causes debited.
Ledger repulsionOffsets(const GameDate& g);

/// What the duels won by reasoning alone offset, once 以理服人 is in force.
Wide persuasionOffset(const GameDate& g);

/// `W_X` after so many duels won, before milestones, challenges and cards.
int environmentAfter(int duelsWon);

/// After so many duels won: `W_Y1` and `W_Y2`.
struct TapPenalty {
  int tapsPerPoint = 0;
  int cap = 0;
};
TapPenalty tapPenaltyAfter(int duelsWon);

/// The hours of overtime that the realm still has to recover from.
int overworkedHours(const GameDate& g);
/// The hours of it that pass without a strike.
Wide toleratedOverwork(const GameDate& g);
/// What the bills and the perks cannot bring `strikeCap` below.
int lowestStrikeCap(const GameDate& g);
/// The most repulsion that a strike can cause.
Wide strikeCap(const GameDate& g);

}  // namespace kelvoran
