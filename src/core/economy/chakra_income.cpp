/*
 * Builds the table of everything that adds to chakra income, then sums it. Each row is worked out
 * afresh from the record and from the incomes in `economy.Plus`, so those of the other resources
 * must be up to date before either public function is called. Nothing is stored between calls.
 */
#include "core/economy/chakra_income.h"

#include <algorithm>

#include "core/economy/economy.h"
#include "core/economy/levels.h"
#include "realm/kings.h"

namespace kelvoran {
namespace {

// With a total of 400 this gives 2 once 星象崇拜 is done and 1 before; at 1,000 it gives 3 or 1.
Wide fromTemples(const GameDate& g) {
  const Wide total = g.templeTotal() + cookedBooks(g);
  return oneIf(total >= 100) + (g.done(Tech::星象崇拜) ? oneIf(total >= 400) + oneIf(total >= 1'000) : 0);
}

// A single king whose skill does not work is enough to lose the bonus.
bool allKingsFreeze(const GameDate& g) {
  return std::ranges::all_of(all<King>(),
                             [&](King king) { return skillWorks(g, skillOf(king, KingSlot::freezingWave)); });
}

}  // namespace

std::array<ChakraSource, 23> chakraSources(const GameDate& g, const Economy& economy) {
  // An income of exactly zero still counts as covered. Once a resource runs at a loss, the
  // policies paid in it add nothing, however many are in use.
  const auto covered = [&](Resource resource) { return economy.Plus[resource] >= 0; };
  const auto paidIn = [&](Resource resource, PolicyExtra policy) { return covered(resource) ? inUse(g, policy) : 0; };
  const Wide selflessness = level(g, Perk::无我境界);
  const Wide consoles = level(g, Facility::游戏主机);
  // The array's size is part of the declared return type: an extra row needs a new size in the
  // header too, while a removed row would leave an empty entry at the end without any error.
  return {{
      {.label = "精神修炼生产", .amount = positive(g.chakraIncomeLevel()), .most = 5},
      {.label = "潘多拉魔盒", .amount = oneIf(g.done(Tech::灾祸之箱) && g.EngineerEX1.level > 0)},
      {.label = "无我境界", .amount = selflessness, .most = 3, .dormant = !g.done(Tech::世界大战) || selflessness > 3},
      {.label = "万魔殿合计等级", .figure = g.templeTotal(), .amount = fromTemples(g), .most = 3},
      {.label = "诗学", .figure = g.Poetry, .amount = oneIf(g.Poetry >= 666)},
      {.label = "游戏主机", .amount = oneIf(consoles >= 10) + oneIf(consoles >= 30), .most = 2},
      {.label = "自由魔神像", .amount = level(g, Facility::自由魔神像), .most = 8},
      {.label = "肥胖陆行鸟神殿", .amount = oneIf(level(g, Temple::肥胖陆行鸟神殿) > 20)},
      {.label = "七十二柱魔神",
       .amount = oneIf(level(g, Perk::神学理论) > 0 && level(g, Facility::七十二柱魔神) >= 72)},
      {.label = "SAO", .amount = oneIf(inUse(g, Consumer::SAO) >= 100 && powered(g) && computing(g))},
      {.label = "Fami通", .amount = oneIf(inUse(g, Policy::Fami通) == 40 && covered(culture) && covered(gold))},
      {.label = "钻研爆裂魔法", .amount = paidIn(mana, PolicyExtra::钻研爆裂魔法), .most = 4},
      {.label = "大型展会", .amount = paidIn(culture, PolicyExtra::大型展会), .most = 3},
      {.label = "魔庆节", .amount = inUse(g, PolicyExtra::魔庆节), .most = 4},
      {.label = "圣母婊基金会", .amount = paidIn(power, PolicyExtra::圣母婊基金会), .most = 3},
      {.label = "现视研", .amount = computing(g) ? inUse(g, PolicyExtra::现视研) : 0, .most = 3},
      {.label = "难民援助", .amount = paidIn(gold, PolicyExtra::难民援助), .most = 3},
      {.label = "偏远地开发", .amount = inUse(g, PolicyExtra::偏远地开发), .most = 3},
      {.label = "魔王城睡眠促进委员会", .amount = paidIn(productivity, PolicyExtra::魔王城睡眠促进委员会), .most = 2},
      {.label = "禁忌研究室", .amount = paidIn(soul, PolicyExtra::禁断研究室)},
      {.label = "重视修养", .amount = level(g, ShortBill::重视修养), .most = 2},
      {.label = "冻结的波动", .amount = oneIf(allKingsFreeze(g))},
      {.label = "愚者", .amount = g.reversed(Card::愚者) ? -2 : oneIf(g.upright(Card::愚者))},
  }};
}

int chakraIncome(const GameDate& g, const Economy& economy) {
  Wide income = 1;
  // Dormant rows keep their amount in the table but add nothing here. `most` is not applied to the
  // sum either, so any ceiling has to come from the amount itself.
  for (const ChakraSource& source : chakraSources(g, economy)) income += source.dormant ? 0 : source.amount;
  // Each level of the form adds a twentieth, and at least one.
  const Wide form = level(g, Form::第三形态);
  // Levels are multiplied in before the division, so rounding happens once: an income of 30 at
  // level 3 gains 90 / 20 = 4. At an income of 12 and level 2, the twentieths give only 1, so the
  // level itself, 2, is added.
  return saturate(income + std::max(form, product(form, income) / 20));
}

}  // namespace kelvoran
