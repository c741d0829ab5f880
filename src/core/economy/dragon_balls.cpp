/*
 * Decides whether a stretch of ticks turns up a dragon ball. ballChance is weighed against
 * ballOdds in each draw, and failed draws build up DragonBallGuarantee in the record, so bad luck
 * carries over between calls.
 */
#include "core/economy/dragon_balls.h"

#include "core/economy/levels.h"
#include "platform/random.h"

namespace kelvoran {
namespace {

int rarity(int kind) { return kind == namekBalls ? 3 : 1; }

}  // namespace

Wide wishPenalty(const GameDate& g) { return 100'000 * positive(g.DragonBallTimes - level(g, Mastery::寻找龙珠精通)); }

Wide ballOdds(const GameDate& g, int kind) { return rarity(kind) * (700'000 + wishPenalty(g)); }

Wide ballChance(const GameDate& g, int kind) {
  const Wide radars = std::min<Wide>(inUse(g, Consumer::雷达), kind == namekBalls ? 30 : 10);
  const Wide missing = Wide{fullSetOfBalls} - (kind == namekBalls ? g.NDB : g.DragonBall);
  // The second part shrinks as the set fills: 10 radars, 2 policies and 5 missing balls give 100,
  // with 1 missing only 20.
  return 2 * (workingSatellites(g) + level(g, ShortBill::龙珠调查)) +
         product(radars * inUse(g, Policy::寻找龙珠), missing);
}

int ballsHeld(const GameDate& g) {
  if (g.DBType == namekBalls) return g.NDB;
  return g.DBType == earthBalls ? g.DragonBall : 0;
}

bool searchingFor(const GameDate& g, int kind) {
  return g.DBType == kind && g.done(Tech::纳美克星宝物) && ballsHeld(g) < fullSetOfBalls && g.Calculate > 0 &&
         inUse(g, Policy::寻找龙珠) > 0;
}

// Does not check for a full set or an active search, so callers need searchingFor first. One call
// finds at most one ball and drops the remaining draws.
bool 计算龙珠(GameDate& g, Random& random, int ticks) {
  const int ceiling = saturate(ballOdds(g, g.DBType) + rarity(g.DBType));
  const Wide luck = ballChance(g, g.DBType);
  // Up to ten ticks at once, as from a tap, are worth a single draw.
  for (Wide draws = ticks > 10 ? Wide{ticks} + 1 : 1; draws > 0; --draws) {
    gain(g.DragonBallGuarantee, luck);
    if (luck >= random.range(1, ceiling) || g.DragonBallGuarantee >= saturate(Wide{3} * ceiling)) {
      g.DragonBallGuarantee = 0;
      ++(g.DBType == namekBalls ? g.NDB : g.DragonBall);
      return true;
    }
  }
  return false;
}

}  // namespace kelvoran
