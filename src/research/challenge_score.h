#pragma once

#include "core/state/game_date.h"

namespace kelvoran {

/// What a challenge is worth.
int scoreOf(Trial trial);

/// The challenge is in force and the round has come far enough for it to count.
bool fulfilled(const GameDate& g, Trial trial);

/// The worth of all the challenges fulfilled in this round.
int ChallengeScore(const GameDate& g);

/// The grimoires that a score brings at the end of the round.
int ChallengeScoreMC(int score);

/// The experience that it brings.
constexpr int challengeExperience(int score) { return score / 10; }

}  // namespace kelvoran
