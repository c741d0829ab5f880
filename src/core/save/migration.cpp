/*
 * Changes a loaded record in place until it fits the present rules. One entry point bounds three
 * settings; the other refunds and caps perks, hands out form points, then clears or converts
 * fields by version. The version steps compare the GameVer still in the record, so they have to
 * run before it is overwritten with the current version.
 */
#include "core/save/migration.h"

#include <algorithm>
#include <utility>

#include "core/state/game_date.h"
#include "core/state/numbers.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

/// 三段变身 once went beyond level 9. Those levels are paid back, and what such saves kept in fields that have since
/// changed their meaning is cleared.
std::string refundThreeForms(GameDate& g) {
  const Wide level = g.perks[Perk::三段变身];
  if (level < 10) return {};
  // Each level k above 9 pays back 2k: level 10 gives 20, and level 12 gives 24 + 21 * 2 = 66,
  // which is 20 + 22 + 24.
  const int refund = saturate(2 * level + (level + 9) * (level - 10));
  g.perks[Perk::三段变身] = 9;
  gain(g.Exp, refund);
  g.EngineerEX1.level = g.EngineerEX2.level = 0;
  for (const Mastery mastery : all<Mastery>()) {
    // This goes by the order of the enumerators: one inserted before the last named here would be
    // cleared too.
    if (mastery <= Mastery::轮回的极限) g.chakraBuff3[mastery] = 0;
  }
  for (const Material material : {Material::小徽章, Material::混沌体, Material::悖论命题}) g.MiracleA[material] = 0;
  return cat("由于三段变身等级上限调整，退回了", refund, "经验");
}

void clampPerks(GameDate& g) {
  for (const auto& [perk, highest] : {std::pair{Perk::土地规划, 10},
                                      {Perk::建设规划, 10},
                                      {Perk::工程策划, 9},
                                      {Perk::物资管理, 99},
                                      {Perk::高效, 20}}) {
    g.perks[perk] = std::min(g.perks[perk], highest);
  }
}

/// Whether the player has points of the three forms left to spend.
bool rearmThreeForms(GameDate& g) {
  if (g.perks[Perk::三段变身] < 5) return false;
  // Points are granted only while none are free and the first form has none, so points already
  // placed there are not granted twice.
  if (g.done(Tech::修复王座) && g.freeFormPoints() == 0 && g.ThreeChanges[Form::第一形态] == 0) {
    g.freeFormPoints() = g.perks[Perk::三段变身];
  }
  return g.freeFormPoints() >= 1;
}

/// Each version that brought a system cleared the fields that the system took over.
void applyVersionSteps(GameDate& g) {
  // The steps add up: a record of 2.5 skips the first block and goes through every later one.
  const auto before = [&](float version) { return g.GameVer < version; };
  if (before(2.41F)) {
    if (g.done(Tech::魔王城夺还)) g.state(Tech::议会) = 0;
    for (const DailyTask task :
         {DailyTask::watchAdvert, DailyTask::exportSave, DailyTask::payChakra, DailyTask::payBadges}) {
      g.seatsEarned(task) = 0;
    }
    g.chakraBuff3[Mastery::开会精通] = g.chakraBuff3[Mastery::政务精通] = 0;
    g.perks[Perk::善用魔才] = 0;
  }
  if (before(2.52F)) {
    g.SExp = 0;
    g.SExpLv.fill(0);
  }
  if (before(2.53F)) {
    g.SExpLv[Skill::适应性] = g.SExpLv[Skill::超越超越] = 0;
    g.EpicBLv[EpicStructure::时间胶囊] = 0;
  }
  if (before(3.0F)) g.MaCode = 0;
  if (before(3.01F)) g.SitennouSkill = GameDate().SitennouSkill;
  // Not repeatable: 10 becomes 30, which a second pass would turn into 50.
  if (before(3.45F) && g.ADDayTime >= 10 && g.ADDayTime <= 30) g.ADDayTime += 20;
  if (before(3.51F)) {
    g.SExpLv[Skill::预知未来] = 0;
    const GameDate fresh;
    for (const Card card : all<Card>()) g.ArcanaLv[card] = fresh.ArcanaLv[card];
  }
}

}  // namespace

void repairRanges(GameDate& g) {
  if (g.InvasionAuto < 0 || g.InvasionAuto > number(all<Target>().back())) g.InvasionAuto = -1;
  g.VSNo = std::clamp(g.VSNo, 0, number(all<Duel>().back()));
  if (g.EngineerAutoSet != 1 && g.EngineerAutoSet != 2) g.EngineerAutoSet = 5;
}

std::string EXPReturn(GameDate& g) {
  // The refund comes first, so that the points granted below are counted from a level of at most
  // 9.
  std::string message = refundThreeForms(g);
  clampPerks(g);
  if (rearmThreeForms(g)) message = "2.11版起更新了三段变身的效果，请于军事选项卡选择效果，否则不生效";
  applyVersionSteps(g);
  if (g.ParliamentLvLong[LongBill::人类苦力法] <= 0) g.Set3 = false;
  if (g.done(Tech::贸易磋商)) g.reveal(Tech::贸易壁垒);
  return message;
}

}  // namespace kelvoran
