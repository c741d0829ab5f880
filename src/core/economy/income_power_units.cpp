/*
 * Books the fuel of the power plants and the output of the units that consume power.
 * addPowerUnitIncome runs the plants in any case, but the consumers only while there is no
 * shortage of power. Plants chiefly charge upkeep, and a few give a by-product once it is paid;
 * consumers add what the table grants and then the yields that depend on projects, artefacts or
 * pairs of units. The electricity itself is only read here, not changed.
 */
#include "core/economy/income.h"

namespace kelvoran {
namespace {

/// By the units switched on, while there is power.
constexpr Grant<Consumer> yields[] = {
    {.source = Consumer::弗兰肯实验室, .to = {science, mana}, .each = 5},
    {.source = Consumer::精炼厂, .to = {gold, crystal}},
    {.source = Consumer::精炼厂, .to = {carbon}, .with = Tech::炼油},
    {.source = Consumer::广播电台, .to = {gold}, .with = Tech::电视购物},
    {.source = Consumer::油井, .to = {carbon}, .each = 10},
    {.source = Consumer::原子实验室, .to = {radiation}, .with = Tech::氚},
    {.source = Consumer::高速铁路, .to = {productivity}, .each = 2},
    {.source = Consumer::深层钻井, .to = {carbon}, .each = 5},
    {.source = Consumer::深层钻井, .to = {kr, radiation}},
    {.source = Consumer::深层钻井, .to = {kr, radiation}, .with = Tech::自律挖掘机},
    {.source = Consumer::激光发射器, .to = {power, productivity}, .each = 3},
    {.source = Consumer::光学实验室, .to = {science}, .each = 3},
    {.source = Consumer::超导磁线圈, .to = {science, productivity}, .each = 2},
    {.source = Consumer::大语言模型, .to = {culture, productivity}, .each = 5},
};

/// The internet takes readers away, unless novelists fill it.
void printingWorks(const GameDate& g, Amounts& income) {
  const Wide lost = 2 * positive(level(g, Facility::互联网) - level(g, Facility::成为小说家吧));
  // The loss is taken once from the whole output and can at worst cancel it. 互联网 at 10 against 4
  // loses 12; 3 works with 魔族日报 at 25, which counts as 20, print 60 and keep 48.
  income[culture] += positive(knowHow(g, Project::魔族日报) * inUse(g, Consumer::印刷厂) - lost);
}

void electrolysis(const GameDate& g, Amounts& income) {
  // Without the workshop the kr would come to nothing anyway, but this return also withholds the
  // radiation below.
  if (level(g, Project::炼金工房) == 0) return;
  income[kr] += knowHow(g, Project::炼金工房) * inUse(g, Consumer::电解室);
  if (g.done(Tech::重水电解)) income[radiation] += inUse(g, Consumer::电解室);
}

void atomicLabs(const GameDate& g, Amounts& income) {
  const Wide labs = inUse(g, Consumer::原子实验室);
  const Wide cyclotron = level(g, Artefact::回旋加速器);
  // Below ten labs the smaller of the two figures counts; from ten on the cyclotron gives its full
  // level. At cyclotron level 15, 6 labs add 6 and 10 labs add 15.
  if (labs > 0) income[radiation] += labs < cyclotron && labs < 10 ? labs : cyclotron;
}

void consumers(const GameDate& g, Amounts& income) {
  income.add(g, yields, inUse);
  printingWorks(g, income);
  electrolysis(g, income);
  atomicLabs(g, income);
  // The project counts up to 20 and the tech raises the base from 5 to 15: a project level of 12
  // with the tech makes 27 for each factory.
  income[productivity] += inUse(g, Consumer::工厂) * (knowHow(g, Project::工业园区) + (g.done(Tech::工业链) ? 15 : 5));
  if (g.done(Tech::磁悬浮))
    income[productivity] += 2 * std::min(inUse(g, Consumer::超导磁线圈), inUse(g, Consumer::高速铁路));
  if (!g.reversed(Card::世界)) income[radiation] += inUse(g, Consumer::粒子对撞机);
  if (computing(g)) income.add({mana, power, culture}, inUse(g, Consumer::SAO));
}

void treadmills(const GameDate& g, Amounts& income) {
  const Wide toil = 20 * inUse(g, Plant::人力发电);
  // The stock must last for the full toil, before any relief. 3 treadmills with 快乐水 at 4 need 3600
  // power in stock and are charged 60 - 20 = 40; positive stops the relief from turning into a
  // gain.
  if (lastsAMinute(g, power, toil)) income[power] -= positive(toil - 5 * level(g, Artefact::快乐水));
}

/// The improved plants fall back on the old rate when the stones run low.
void magicStonePlants(const GameDate& g, Amounts& income) {
  const Wide plants = inUse(g, Plant::魔石发电);
  // A successful drain has to return, or the old rate would be charged on top. For 6 plants the
  // demand is 60 stones, and 30 on the fallback.
  if (g.done(Tech::魔爆燃烧) && drain(g, income, {masi}, 10 * plants)) return;
  drain(g, income, {masi}, 5 * plants);
}

void mills(const GameDate& g, Amounts& income) {
  const Wide wheels = inUse(g, Plant::水车发电);
  if (g.done(Tech::水坝)) {
    // The dam raises the price of a wheel from 2 wood to 10 wood and 10 stone.
    drain(g, income, {wood, stone}, 10 * wheels);
  } else {
    drain(g, income, {wood}, 2 * wheels);
  }
  const Wide windmills = inUse(g, Plant::风车发电);
  if (drain(g, income, {productivity}, windmills * (g.done(Tech::风力发动机) ? 5 : 2))) income[food] += 2 * windmills;
}

void lovePlants(const GameDate& g, Amounts& income) {
  const Wide plants = inUse(g, Plant::用爱发电);
  drain(g, income, {faith}, 10 * plants);
  // Past ten plants the culture is asked for all of them, not just for the excess: 10 plants ask
  // for 100 faith, 11 for 110 faith and 110 culture.
  if (plants > 10) drain(g, income, {culture}, 10 * plants);
}

void solarPlants(const GameDate& g, Amounts& income) {
  const Wide plants = inUse(g, Plant::太阳能发电);
  if (!lastsAMinute(g, science, 10 * plants)) return;
  // Without 光子接收 the upkeep is 10, and neither the bill nor the card matters. With it the rate is
  // 15, or 30 under the bill, doubled while 太阳 is upright, so at most 60; the stock test above
  // stays at 10 for each plant.
  const int upkeep =
      g.done(Tech::光子接收) ? (level(g, ShortBill::采光改善) > 0 ? 30 : 15) * (g.upright(Card::太阳) ? 2 : 1) : 10;
  income[science] -= upkeep * plants;
}

void reactors(const GameDate& g, Amounts& income) {
  const Wide reactor = level(g, Project::反应堆);
  drain(g, income, {radiation},
        positive(product(reactor, inUse(g, Plant::核裂变发电)) - 2 * inUse(g, Policy::核废料回收)));
  if (fusionRuns(g)) drain(g, income, {radiation}, product(reactor, inUse(g, Plant::核聚变发电)));
  drain(g, income, {crystal}, product(inUse(g, Plant::魔晄炉发电), storedLevel(g, Project::超魔导锅炉)));
}

void plants(const GameDate& g, Amounts& income) {
  treadmills(g, income);
  magicStonePlants(g, income);
  mills(g, income);
  drain(g, income, {mana}, 10 * inUse(g, Plant::雷魔法发电));
  drain(g, income, {carbon}, 5 * inUse(g, Plant::火力发电));
  lovePlants(g, income);
  solarPlants(g, income);
  reactors(g, income);

  const Wide receivers = inUse(g, Plant::辐射接收器);
  if (drain(g, income, {science}, 20 * receivers)) income[radiation] += receivers;
  const Wide swarms = inUse(g, Plant::法罗自动化);
  // The upkeep stands before the core's charge on purpose of the short circuit: the swarms are
  // charged at any AIPower, and only the radiation waits for a full core.
  if (drain(g, income, {food, wood, iron}, 10 * swarms) && coreCharged(g)) income[radiation] += swarms;
}

}  // namespace

void addPowerUnitIncome(const GameDate& g, Amounts& income) {
  plants(g, income);
  // The upkeep booked by plants leaves the record untouched, so it cannot alter this test.
  if (powered(g)) consumers(g, income);
}

}  // namespace kelvoran
