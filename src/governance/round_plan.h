#pragma once

#include "core/state/game_date.h"

namespace kelvoran {

/// What the player has chosen for the next round. The record learns of it only when that round begins.
struct RoundPlan {
  int NowExp = 0;           ///< Experience left to spend.
  int NowSEXP = 0;          ///< Transcendence points left to spend.
  int GetSEXPLimit = 0;     ///< How many points the ending round's experience may be exchanged for.
  int ThisSEXP = 0;         ///< How many it has been.
  int ThisMaCode = 0;       ///< Grimoires earned by the ending round.
  bool StartPoint = false;  ///< The next round takes the World War head start.
  decltype(GameDate::perks) UseExp;
  EnumArray<Skill, int, 11> UseSExp;
  EnumArray<Trial, bool, 16, 1> ChallengeOn;
};

/// The plan before anything is chosen, for a round that has earned this much.
RoundPlan freshPlan(const GameDate& g, int experience, int grimoires);

/// How many transcendence points may be held at this level of 超越超越.
int transcendenceCap(int level);
/// Neither the round's allowance nor the cap stands in the way of another exchange.
bool exchangeOpen(const RoundPlan& plan);
/// Buys one transcendence point with experience, if it may.
void SExpChange(RoundPlan& plan);

int chosenChallengeCount(const RoundPlan& plan);
int chosenChallengeScore(const RoundPlan& plan);
/// Finishing it for the first time brings a lasting reward.
bool isStarred(Trial trial);
/// 命运暴走 reverses every tarot card, so all of them must have been unlocked.
bool mayChoose(const GameDate& g, Trial trial);

}  // namespace kelvoran
