/*
 * Answers what the next level of a policy or extra costs, how high it can go, what it is called
 * and why it is refused. Two constant tables hold the fixed facts, and the functions combine them
 * with levels, researches and wishes read from the game record. Nothing here changes the record:
 * callers do the paying and add the level. nextPrice and highestLevel are the base on which maxed,
 * outOfReach and the refusal texts are built.
 */
#include "governance/policies.h"

#include <algorithm>

#include "core/economy/levels.h"
#include "core/state/growth.h"
#include "core/state/numbers.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

struct PolicyRow {
  Policy id;
  Price firstPrice;
  /// Where it is given, the price rises by this much a level instead of growing.
  int step = 0;
  // maxInt stands for no highest level, and outOfReach chooses its test by it.
  int highest = maxInt;
};

// Rows have to stand in the order of the enum, because rowOf finds them by position. A row
// inserted out of place would shift the prices of those after it.
constexpr PolicyRow policies[] = {
    {.id = Policy::食物配给, .firstPrice = {{food, 5'000}}},
    {.id = Policy::伐木队, .firstPrice = {{power, 5'000}}},
    {.id = Policy::挖矿队, .firstPrice = {{power, 5'000}}},
    {.id = Policy::建材采购, .firstPrice = {{culture, 5'000}}},
    {.id = Policy::魔石采购, .firstPrice = {{culture, 5'000}}},
    {.id = Policy::文艺创作, .firstPrice = {{science, 5'000}, {mana, 5'000}}},
    {.id = Policy::魔石作坊, .firstPrice = {{iron, 10'000}}},
    {.id = Policy::奴隶买卖, .firstPrice = {{power, 20'000}}},
    {.id = Policy::雇佣劳工, .firstPrice = {{gold, 3'000}}},
    {.id = Policy::贵金属采购, .firstPrice = {{culture, 20'000}}},
    {.id = Policy::圣女审判, .firstPrice = {{power, 30'000}}},
    {.id = Policy::开放地下城, .firstPrice = {{mana, 30'000}}},
    {.id = Policy::饲养奇美拉, .firstPrice = {{masi, 30'000}}},
    {.id = Policy::矮人铁匠铺, .firstPrice = {{kr, 10'000}}},
    {.id = Policy::偷袭, .firstPrice = {{power, 30'000}}},
    {.id = Policy::寻找龙珠, .firstPrice = {{gold, 20'000}}},
    {.id = Policy::弗兰肯奖委员会, .firstPrice = {{culture, 50'000}}},
    {.id = Policy::抗人雷剧, .firstPrice = {{faith, 50'000}}},
    {.id = Policy::激光加工, .firstPrice = {{crystal, 50'000}}},
    {.id = Policy::人类补完计划, .firstPrice = {{honor, 50'000}}},
    {.id = Policy::次元调查队, .firstPrice = {{mana, 5'000}}},
    {.id = Policy::新元素合成, .firstPrice = {{photon, 30'000}}},
    {.id = Policy::强制开采, .firstPrice = {{productivity, 50'000}}},
    {.id = Policy::钻研核融术, .firstPrice = {{soul, 50'000}}},
    {.id = Policy::钻研神圣, .firstPrice = {{faith, 50'000}}},
    {.id = Policy::杠精研讨会, .firstPrice = {{philosophy, 20'000}}},
    {.id = Policy::密码编译组, .firstPrice = {{honor, 50'000}}},
    {.id = Policy::核废料回收, .firstPrice = {{kr, 100'000}}},
    {.id = Policy::翻译人类文献, .firstPrice = {{philosophy, 50'000}}},
    {.id = Policy::圣杯战争, .firstPrice = {{soul, 50'000}}},
    {.id = Policy::Fami通, .firstPrice = {{gold, 1'000'000}}, .step = 50'000, .highest = 40},
    {.id = Policy::大头菜交易所, .firstPrice = {{philosophy, 50'000}}},
    {.id = Policy::大促销, .firstPrice = {{gold, 50'000}}},
    {.id = Policy::环境治理, .firstPrice = {{wood, 100'000}}},
};

/// What an extra says when it is asked for a level beyond its highest.
enum class AtCap { sharesNotice, silent, reportsShortageOnly };

struct ExtraRow {
  PolicyExtra id;
  Resource paidWith;
  /// The first level's price, and what each level adds to it.
  int step;
  // A function instead of a number, since the highest level depends on the state of the game. The
  // lambdas below capture nothing, which lets them convert to this plain pointer.
  int (*highest)(const GameDate&);
  AtCap atCap = AtCap::sharesNotice;
};

/// One level, and one more for each fifty of the mastery.
template <Mastery mastery>
int masteredLevels(const GameDate& g) {
  // The division drops the remainder: a mastery of 49 still gives 1 level, 50 gives 2 and 120
  // gives 3.
  return 1 + g.chakraBuff3[mastery] / 50;
}

// Kept in enum order for the same reason as the policies.
constexpr ExtraRow extras[] = {
    {.id = PolicyExtra::钻研爆裂魔法,
     .paidWith = science,
     .step = 500'000,
     .highest =
         [](const GameDate& g) {
           // With a mastery of 100 and the skill held, this is 1 + 2 + 1 = 4.
           return masteredLevels<Mastery::爆裂魔法精通>(g) + (g.SitennouSkill[KingSkill::梅拉盖亚] > 0 ? 1 : 0);
         }},
    {.id = PolicyExtra::大型展会, .paidWith = culture, .step = 500'000, .highest = masteredLevels<Mastery::博览会精通>},
    {.id = PolicyExtra::魔庆节,
     .paidWith = honor,
     .step = 250'000,
     .highest =
         [](const GameDate& g) {
           // Added as Wide and then saturated, so a large counter cannot overflow an int. A
           // counter of 3 gives 4 levels, or 5 with the bill.
           return saturate(Wide{g.ExpDB[WishCounter::假期]} + (g.ParliamentLvLong[LongBill::超值星期五] > 0 ? 2 : 1));
         }},
    {.id = PolicyExtra::圣母婊基金会, .paidWith = honor, .step = 400'000, .highest = masteredLevels<Mastery::嘴炮精通>},
    {.id = PolicyExtra::现视研,
     .paidWith = honor,
     .step = 400'000,
     .highest =
         [](const GameDate& g) {
           // Tested first because 中二语 alone is enough for 3, whether or not 白学 is done.
           if (g.done(Tech::中二语)) return 3;
           return g.done(Tech::白学) ? 2 : 1;
         }},
    {.id = PolicyExtra::难民援助, .paidWith = honor, .step = 500'000, .highest = masteredLevels<Mastery::救济难民精通>},
    {.id = PolicyExtra::偏远地开发,
     .paidWith = philosophy,
     .step = 500'000,
     .highest = [](const GameDate& g) { return formalismSpreads(g) && g.done(Tech::形式主义) ? 3 : 1; },
     .atCap = AtCap::silent},
    {.id = PolicyExtra::魔王城睡眠促进委员会,
     .paidWith = honor,
     .step = 1'000'000,
     .highest = [](const GameDate& g) { return g.chakraBuff3[Mastery::睡觉精通] >= 50 ? 2 : 1; },
     .atCap = AtCap::reportsShortageOnly},
    {.id = PolicyExtra::禁断研究室,
     .paidWith = philosophy,
     .step = 1'000'000,
     .highest = [](const GameDate&) { return 1; },
     .atCap = AtCap::reportsShortageOnly},
};

// The enum counts from 1 and the table from 0.
const PolicyRow& rowOf(Policy policy) { return policies[number(policy) - 1]; }
const ExtraRow& rowOf(PolicyExtra extra) { return extras[number(extra) - 1]; }

}  // namespace

bool conversionWished(const GameDate& g) { return g.ExpDB[WishCounter::纳美克愿望链二] >= 3; }

bool saintsConvert(const GameDate& g) { return conversionWished(g) && g.ReligionLevel >= 10; }

std::string_view titleOf(const GameDate& g, Policy policy) {
  if (policy == Policy::食物配给 && g.done(Tech::饮食文化)) return "食戟";
  if (policy == Policy::奴隶买卖 && g.level(Facility::三百魔委员会) >= 10) return "人类牧场";
  if (policy == Policy::圣女审判 && saintsConvert(g)) return "圣女入教";
  return nameOf(policy);
}

Price nextPrice(const GameDate& g, Policy policy) {
  const PolicyRow& row = rowOf(policy);
  // A locked policy has a negative owned count, which would otherwise pull the price below the
  // first one.
  const int level = std::max(g.Politics[policy].owned, 0);
  Price price;
  for (const auto& [currency, first] : row.firstPrice) {
    // With 10 levels of Fami通 owned, the next costs 1,000,000 + 50,000 × 10 = 1,500,000. Rows
    // without a step go through grownPrice with the current growth factor, so their price can
    // change while the level stays the same.
    price.add({currency, row.step > 0 ? saturate(first + Wide{row.step} * level)
                                      : grownPrice(static_cast<float>(first), growth(g).Creep2, level)});
  }
  return price;
}

Price nextPrice(const GameDate& g, PolicyExtra extra) {
  const ExtraRow& row = rowOf(extra);
  const Wide level = std::max(g.PoliticsEX[extra].owned, 0);
  // With 2 levels owned and a step of 500,000, the third costs 1,500,000. The level is Wide so
  // that the product is formed before saturate brings it back to an int.
  return {{row.paidWith, saturate(row.step * (level + 1))}};
}

int highestLevel(Policy policy) { return rowOf(policy).highest; }

int highestLevel(const GameDate& g, PolicyExtra extra) { return rowOf(extra).highest(g); }

bool formalismSpreads(const GameDate& g) { return g.ExpDB[WishCounter::地球愿望链] >= 7; }

bool maxed(const GameDate& g, Policy policy) { return g.Politics[policy].owned >= highestLevel(policy); }

bool maxed(const GameDate& g, PolicyExtra extra) { return g.PoliticsEX[extra].owned >= highestLevel(g, extra); }

bool outOfReach(const GameDate& g, Policy policy, const PerResource<int>& caps) {
  // Fami通 at 39 of 40 is still within reach even when its price exceeds the storage; a policy
  // without a highest level is out of reach as soon as its price does.
  return highestLevel(policy) < maxInt ? maxed(g, policy) : beyondStorage(nextPrice(g, policy), caps);
}

Wide upkeepOf(const GameDate& g, PolicyExtra extra) {
  switch (extra) {
    case PolicyExtra::钻研爆裂魔法: return 200 - level(g, Mastery::爆裂魔法精通);
    case PolicyExtra::大型展会: return 200 - level(g, Mastery::博览会精通);
    case PolicyExtra::圣母婊基金会: return 300 - level(g, Mastery::嘴炮精通);
    // Follows the highest level available, not the levels in use: 300 while the highest is 1, and
    // 400 once it is 3.
    case PolicyExtra::现视研: return 250 + Wide{50} * highestLevel(g, extra);
    case PolicyExtra::难民援助:
      // The mastery offsets the military levels and not the base. Levels of 40, 30 and 20 against
      // a mastery of 50 give 150 + 40 = 190.
      return 150 + positive(level(g, Building::军营) + level(g, Building::海贼船) + storedLevel(g, Project::军事演习) -
                            level(g, Mastery::救济难民精通));
    case PolicyExtra::魔王城睡眠促进委员会: return 400 - level(g, Mastery::睡觉精通);
    case PolicyExtra::禁断研究室: return 300;
    default: return 0;
  }
}

Wide frontierRepulsion(const GameDate& g) {
  const Wide outposts = inUse(g, PolicyExtra::偏远地开发);
  // A single outpost causes a flat 50 whatever the level of EngineerEX3. From two on, that level
  // counts for each: two outposts at level 10 cause 2 × 60 = 120.
  return outposts == 1 ? 50 : product(outposts, Wide{g.EngineerEX3.level} + 50);
}

std::string currenciesOf(Policy policy, std::string_view conjunction) {
  std::string names;
  // The conjunction is added only once a name is there, so a policy with one currency shows none,
  // while 文艺创作 joins its two.
  for (const Cost& cost : rowOf(policy).firstPrice)
    names += cat(when(!names.empty(), conjunction), nameOf(cost.currency));
  return names;
}

std::string refusalOf(Policy policy) { return currenciesOf(policy, "或") + "不足"; }

std::string refusalOf(const GameDate& g, PolicyExtra extra) {
  const ExtraRow& row = rowOf(extra);
  // The shared notice names both reasons, so there is no need to find out which one applied.
  if (row.atCap == AtCap::sharesNotice) return cat(nameOf(row.paidWith), "不足或已达到上限");
  if (row.atCap == AtCap::silent && maxed(g, extra)) return {};
  // Reached by the silent extras below their highest level and by those that report only a
  // shortage. The latter, when maxed but affordable, yield an empty text, and the caller then
  // shows no notice.
  return when(!affordable(g, nextPrice(g, extra)), nameOf(row.paidWith), "不足");
}

}  // namespace kelvoran
