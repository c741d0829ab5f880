#pragma once

#include "core/economy/amounts.h"

namespace kelvoran {

struct Economy;

/// Works out the buffs, and the incomes of the basic resources.
void updateBasicIncomes(const GameDate& g, Economy& economy);

/// Works out the incomes of chakra, honour, photons and philosophy, from the basic incomes and buffs as they stand.
void updateLateIncomes(const GameDate& g, Economy& economy);

/// Charges the upkeep to each of the resources if all of them would last, and tells whether the work runs.
bool drain(const GameDate& g, Amounts& income, ResourceSet resources, Wide upkeep);

// What each kind of source adds to the basic incomes before the buffs. Stocks are tested as they were before the tick,
// so the order does not matter.
void addBuildingIncome(const GameDate& g, Amounts& income);
void addPolicyIncome(const GameDate& g, Amounts& income);
void addPowerUnitIncome(const GameDate& g, Amounts& income);
void addOverlordIncome(const GameDate& g, Amounts& income);

/// What the late resources' sources add before the buffs.
void addLateIncome(const GameDate& g, Amounts& income);

/// What a policy that harvests souls yields: 死神 doubles it upright, and reversed it runs every level owned.
Wide harvestedSouls(const GameDate& g, Policy policy);

}  // namespace kelvoran
