#pragma once

#include <algorithm>

#include "core/state/game_date.h"
#include "core/state/numbers.h"

namespace kelvoran {

/// How the economy's rules read the record: in 64 bits, and with whatever is locked counting as none.
inline namespace levels {

constexpr Wide positive(Wide value) { return std::max<Wide>(value, 0); }

constexpr Wide oneIf(bool condition) { return condition ? 1 : 0; }

/// The product of two figures of the record, kept small enough to be scaled and summed further.
constexpr Wide product(Wide a, Wide b) { return saturate(Wide{saturate(a)} * saturate(b)); }

inline Wide level(const GameDate& g, Building item) { return positive(g.level(item)); }
inline Wide level(const GameDate& g, Facility item) { return positive(g.level(item)); }
inline Wide level(const GameDate& g, Artefact item) { return positive(g.level(item)); }
inline Wide level(const GameDate& g, Project item) { return positive(g.Engineer[item].level); }
inline Wide level(const GameDate& g, Temple item) { return positive(g.MaTempleLv[item]); }
inline Wide level(const GameDate& g, ShortBill item) { return positive(g.ParliamentLvShort[item]); }
inline Wide level(const GameDate& g, LongBill item) { return positive(g.ParliamentLvLong[item]); }
inline Wide level(const GameDate& g, Mastery item) { return positive(g.chakraBuff3[item]); }
inline Wide level(const GameDate& g, EpicStructure item) { return positive(g.EpicBLv[item]); }
inline Wide level(const GameDate& g, KingSkill item) { return positive(g.SitennouSkill[item]); }
inline Wide level(const GameDate& g, Perk item) { return positive(g.perks[item]); }
inline Wide level(const GameDate& g, Skill item) { return positive(g.SExpLv[item]); }
inline Wide level(const GameDate& g, Form item) { return positive(g.ThreeChanges[item]); }

/// Some rules count a project that is still locked as -1.
inline Wide storedLevel(const GameDate& g, Project item) { return g.Engineer[item].level; }

inline Wide inUse(const GameDate& g, Policy item) { return positive(g.Politics[item].inUse); }
inline Wide inUse(const GameDate& g, PolicyExtra item) { return positive(g.PoliticsEX[item].inUse); }
inline Wide inUse(const GameDate& g, Plant item) { return positive(g.GetElectric[item].inUse); }
inline Wide inUse(const GameDate& g, Consumer item) { return positive(g.UseElectric[item].inUse); }
inline Wide inUse(const GameDate& g, EpicLine item) { return positive(g.EpicAUseLv[item]); }

inline Wide owned(const GameDate& g, Policy item) { return positive(g.Politics[item].owned); }
inline Wide owned(const GameDate& g, Plant item) { return positive(g.GetElectric[item].owned); }
inline Wide owned(const GameDate& g, Consumer item) { return positive(g.UseElectric[item].owned); }

/// There is no shortage of electric power.
inline bool powered(const GameDate& g) { return g.ElectricPower >= 0; }
/// There is no shortage of calculation power.
inline bool computing(const GameDate& g) { return g.Calculate >= 0; }

/// The AI core charges by one a tick while the player does not tap.
inline constexpr int fullCharge = 100;
inline bool coreCharged(const GameDate& g) { return g.AIPower >= fullCharge; }

/// A work that consumes a resource runs only while the stock would last it for a minute.
inline bool lastsAMinute(const GameDate& g, Resource resource, Wide upkeep) { return g.stock[resource] >= 60 * upkeep; }

/// A building's level with what projects, temples and bills add to it; 0 until it is built.
Wide effectiveLevel(const GameDate& g, Building building);

/// A building's level with what projects add to it, which counts even before the first level is built.
Wide levelWithProjects(const GameDate& g, Building building);

/// The level of MIB, 空间站 or Channel2 under its tarot card: nothing while that is reversed, more while it is upright.
Wide levelUnderCard(const GameDate& g, Facility facility);

/// The level of 互联网 or 星链卫星, multiplied by the bill 互联网协议.
Wide networkTraffic(const GameDate& g, Facility network);

/// GPS导航 is of no use below four satellites.
Wide workingSatellites(const GameDate& g);

/// What 做假账精通 adds to each total that it may falsify.
Wide cookedBooks(const GameDate& g);

/// A king's skill is learnt, and the king's card is not reversed.
bool skillWorks(const GameDate& g, KingSkill skill);
/// The king's level, ten higher while the king's card is upright.
Wide kingStrength(const GameDate& g, King king);
/// The skill's level times its king's strength, while it works.
Wide skillYield(const GameDate& g, KingSkill skill);
/// What 恶魔之书 gives through a king's 工作汇报.
Wide reportYield(const GameDate& g, KingSkill report);

/// A project improves the works that depend on it for twenty levels.
inline Wide knowHow(const GameDate& g, Project project) { return std::min<Wide>(level(g, project), 20); }

/// The fusion plants have a fission plant and a coil each.
bool fusionRuns(const GameDate& g);

}  // namespace levels
}  // namespace kelvoran
