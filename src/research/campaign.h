#pragma once

#include <optional>
#include <string>

#include "core/state/numbers.h"
#include "research/catalogue.h"

namespace kelvoran {

inline constexpr int targetCount = number(Target::占领次元裂缝) + 1;
inline constexpr int duelCount = number(Duel::第七王子);

/// The calculation power that a fight asks for (战术等级).
struct Band {
  int low = 0;   ///< Below this nothing can be poured in.
  int high = 0;  ///< Below this everything counts half.
};

/// How much of a pour counts.
enum class Effect { none, half, full };

/// A fight without a band always has the full effect.
Effect effectIn(const GameDate& g, const std::optional<Band>& band);

/// What one pour of power or culture does to a fight.
struct Pour {
  int spent = 0;
  int progress = 0;  ///< Of a pour that does not finish the fight.
  bool finishes = false;
};

/// Pours `stock` / `divisor` into a fight that is `missing` short of its end. At half effect the whole share is paid;
/// the finishing pour pays only for what was missing.
Pour pour(int stock, int divisor, Effect effect, Wide missing);

/// A place to invade.
struct Conquest {
  Target id;
  int cost = 0;
  std::optional<Band> band = {};
  Followers opens = {};
};

const Conquest& rowOf(Target target);
std::string topicOf(Target target);

/// Counts the colonies and unlocks what the conquests so far have earned.
void settleConquests(GameDate& g);

/// A rung of the ladder of duels.
struct Opponent {
  Duel id;
  int cost = 0;
  /// Before temples and challenges: see `bandOf`.
  Band band;
  /// The duel can be fought once this is done.
  std::optional<Tech> gate = {};
  /// Unlocked as soon as the duel before it is over.
  Followers opens = {};
  Followers opensAfterGate = {};
  /// An opponent who is immune to power or to culture may be retreated from.
  std::optional<Resource> immuneTo = {};
};

const Opponent& rowOf(Duel duel);
std::string topicOf(Duel duel);

/// The next duel of the ladder; none after the last.
std::optional<Duel> nextDuel(const GameDate& g);
/// The next duel, if its gate is open.
std::optional<Duel> openDuel(const GameDate& g);

/// Unlocks the research that leads up to the next duel.
void settleDuels(GameDate& g);

/// What the temple 涅普提努神殿 takes off the band of 异世界舅舅.
int templeRelief(const GameDate& g);
/// The band as it stands now, with that relief and the challenge 强敌.
Band bandOf(const GameDate& g, Duel duel);

/// 强敌 doubles a bound, but adds no more than this.
inline constexpr int strongFoeLimit = 1'000;

}  // namespace kelvoran
