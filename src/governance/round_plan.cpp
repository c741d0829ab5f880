/*
 * Builds the plan for the next round from the record and the round's earnings, and answers what
 * that plan still allows. The record is only read; exchanges change the plan alone.
 */
#include "governance/round_plan.h"

#include <algorithm>

#include "core/state/numbers.h"
#include "realm/tarot.h"
#include "research/challenge_score.h"

namespace kelvoran {
namespace {

constexpr int experiencePerPoint = 20;

}  // namespace

RoundPlan freshPlan(const GameDate& g, int experience, int grimoires) {
  RoundPlan plan;
  plan.NowExp = saturate(Wide{g.Exp} + experience);
  plan.NowSEXP = g.SExp;
  // The allowance depends on this round's earnings, not on savings: 59 earned allows 2 points,
  // however much NowExp holds.
  plan.GetSEXPLimit = experience / experiencePerPoint;
  plan.ThisMaCode = grimoires;
  plan.StartPoint = g.Set8 && g.done(Tech::探索次元) && g.SExpLv[Skill::时间掌握] > 0;
  plan.UseExp = g.perks;
  for (const Skill skill : all<Skill>()) plan.UseSExp[skill] = g.SExpLv[skill];
  return plan;
}

// Level 0 allows 10 points and level 4 allows 30; from level 5 the cap is 99999.
int transcendenceCap(int level) { return level >= 5 ? 99'999 : 5 * std::max(level, 0) + 10; }

bool exchangeOpen(const RoundPlan& plan) {
  return plan.ThisSEXP < plan.GetSEXPLimit && plan.NowSEXP < transcendenceCap(plan.UseSExp[Skill::超越超越]);
}

void SExpChange(RoundPlan& plan) {
  if (plan.NowExp < experiencePerPoint || !exchangeOpen(plan)) return;
  plan.NowExp -= experiencePerPoint;
  ++plan.NowSEXP;
  ++plan.ThisSEXP;
}

int chosenChallengeCount(const RoundPlan& plan) { return static_cast<int>(std::ranges::count(plan.ChallengeOn, true)); }

int chosenChallengeScore(const RoundPlan& plan) {
  int score = 0;
  for (const Trial trial : all<Trial>()) {
    if (plan.ChallengeOn[trial]) score += scoreOf(trial);
  }
  return score;
}

bool isStarred(Trial trial) {
  return trial == Trial::工作你就输了 || trial == Trial::强敌 || trial == Trial::发展困难 || trial >= Trial::库存紧张;
}

bool mayChoose(const GameDate& g, Trial trial) {
  // Other trials pass at once; this one is refused while a single card is locked.
  return trial != Trial::命运暴走 || std::ranges::none_of(all<Card>(), [&g](Card card) { return isLocked(g, card); });
}

}  // namespace kelvoran
