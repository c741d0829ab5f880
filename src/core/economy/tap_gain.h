#pragma once

namespace kelvoran {

struct GameDate;

/// What one tap of 积蓄力量 gives: whole ticks of production late in a round, else a few points.
struct TapGain {
  int ticks = 0;
  /// Of mana and of power.
  int points = 0;
  int science = 0;
  int culture = 0;
};

/// The ticks that a tap gives from the restored throne, with the perk 三段变身, and those it gives after 龙语.
int throneTicks(const GameDate& g);
int dragonTongueTicks(const GameDate& g);

/// During an overload a tap gives points, never ticks.
TapGain tapGain(const GameDate& g, bool overloaded = false);

/// The challenge 工作你就输了 ends all tapping with the first milestone.
bool tappingForbidden(const GameDate& g);

}  // namespace kelvoran
