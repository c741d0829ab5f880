/*
 * Adds up the sources, applies bonuses, charges upkeep and stores the clamped results in Economy.
 * The basic pass must run first, because the late pass uses the BuffR it leaves behind.
 */
#include "core/economy/income.h"

#include "core/economy/buffs.h"
#include "core/economy/chakra_income.h"
#include "core/economy/economy.h"
#include "core/economy/upkeep.h"

namespace kelvoran {
namespace {

// Clamped before multiplying to bound the product; 250 at 20 per cent gives 300.
Wide buffed(Wide income, Wide percent) { return saturate(income) * (100 + percent) / 100; }

}  // namespace

// All are tested before any is charged, so a shortage of one leaves the others untouched.
bool drain(const GameDate& g, Amounts& income, ResourceSet resources, Wide upkeep) {
  for (const Resource resource : resources) {
    if (!lastsAMinute(g, resource, upkeep)) return false;
  }
  income.add(resources, -upkeep);
  return true;
}

void updateBasicIncomes(const GameDate& g, Economy& economy) {
  Amounts income;
  addBuildingIncome(g, income);
  addPolicyIncome(g, income);
  addPowerUnitIncome(g, income);
  addOverlordIncome(g, income);

  updateBuffs(g, income[mana] >= 0, economy);
  for (const Resource resource : basicResources) income[resource] = buffed(income[resource], economy.BuffR[resource]);

  // This upkeep comes after the buffs, so bonuses do not inflate it.
  chargeUpkeep(g, income);
  if (g.under(Trial::战斗力只有5的渣渣)) income[power] = std::min<Wide>(income[power], 5);
  if (!g.done(Tech::魔王城夺还)) income[culture] = 0;
  for (const Resource resource : basicResources) economy.Plus[resource] = saturate(income[resource]);
}

void updateLateIncomes(const GameDate& g, Economy& economy) {
  Amounts income;
  addLateIncome(g, income);
  for (const Resource resource : {honor, photon, philosophy}) {
    economy.Plus[resource] = saturate(buffed(income[resource], economy.BuffR[resource]));
  }
  economy.Plus[chakra] = chakraIncome(g, economy);
}

}  // namespace kelvoran
