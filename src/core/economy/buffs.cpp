/*
 * Turns artefacts, policies, cards, bills and trials into percentage buffs on production.
 * updateBuffs first settles the bonus shared by all resources and the limit, then gathers each
 * resource's own buff, and finally combines the three into BuffR. Sums are kept in Wide and
 * saturated only when they are stored in Economy.
 */
#include "core/economy/buffs.h"

#include <cmath>
#include <utility>

#include "core/economy/amounts.h"
#include "core/economy/economy.h"
#include "governance/achievements.h"
#include "governance/bills.h"
#include "research/penalties.h"

namespace kelvoran {
namespace {

// Floor of the combined buff in BuffR: a sum of -140 is stored as -90. Buff and AllBuff themselves
// are not floored.
constexpr Wide worstBuff = -90;

constexpr std::pair<Artefact, Resource> artefactBuffs[] = {
    {Artefact::世界树之杖, wood}, {Artefact::一千零一夜, culture}, {Artefact::洛基之书, science},
    {Artefact::诸神黄昏, power},  {Artefact::美杜莎之眼, stone},   {Artefact::泰坦之锤, iron},
    {Artefact::金坷垃, food},     {Artefact::天候棒, mana},        {Artefact::死亡笔记, soul},
    {Artefact::探测棒, masi},     {Artefact::BDBOX, gold},         {Artefact::石油王之证, carbon},
};

/// What exceeds the limit counts only with its square root.
Wide softCapped(Wide value, Wide limit) {
  // With a limit of 300, 400 becomes 300 + 10 = 310 and 350 becomes 307. Testing first also keeps
  // the root from being taken of a negative number.
  return value > limit ? limit + floorToInt(std::sqrt(static_cast<double>(value - limit))) : value;
}

/// Stone suffers twice.
void burdenCommonResources(Amounts& buffs, Wide percent) {
  // Stone is left out of this list because the next line charges it double: at 20 percent the
  // others lose 20 and stone 40.
  buffs.add({mana, power, food, wood, science, iron, gold, masi, culture, soul, productivity, faith, carbon}, -percent);
  buffs[stone] -= 2 * percent;
}

void bills(const GameDate& g, Wide repulsion, Amounts& buffs) {
  buffs[honor] += 5 * level(g, ShortBill::分析民调);
  buffs[kr] += level(g, ShortBill::限定卡池) * limitedDrawBonus(g);
  if (level(g, ShortBill::结果平等) > 0) {
    const Wide shift = g.upright(Card::审判) ? 40 : 20;
    burdenCommonResources(buffs, shift);
    buffs.add({kr, crystal, radiation, honor, photon, philosophy}, shift);
  }
  // Half the repulsion, but at least 10: 50 gives 25, while 8 or even 0 gives 10.
  if (level(g, ShortBill::对等关税) > 0) buffs[gold] += std::max<Wide>(repulsion / 2, 10);
}

Amounts resourceBuffs(const GameDate& g, bool manaSuffices, Wide repulsion) {
  Amounts buffs;
  // Each level of the mastery raises the artefacts' cap, and costs them half a level.
  for (const auto& [artefact, resource] : artefactBuffs) {
    // This assigns rather than adds, so it has to come before the other buffs. Artefact 6 with
    // mastery 4 gives 60 - 20 = 40; artefact 1 with mastery 4 gives -10.
    if (level(g, artefact) > 0) buffs[resource] = 10 * level(g, artefact) - 5 * level(g, Mastery::宝具操作极限);
  }
  for (const Resource resource : ordinaryResources()) buffs[resource] += positive(g.chakraBuff1[resource]);
  if (manaSuffices) {
    buffs[radiation] += 5 * inUse(g, Policy::钻研核融术);
    buffs[faith] += 5 * inUse(g, Policy::钻研神圣);
  }
  buffs[crystal] += level(g, Temple::咕咕鸡神殿);
  buffs[productivity] +=
      level(g, Temple::达玛神殿) + 5 * std::min(inUse(g, Consumer::超电磁炮), level(g, EpicStructure::质量投射器));
  bills(g, repulsion, buffs);
  if (g.reversed(Card::审判)) burdenCommonResources(buffs, 20);
  return buffs;
}

Wide globalBonus(const GameDate& g) {
  Wide bonus = achievementBonus(g) + level(g, Temple::巴哈姆特神殿) - 50 * inUse(g, PolicyExtra::魔庆节);
  // The coils must cover every railgun or none counts: 8 railguns with 8 coils add 8, with 7 coils
  // nothing.
  if (const Wide railguns = inUse(g, Consumer::超电磁炮); powered(g) && inUse(g, Consumer::超导磁线圈) >= railguns)
    bonus += railguns;
  bonus += softCapped(positive(g.SExp), 30);
  bonus += std::min(level(g, EpicStructure::质量投射器), level(g, EpicStructure::空间电梯));
  // Both levels share one threshold of 20: 15 and 9 add 4.
  bonus += positive(level(g, Mastery::危险修炼精通) + g.EngineerEX2.level - 20);
  if (const Wide efficiency = level(g, Perk::高效); efficiency <= 20) bonus += 5 * efficiency;
  bonus += 50 * level(g, Form::第二形态);
  return bonus - (g.reversed(Card::皇帝) ? 10 : 0);
}

// Forged 5 raises the limit by 5, or by 15 / 2 = 7 with the card upright.
Wide cursedSwordLimit(const GameDate& g) {
  if (!g.done(Tech::妖刀锻造) || g.reversed(Card::皇后)) return 0;
  const Wide forged = std::min(inUse(g, Policy::矮人铁匠铺), level(g, Artefact::七杀天凌));
  return g.upright(Card::皇后) ? forged * 3 / 2 : forged;
}

Wide buffLimit(const GameDate& g) {
  Wide limit = (g.under(Trial::瓶颈) ? 100 : 300) + 50 * level(g, Form::第二形态) + cursedSwordLimit(g);
  if (g.done(Tech::闭关修炼)) limit += 3 * level(g, Mastery::偷懒的极限);
  limit += positive(Wide{g.KnifeLv} - 1) + level(g, EpicStructure::空间电梯);
  for (const EpicStructure structure : {EpicStructure::原初之种, EpicStructure::穿梭站}) {
    if (level(g, structure) <= 10) limit += level(g, structure);
  }
  if (g.upright(Card::皇帝)) limit += 10;
  if (g.reversed(Card::皇帝)) limit -= 10;
  if (g.done(Tech::AI管理) && coreCharged(g)) limit += 10;
  return limit;
}

}  // namespace

void updateBuffs(const GameDate& g, bool manaSuffices, Economy& economy) {
  const int repelled = repulsionInForce(g) ? repulsion(g).W_Z : 0;
  const int harassed = harassmentInForce(g) ? harassment(g).penalty : 0;
  economy.AllBuff = saturate(globalBonus(g) - repelled - harassed);
  economy.BuffLimit = saturate(buffLimit(g));

  const Amounts buffs = resourceBuffs(g, manaSuffices, repelled);
  for (const Resource resource : ordinaryResources()) {
    economy.Buff[resource] = saturate(buffs[resource]);
    // Reads AllBuff and BuffLimit, so both must be set before this loop. A buff of 250 and a
    // shared 150 under a limit of 300 give 310.
    const Wide effective = softCapped(buffs[resource] + economy.AllBuff, economy.BuffLimit);
    economy.BuffR[resource] = saturate(std::max(effective, worstBuff));
  }
  // These trials cancel only a gain: 40 becomes 0, but -40 remains.
  if (g.under(Trial::文化审查)) economy.BuffR[culture] = std::min(economy.BuffR[culture], 0);
  if (g.under(Trial::无氪玩家)) economy.BuffR[kr] = std::min(economy.BuffR[kr], 0);
}

}  // namespace kelvoran
