/*
 * Builds sample records by running the game's own rules over a blank record instead of writing out
 * each figure. Each sample starts from `playedRecord`, is taken through research by `advance`,
 * raised by `develop` and given its stocks by `fillStoresHalfway`. The order matters, because the
 * steps ask the record so far what is unlocked and how high it may go.
 */
#include "drive/records.h"

#include <algorithm>

#include "core/buildings/rules.h"
#include "core/economy/caps.h"
#include "core/economy/dragon_balls.h"
#include "core/economy/economy.h"
#include "core/save/save.h"
#include "governance/artefacts.h"
#include "governance/bills.h"
#include "governance/materials.h"
#include "governance/perks.h"
#include "governance/policies.h"
#include "realm/chakra_trainings.h"
#include "realm/epic_lines.h"
#include "realm/epic_structures.h"
#include "realm/facilities.h"
#include "realm/kings.h"
#include "realm/power_units.h"
#include "realm/temples.h"
#include "realm/wishes.h"
#include "research/campaign.h"

namespace kelvoran {
namespace {

constexpr int hour = 3'600;

// The round must be at least 1, since it divides the time. With 3,000 hours and round 30,
// `GameTime` is 10,800,000 seconds and `RoundTime` 360,000.
GameDate playedRecord(int round, int hours) {
  GameDate g;
  g.GameVer = Save::ThisGameVer;
  g.TeachNum = 99;
  g.PlayRound = round;
  g.GameTime = hours * hour;
  g.RoundTime = g.GameTime / round;
  for (const Taming& taming : tamings) g.level(taming.creature) = 0;
  g.level(Building::魔女) = 0;
  return g;
}

// Only needs for buildings are tested; a need for anything else counts as met.
bool buildingsSuffice(const GameDate& g, Tech tech) {
  return std::ranges::all_of(rowOf(tech).needs, [&](const Need& need) {
    return !std::holds_alternative<Building>(need.subject) || met(g, need);
  });
}

/// Builds, researches and fights, free of charge, as far as the realm gets with these two limits.
void advance(GameDate& g, Tech lastMilestone, int buildingLevel) {
  // Passes repeat until one changes nothing, because a tech completed late in a pass can open
  // buildings or techs already gone by. `before` starts blank, so a record equal to a blank one
  // would get no pass at all.
  for (GameDate before; before != g;) {
    before = g;
    for (const Building building : all<Building>()) {
      if (!buildingShown(g, building)) continue;
      while (g.level(building) < buildingLevel && nextOffer(g, building)) ++g.level(building);
    }
    grantFreeLevels(g);
    for (const Tech tech : all<Tech>()) {
      // The milestone is a limit by the order of the enum: techs declared after it are not
      // completed here, even if their buildings suffice.
      if (g.state(tech) == 0 && tech <= lastMilestone && buildingsSuffice(g, tech)) complete(g, tech);
    }
    for (const Target target : all<Target>()) {
      if (g.Invasion[target] == 0) g.Invasion[target] = 1;
    }
    settleConquests(g);
    // `continue` still goes through the loop's test, so the passes go on without duels until this
    // tech is done.
    if (!g.done(Tech::探索次元)) continue;
    settleDuels(g);
    // One duel is passed at a time. The raised `VSNo` makes the record differ, which brings
    // another pass, until no duel is open.
    if (openDuel(g)) ++g.VSNo;
  }
}

// A negative `owned` marks a holding that is not unlocked, and it is left alone.
void run(Holding& holding, int level) {
  if (holding.owned >= 0) holding = {.owned = level, .inUse = level};
}

/// Brings whatever is unlocked to about this level.
void develop(GameDate& g, int level) {
  // At level 30 a policy whose cap allows it has 15 owned and 7 in use. The halving must follow
  // `run`, which sets both figures alike.
  for (const Policy policy : all<Policy>()) {
    run(g.Politics[policy], std::min(level / 2, highestLevel(policy)));
    // Half in use, since many of them eat calculation power.
    g.Politics[policy].inUse /= 2;
  }
  for (const PolicyExtra extra : all<PolicyExtra>()) run(g.PoliticsEX[extra], 1);
  for (const Plant plant : all<Plant>()) run(g.GetElectric[plant], level);
  // Consumers get a third of the plants' level: at 12, plants stand at 12 and consumers at 4.
  for (const Consumer consumer : all<Consumer>()) run(g.UseElectric[consumer], level / 3);
  for (const Project project : all<Project>()) {
    if (g.Engineer[project].level >= 0) g.Engineer[project].level = level / 2;
  }
  if (g.done(Tech::宗教)) g.ReligionLevel = level / 2;
  for (const Material material : all<Material>()) {
    if (g.done(Tech::神迹) && researched(g, material)) g.MiracleA[material] = level * level;
  }
  for (const Artefact artefact : all<Artefact>()) {
    if (g.done(Tech::神迹) && offered(g, artefact)) g.level(artefact) = std::min(level, capOf(g, artefact));
  }
  for (const Facility facility : all<Facility>()) {
    if (isShown(g, facility)) g.level(facility) = std::min(2 * level, facilityCap(g, facility));
  }
}

void learnPerks(GameDate& g, Perk last, int level) {
  for (const Perk perk : all<Perk>()) {
    if (perk <= last) g.perks[perk] = std::min(level, rowOf(perk).cap);
  }
}

// Wishes are gone through again until a pass changes nothing, since one granted wish may alter
// what is offered or can be granted. Those with a sequel are left out.
void makeEveryWish(GameDate& g) {
  g.achieved(Achievement::向神龙许愿) = true;
  for (GameDate before; before != g;) {
    before = g;
    for (const int kind : {earthBalls, namekBalls}) {
      for (const Wish& wish : wishesOf(kind)) {
        if (wish.sequel == Wish::Sequel::none && isOffered(g, wish) && canGrant(g, wish)) grant(g, wish);
      }
    }
  }
}

void trainChakra(GameDate& g) {
  for (const Training training : {Training::production, Training::cap}) {
    for (const Resource resource : all<Resource>()) {
      trainingLevel(g, training, resource) = std::min(30, highestLevel(g, training, resource));
    }
  }
  for (const Mastery mastery : all<Mastery>()) g.chakraBuff3[mastery] = std::min(3, highestLevel(g, mastery));
}

void trainKings(GameDate& g) {
  for (const King king : all<King>()) {
    // The king's level is set before the skills, because `canLearn` judges by the record. Each
    // skill starts at 0 and gets one level if it can be learned.
    g.SitennouLv[king] = kingLevelCap(g) - 1;
    for (const KingSkillRow& skill : skillsOf(king)) {
      int& level = g.SitennouSkill[skill.id] = 0;
      if (canLearn(g, skill)) ++level;
    }
    // Set after the loop, so that the 0 or 1 given there cannot replace it.
    g.SitennouSkill[skillOf(king, KingSlot::firstTraining)] = MaxGrow(g, king);
  }
}

void buildEpics(GameDate& g) {
  for (const EpicLine line : all<EpicLine>()) {
    g.EpicAUseLv[line] = g.EpicAMaxLv[line] = std::min(line == EpicLine::以太币 ? 1 : 5, lineCap(g, line));
    g.EpicANum[line] = 100;
  }
  for (const EpicStructure structure : all<EpicStructure>()) {
    g.EpicBLv[structure] = std::min(5, structureCap(g, structure));
  }
  // Worked out last, from the levels and numbers just written.
  g.Poetry = poetryOf(g);
}

void automateInvestment(GameDate& g) {
  g.Set5 = true;
  g.autoDonate() = true;
  // Only unlocked projects are automated, those whose level is not negative, so `advance` must
  // have run before.
  for (const Project project : all<Project>()) g.EngineerAuto[project] = g.Engineer[project].level >= 0;
}

// Apart from the projects, the switches go on whether or not the thing is unlocked.
void automateEverything(GameDate& g) {
  automateInvestment(g);
  g.EngineerEx3Auto = true;
  for (const Material material : all<Material>()) g.autoCraft(material) = true;
  for (const Building building : all<Building>()) g.AutoLvup[building] = 1;
  for (const Policy policy : all<Policy>()) g.AutoLvupP[policy] = 1;
  for (const Plant plant : all<Plant>()) g.autoBuild(plant) = 1;
  for (const Consumer consumer : all<Consumer>()) g.autoBuild(consumer) = 1;
  for (const Temple temple : all<Temple>()) g.AutoLvupT[temple] = 1;
}

// The caps are worked out from the record into a passing `Economy`, so whatever raises a cap must
// be in the record before this is called.
void fillStoresHalfway(GameDate& g) {
  Economy economy;
  updateCaps(g, economy);
  for (const Resource resource : all<Resource>()) g.stock[resource] = economy.Limit[resource] / 2;
}

}  // namespace

GameDate earlyRecord() {
  GameDate g = playedRecord(1, 3);
  advance(g, Tech::占领矿山, 9);
  develop(g, 4);
  fillStoresHalfway(g);
  // Must follow the filling, which gives every resource a stock; those declared after `culture` go
  // back to none.
  for (const Resource resource : all<Resource>()) {
    if (resource > culture) g.stock[resource] = 0;
  }
  return g;
}

GameDate middleRecord() {
  GameDate g = playedRecord(3, 200);
  learnPerks(g, Perk::节约, 2);
  for (const Building building : {Building::史莱姆, Building::仓库}) g.Extension[building] = true;
  advance(g, Tech::解放第三新东京市, 30);
  develop(g, 12);
  automateInvestment(g);
  fillStoresHalfway(g);
  return g;
}

GameDate lateRecord() {
  GameDate g = playedRecord(30, 3'000);
  learnPerks(g, Perk::作息管理, 20);
  for (const Skill skill : all<Skill>()) g.SExpLv[skill] = capOf(skill);
  makeEveryWish(g);
  g.reveal(Tech::爆裂的精髓);
  for (const Building building : all<Building>()) {
    if (building <= Building::祭坛) g.Extension[building] = true;
  }
  advance(g, Tech::标记拉格朗日点, 45);
  // `develop` skips extras with a negative `owned`. Setting 0 here, after `advance` and before
  // `develop`, lets it raise this one to 1 owned and 1 in use.
  g.PoliticsEX[PolicyExtra::禁断研究室].owned = 0;
  develop(g, 30);
  trainChakra(g);
  trainKings(g);
  buildEpics(g);
  for (const Temple temple : all<Temple>()) g.MaTempleHighLv[temple] = g.MaTempleLv[temple] = 5;
  // The temple levels were written straight into the record, so the recount has to come after
  // them.
  recountTemples(g);
  for (const LongBill bill : all<LongBill>()) g.ParliamentLvLong[bill] = bill <= LongBill::员工福利 ? 1 : 0;
  for (const Card card : all<Card>()) g.ArcanaLv[card] = 0;
  for (const Achievement achievement : all<Achievement>()) g.achieved(achievement) = true;
  for (const Ending ending : all<Ending>()) g.End[ending] = true;
  g.AllFaith = 500'000'000;
  g.MaCode = 20;
  g.Set12 = g.perks[Perk::作息管理];
  automateEverything(g);
  // Comes last, so that the caps reflect the temples, epics and all else set above.
  fillStoresHalfway(g);
  return g;
}

}  // namespace kelvoran
