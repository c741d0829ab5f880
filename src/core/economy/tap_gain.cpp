/*
 * Decides what one tap yields from the techs, the perk and an overload: whole ticks where 龙语 or
 * the restored throne allows them, otherwise points that depend on the techs.
 */
#include "core/economy/tap_gain.h"

#include "core/economy/levels.h"

namespace kelvoran {
namespace {

/// At its fifth level the perk gives way to the forms that the player chooses.
Wide transformation(const GameDate& g) {
  const Wide perk = level(g, Perk::三段变身);
  return perk < 5 ? perk : level(g, Form::第一形态);
}

}  // namespace

int throneTicks(const GameDate& g) { return saturate(std::max<Wide>(transformation(g), 1)); }

// At perk level 3 this gives 4 ticks, where throneTicks gives 3.
int dragonTongueTicks(const GameDate& g) { return saturate(transformation(g) + 1); }

TapGain tapGain(const GameDate& g, bool overloaded) {
  const bool dragonTongue = g.done(Tech::龙语);
  const bool throne = g.done(Tech::修复王座);
  if (!overloaded) {
    if (dragonTongue) return {.ticks = dragonTongueTicks(g)};
    // With the perk at level 0 the throne gives no ticks, and the tap goes on to the points below.
    if (throne && level(g, Perk::三段变身) > 0) return {.ticks = throneTicks(g)};
  }
  if (!g.done(Tech::武器)) return {.points = 1};
  if (g.done(Tech::铁制武器) && !throne) return {.points = 30, .science = 30};
  if (throne && !dragonTongue) return {.points = 50, .science = 50, .culture = 5};
  return {.points = 5, .science = 5};
}

bool tappingForbidden(const GameDate& g) { return g.under(Trial::工作你就输了) && g.done(Tech::魔王城夺还); }

}  // namespace kelvoran
