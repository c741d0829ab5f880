/*
 * Books what the policies in use cost and yield, as changes to one running Amounts.
 * addPolicyIncome sends the fixed-price exchanges of the table through run, then calls the rules
 * whose price or yield depends on techs, cards, buildings or other policies. A rule typically
 * reads its levels, charges the upkeep through drain or a stock test of its own, and books the
 * yield after that. The record is const throughout, so lastsAMinute sees the same stock whichever
 * rule comes first.
 */
#include "core/economy/income.h"

#include "governance/policies.h"
#include "governance/realm_figures.h"

namespace kelvoran {
namespace {

/// A policy that turns `upkeep` of some resources into `yield` of others, for each level in use.
struct Exchange {
  Policy policy;
  ResourceSet from;
  int upkeep;
  // Left empty, with a yield of 0, where a policy brings nothing into the income; run then only
  // charges the upkeep.
  ResourceSet to = {};
  int yield = 0;
};

/// Those without a yield here pay in honour or philosophy, or lighten another upkeep.
constexpr Exchange exchanges[] = {
    {.policy = Policy::建材采购, .from = {gold}, .upkeep = 1, .to = {wood, stone, iron}, .yield = 5},
    {.policy = Policy::魔石采购, .from = {gold}, .upkeep = 1, .to = {masi}, .yield = 5},
    {.policy = Policy::雇佣劳工, .from = {gold}, .upkeep = 1, .to = {productivity}, .yield = 5},
    {.policy = Policy::矮人铁匠铺, .from = {gold}, .upkeep = 1, .to = {power, mana}, .yield = 5},
    {.policy = Policy::弗兰肯奖委员会, .from = {gold}, .upkeep = 5},
    {.policy = Policy::抗人雷剧, .from = {culture}, .upkeep = 10},
    {.policy = Policy::杠精研讨会, .from = {science}, .upkeep = 10},
    {.policy = Policy::核废料回收, .from = {science}, .upkeep = 10},
    {.policy = Policy::大促销, .from = {gold}, .upkeep = 1, .to = {kr}, .yield = 1},
};

/// Runs one exchange, and tells how many of its levels were paid for.
Wide run(const GameDate& g, Amounts& income, const Exchange& exchange) {
  // The yield comes for all levels or for none: a failed drain returns 0, just as for a policy
  // with no level in use. Callers can build a bonus on the result without testing the payment
  // again.
  const Wide levels = inUse(g, exchange.policy);
  if (!drain(g, income, exchange.from, exchange.upkeep * levels)) return 0;
  income.add(exchange.to, exchange.yield * levels);
  return levels;
}

void rations(const GameDate& g, Amounts& income) {
  // The tech doubles the portions, and so both the food eaten and what it earns: 4 levels make 8
  // portions, which cost 40 food and give 8 culture, and 8 faith too once 佈施 is done.
  const Wide portions = inUse(g, Policy::食物配给) * (g.done(Tech::饮食文化) ? 2 : 1);
  if (!drain(g, income, {food}, 5 * portions)) return;
  income[culture] += portions;
  if (g.done(Tech::佈施)) income[faith] += portions;
}

/// 名匠工器 raises their yield up to tenfold, and its further levels make magic stones by themselves.
void workGangs(const GameDate& g, Amounts& income) {
  const Wide tools = level(g, Artefact::名匠工器);
  // Without tools a gang yields 1, and from level 9 on it yields 10. The result has to be an int,
  // because Exchange keeps its yield as one and brace initialisation refuses to narrow.
  const int yield = saturate(std::min<Wide>(tools + 1, 10));
  run(g, income, {.policy = Policy::伐木队, .from = {power}, .upkeep = 5, .to = {wood}, .yield = yield});
  run(g, income, {.policy = Policy::挖矿队, .from = {power}, .upkeep = 10, .to = {stone, iron}, .yield = yield});
  run(g, income, {.policy = Policy::魔石作坊, .from = {mana, stone}, .upkeep = 5, .to = {masi}, .yield = yield});
  // Tools at 12 add 10 * (12 - 9) = 30 here, whether or not any gang is in use or was paid;
  // positive keeps lower levels from costing stones.
  if (g.done(Tech::魔石合成)) income[masi] += 10 * positive(tools - 9);
}

void arts(const GameDate& g, Amounts& income) {
  const int yield = g.done(Tech::同人志) ? 3 : 1;
  run(g, income, {.policy = Policy::文艺创作, .from = {mana, science}, .upkeep = 3, .to = {culture}, .yield = yield});
}

void slaveTrade(const GameDate& g, Amounts& income) {
  const Wide committee = level(g, Facility::三百魔委员会);
  const Wide levels = inUse(g, Policy::奴隶买卖);
  // Each committee level takes 2 off the price of 30 until it reaches the floor of 10 at committee
  // level 10: level 4 pays 22 culture for each level in use.
  if (!drain(g, income, {culture}, levels * std::max<Wide>(30 - 2 * committee, 10))) return;
  const Wide yield = levels * (committee >= 20 ? 2 : 1);
  income[gold] += yield;
  if (committee >= 10) income[soul] += yield;
}

void preciousMetals(const GameDate& g, Amounts& income) {
  const Wide paid =
      run(g, income, {.policy = Policy::贵金属采购, .from = {masi}, .upkeep = 15, .to = {gold, kr}, .yield = 1});
  // Follows the levels that run reports as paid, so no radiation comes from purchases that could
  // not be afforded.
  if (g.done(Tech::放射物运输)) income[radiation] += paid;
}

void inquisition(const GameDate& g, Amounts& income) {
  const ResourceSet from = saintsConvert(g) ? ResourceSet{science} : ResourceSet{science, culture};
  run(g, income, {.policy = Policy::圣女审判, .from = from, .upkeep = 5, .to = {faith, soul}, .yield = 1});
}

void dungeons(const GameDate& g, Amounts& income) {
  const Wide levels = inUse(g, Policy::开放地下城);
  const Wide bait = levels * (g.done(Tech::大秘境) ? 3 : 1);
  // Gold is tested first, so a short stock ends the rule before drain is asked for power. The bait
  // is booked by hand once both have passed. With the tech, 2 levels need 360 gold in stock, then
  // cost 6 gold and 20 power for 4 souls and 2 crystals.
  if (!lastsAMinute(g, gold, bait) || !drain(g, income, {power}, 10 * levels)) return;
  income[gold] -= bait;
  income[soul] += 2 * levels;
  if (g.done(Tech::大秘境)) income[crystal] += levels;
}

void chimeras(const GameDate& g, Amounts& income) {
  income[soul] +=
      run(g, income, {.policy = Policy::饲养奇美拉, .from = {science, food}, .upkeep = 10, .to = {power}, .yield = 10});
}

/// The sword feeds on souls in the dwarves' forge; with 皇后 reversed it does so even while the forge is idle.
void cursedSword(const GameDate& g, Amounts& income) {
  if (!g.done(Tech::妖刀锻造)) return;
  const Wide sword = level(g, Artefact::七杀天凌);
  if (g.reversed(Card::皇后)) {
    // This branch has no stock test and does not look at the forge; the return keeps the ordinary
    // hunger from being added on top.
    income[soul] -= 2 * sword;
    return;
  }
  // Counts forge levels in use, not those that run found paid. Sword 3 with 5 forge levels gives a
  // hunger of 6; with 皇后 upright another 6 is taken if the stock holds at least 60 * 12 = 720
  // souls.
  const Wide hunger = 2 * std::min(inUse(g, Policy::矮人铁匠铺), sword);
  drain(g, income, {soul}, hunger);
  if (g.upright(Card::皇后) && lastsAMinute(g, soul, 2 * hunger)) income[soul] -= hunger;
}

void ambushes(const GameDate& g, Amounts& income) {
  run(g, income, {.policy = Policy::偷袭, .from = {faith}, .upkeep = g.done(Tech::潜入作战) ? 5 : 10});
}

void heavyIndustry(const GameDate& g, Amounts& income) {
  // Each laser needs both a policy level and an emitter in use, so the scarcer of the two counts:
  // 4 and 6 make 4 lasers, which take 12 of each material.
  const Wide lasers = std::min(inUse(g, Policy::激光加工), inUse(g, Consumer::激光发射器));
  income.add({masi, stone, iron}, -3 * lasers);
  income.add({kr, crystal, radiation}, lasers + inUse(g, Policy::强制开采));
  if (computing(g) && powered(g))
    income[radiation] += 2 * std::min(inUse(g, Policy::新元素合成), inUse(g, Consumer::粒子对撞机));
  income[wood] -= 5 * inUse(g, Policy::环境治理);
}

void soulHarvests(const GameDate& g, Amounts& income) {
  const Wide completion = inUse(g, Policy::人类补完计划);
  if (completion > 0 && lastsAMinute(g, science, 5 * completion)) {
    // With 死神 reversed, both the price and the harvest go by the levels owned, while the stock
    // test still goes by those in use. Owning 8 and using 2 needs 600 science in stock, then costs
    // 80 and brings 8 souls.
    income[science] -= g.reversed(Card::死神) ? 10 * owned(g, Policy::人类补完计划) : 5 * completion;
    income[soul] += harvestedSouls(g, Policy::人类补完计划);
  }
  if (computing(g)) income.add({soul, faith}, harvestedSouls(g, Policy::圣杯战争));
}

/// Levels that are owned but not in use give mana instead of costing it.
void studies(const GameDate& g, Amounts& income) {
  for (const Policy study : {Policy::钻研核融术, Policy::钻研神圣}) {
    if (owned(g, study) == 0) continue;
    // Owning 5 and using 2 books 3 mana here, and run then asks 20 mana for the two in use.
    income[mana] += positive(owned(g, study) - inUse(g, study));
    run(g, income, {.policy = study, .from = {mana}, .upkeep = 10});
  }
}

/// A perfect score of forty has to be bought, and earns chakra instead.
void reviews(const GameDate& g, Amounts& income) {
  const Wide score = inUse(g, Policy::Fami通);
  if (score == 40) {
    // This price is booked without a stock test, unlike the one for lower scores. A score above 40
    // matches neither branch and changes nothing.
    income.add({culture, gold}, -200);
  } else if (score < 40 && lastsAMinute(g, culture, 10 * score)) {
    // The stock is tested at twice the price that is charged: a score of 30 needs 18000 culture,
    // costs 150 and earns 30 gold and 30 kr.
    income[culture] -= 5 * score;
    income.add({gold, kr}, score);
  }
}

void turnips(const GameDate& g, Amounts& income) {
  // The bill turns the trade round, from selling food for gold to buying food with it, and the
  // return keeps the two directions apart.
  if (level(g, ShortBill::粮食进口) > 0) {
    run(g, income, {.policy = Policy::大头菜交易所, .from = {gold}, .upkeep = 1, .to = {food}, .yield = 5});
    return;
  }
  const Wide paid =
      run(g, income, {.policy = Policy::大头菜交易所, .from = {food}, .upkeep = 10, .to = {gold}, .yield = 1});
  // Each paid level matched by a level of 食物配给 earns a second gold: 6 paid levels with 4 rations
  // bring 10.
  income[gold] += std::min(paid, inUse(g, Policy::食物配给));
}

void refugeeAid(const GameDate& g, Amounts& income) {
  const Wide levels = inUse(g, PolicyExtra::难民援助);
  Wide cost = upkeepOf(g, PolicyExtra::难民援助);
  // Refuges shift part of the cost from gold to food. The food is tested for a single level but
  // charged for all. At a cost of 20 with 4 refuges and 2 levels, 240 * 3 = 720 food must be in
  // stock; 24 food is booked and the gold falls from 40 to 32.
  if (const Wide refuges = level(g, Building::避难所); g.done(Tech::收容设施) && lastsAMinute(g, food, 3 * refuges)) {
    income[food] -= 3 * product(levels, refuges);
    cost -= refuges;
  }
  drain(g, income, {gold}, product(cost, levels));
}

void extras(const GameDate& g, Amounts& income) {
  // The upkeep is a price for each level; product clamps both factors and the result, so large
  // figures cannot overflow.
  const auto due = [&g](PolicyExtra extra) { return product(inUse(g, extra), upkeepOf(g, extra)); };
  drain(g, income, {mana}, due(PolicyExtra::钻研爆裂魔法));
  drain(g, income, {culture}, due(PolicyExtra::大型展会));
  drain(g, income, {power}, due(PolicyExtra::圣母婊基金会));
  refugeeAid(g, income);

  // These two ask for the stock of a single level, however many are in use.
  if (lastsAMinute(g, productivity, 400)) {
    const Wide relief = level(g, Mastery::睡觉精通);
    income[productivity] -= inUse(g, PolicyExtra::魔王城睡眠促进委员会) * (400 - (relief <= 100 ? relief : 0));
  }
  if (lastsAMinute(g, soul, 300)) income[soul] -= due(PolicyExtra::禁断研究室);
}

void tariffs(const GameDate& g, Amounts& income) {
  // A negative tariff level counts as none here, so tariffs cannot cost gold.
  if (g.done(Tech::关税)) income[gold] += positive(tariffLevel(g));
}

/// 结晶增幅装置 lowers the levels needed for a crystal from twenty to fifteen, and then makes crystals by itself.
void manaGathering(const GameDate& g, Amounts& income) {
  if (!g.done(Tech::魔力聚集) || g.ManaGather < 15) return;
  const Wide amplifier = level(g, Artefact::结晶增幅装置);
  // The amplifier's own crystals begin above level 5, so level 8 adds 3. They too depend on the
  // tech and the threshold of 15 tested above.
  income[crystal] += manaGatherLevel(g) + positive(amplifier - 5);
}

void bills(const GameDate& g, Amounts& income) {
  // The bills are charged outright, with no stock test; a bill at level 0 contributes nothing.
  income[gold] -= level(g, ShortBill::出口管制);
  income[soul] -= product(level(g, LongBill::地狱门契约), level(g, Facility::七十二柱魔神));
  income[power] -= product(level(g, LongBill::女武神契约), level(g, Building::英灵殿) + level(g, Building::方尖碑));
}

}  // namespace

Wide harvestedSouls(const GameDate& g, Policy policy) {
  const Wide levels = inUse(g, policy);
  // With 8 levels owned and 3 in use, 死神 reversed gives 8, upright 6, and otherwise 3. With none
  // in use the result is 0 under any card.
  if (levels > 0 && g.reversed(Card::死神)) return owned(g, policy);
  return levels * (g.upright(Card::死神) ? 2 : 1);
}

void addPolicyIncome(const GameDate& g, Amounts& income) {
  for (const Exchange& exchange : exchanges) run(g, income, exchange);
  // A new rule takes effect only once it is listed here, and must share the signature of the
  // others, since the braced list needs a single element type.
  for (const auto rule :
       {rations, workGangs, arts, slaveTrade, preciousMetals, inquisition, dungeons, chimeras, cursedSword, ambushes,
        heavyIndustry, soulHarvests, studies, reviews, turnips, extras, tariffs, manaGathering, bills}) {
    rule(g, income);
  }
}

}  // namespace kelvoran
