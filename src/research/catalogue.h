#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/state/game_date.h"
#include "core/state/price.h"
#include "interface/lessons.h"
#include "research/few.h"

namespace kelvoran {

/// Figures of the whole realm that an item can ask for: its calculation power and its religion's level.
enum class Figure { 演算力, 魔教 };

/// What a need tests: an item's state or level, the levels owned of a policy, or the units built of a power unit.
using Subject = std::variant<Tech, Target, Building, Facility, Policy, PolicyExtra, Plant, Consumer, Project, Temple,
                             EpicStructure, Artefact, Figure>;

/// A condition that is tested but not paid.
struct Need {
  Subject subject;
  int amount = 1;
  bool exact = false;
};

/// The item is done, or the target conquered.
constexpr Need after(Subject subject) { return {.subject = subject}; }
constexpr Need atLeast(Subject subject, int amount) { return {.subject = subject, .amount = amount}; }
constexpr Need exactly(Subject subject, int amount) { return {.subject = subject, .amount = amount, .exact = true}; }

bool met(const GameDate& g, const Need& need);

/// What a purchase, a conquest or a won duel can unlock.
using Follower = std::variant<Tech, Target, Policy, PolicyExtra, Plant, Consumer, Project>;
using Followers = Few<Follower, 6>;

/// Unlocks those that are locked; nothing that is under way or finished starts again.
void unlock(GameDate& g, const Followers& followers);

/// A research item or a military milestone.
struct Research {
  Tech id;
  Price price = {};
  Few<Need, 3> needs = {};
  Followers opens = {};
  /// Opens too, if the perk 金融 is owned at the moment of the purchase.
  std::optional<Tech> opensWithFinance = {};
  /// Introduces what it opens.
  std::optional<Lesson> lesson = {};
  /// The answer to every refusal. Many name only some of the conditions.
  std::string_view shortage;
  /// The answer is shown even to a player who prefers the shortage marker.
  bool alwaysSaysWhy = false;
};

const Research& rowOf(Tech tech);

/// It is on offer, its price is in stock and its needs are met.
bool canResearch(const GameDate& g, Tech tech);

/// Pays for the item, marks it done and applies all that this does to the record.
void complete(GameDate& g, Tech tech);

/// The throne is restored and the perk 三段变身 is high enough to take effect.
bool hasThreeForms(const GameDate& g);

/// The achievement that finishing this milestone earns in the realm's present state.
std::optional<Achievement> featOf(const GameDate& g, Tech tech);

/// The name of its button, which for two items is not their own.
std::string_view buttonNameOf(Tech tech);
/// What its button reads.
std::string titleOf(Tech tech);
/// The name of its help button.
std::string topicOf(Tech tech);

/// Its place in the save, after which its controls are named: `Science12`, `NewScience1[3]`, `TacticsEX1`.
std::string keyOf(Tech tech);

}  // namespace kelvoran
