#pragma once

#include <string>
#include <string_view>

#include "core/state/governance_items.h"
#include "core/state/numbers.h"
#include "core/state/price.h"

namespace kelvoran {

/// The wish has been made by which 圣女审判 becomes 圣女入教 at religion level 10.
bool conversionWished(const GameDate& g);

/// 圣女审判 has become 圣女入教.
bool saintsConvert(const GameDate& g);

/// A few policies are renamed as the realm advances.
std::string_view titleOf(const GameDate& g, Policy policy);

/// The next level's price. A locked item is priced as at level 0.
Price nextPrice(const GameDate& g, Policy policy);
Price nextPrice(const GameDate& g, PolicyExtra extra);

/// Most policies have no highest level, which is given as `maxInt`.
int highestLevel(Policy policy);
int highestLevel(const GameDate& g, PolicyExtra extra);

/// Enough wishes have been made for 形式主义 to raise the highest level of 偏远地开发.
bool formalismSpreads(const GameDate& g);

bool maxed(const GameDate& g, Policy policy);
bool maxed(const GameDate& g, PolicyExtra extra);

/// No amount of saving buys the next level. A policy with a highest level is not judged by the storage.
bool outOfReach(const GameDate& g, Policy policy, const PerResource<int>& caps);

/// What a level in use of the extra consumes each second, of whatever it runs on; 0 for those that run on nothing.
Wide upkeepOf(const GameDate& g, PolicyExtra extra);

/// The repulsion that the levels in use of 偏远地开发 cause.
Wide frontierRepulsion(const GameDate& g);

/// The names of what a policy is paid with, joined by a word.
std::string currenciesOf(Policy policy, std::string_view conjunction);

/// What the player is told when the next level cannot be bought; empty where it is refused in silence.
std::string refusalOf(Policy policy);
std::string refusalOf(const GameDate& g, PolicyExtra extra);

}  // namespace kelvoran
