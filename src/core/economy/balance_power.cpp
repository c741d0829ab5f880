/*
 * Draws up the ledger of electric power in watts and sets what each kind of plant generates and
 * each kind of consumer draws. powerBalance passes one Ledger through two output sections for
 * buildings and plants, a third for other sources, and then two for the draw. The plant and
 * consumer entries multiply the units in use by wattsEach, so a change of rate there reaches the
 * balance without touching the sections.
 */
#include "core/economy/balances.h"
#include "core/economy/levels.h"
#include "governance/artefacts.h"

namespace kelvoran {
namespace {

void buildingOutput(const GameDate& g, Ledger& watts) {
  watts.credit(g.done(Tech::电鼠), "老鼠窝（电鼠）+", level(g, Building::老鼠) / 5);
  watts.credit(g.done(Tech::电鳗), "渔场（电鳗）+",
               (level(g, Building::渔场) + level(g, Project::军事演习) + level(g, Project::农科院)) / 5);
  const Wide volcanoes = level(g, Building::火山矿场);
  // The temple joins only from 30 volcanoes on. With project level 10 and temple level 5, 30
  // volcanoes give 45 / 5 = 9, while 29 give 39 / 5 = 7.
  watts.credit(g.done(Tech::地热能), "火山矿场（地热发电）+",
               (volcanoes + level(g, Project::炼金工房) + (volcanoes >= 30 ? level(g, Temple::伊芙利特神殿) : 0)) / 5);
  watts.credit("帕鲁世界+", level(g, Building::帕鲁世界));
}

void plantOutput(const GameDate& g, Ledger& watts) {
  const auto plant = [&](Plant kind, std::string_view label) {
    watts.credit(inUse(g, kind) > 0, label, product(inUse(g, kind), wattsEach(g, kind)));
  };
  plant(Plant::人力发电, "人力发电 +");
  plant(Plant::魔石发电, "魔石发电 +");
  plant(Plant::水车发电, "水车发电 +");
  plant(Plant::风车发电, "风车发电 +");
  plant(Plant::雷魔法发电, "雷魔法发电 +");
  plant(Plant::火力发电, "火力发电 +");
  plant(Plant::用爱发电, "用爱发电 +");
  if (!g.reversed(Card::太阳)) plant(Plant::太阳能发电, "太阳能发电 +");
  if (level(g, Project::反应堆) > 0) plant(Plant::核裂变发电, "核裂变发电 +");
  plant(Plant::魔晄炉发电, "魔晄炉发电 +");
  plant(Plant::核聚变发电, "核聚变发电 +");
  plant(Plant::辐射接收器, "辐射接收器 +");
  plant(Plant::法罗自动化, "法罗自动化 +");
}

void otherOutput(const GameDate& g, Ledger& watts) {
  const Wide coil = level(g, Artefact::特斯拉线圈);
  if (g.done(Tech::电力)) watts.credit("特斯拉线圈 +", coil * wattsPerCoil(g));
  // Earns by coils owned, while consumerDraw charges those in use: 3 owned and 2 running bring in
  // 15 and draw 60.
  if (coil >= 10) watts.credit("超导磁线圈 +", 5 * owned(g, Consumer::超导磁线圈));
  watts.credit("小型动力炉 +", level(g, Facility::小型动力炉) * engineWatts(g));
  watts.credit("米氏反应堆 +", 30 * level(g, EpicStructure::米氏反应堆));
  watts.credit(skillWorks(g, KingSkill::电力生成), "电力生成（Ω） +", 2 * skillYield(g, KingSkill::电力生成));
  watts.credit("恶魔之书 +", reportYield(g, KingSkill::工作汇报械));
}

void consumerDraw(const GameDate& g, Ledger& watts) {
  const auto consumer = [&](Consumer kind, std::string_view label) {
    // In the oldest works, each unit beyond the tenth draws double.
    const bool strained = kind == Consumer::印刷厂 || kind == Consumer::工厂 || kind == Consumer::电解室;
    // Fourteen running 印刷厂 are charged as 14 + 4 = 18 units, at 5 each 90 watts; up to ten, the
    // extra term is 0.
    watts.debit(label, product(wattsEach(g, kind), inUse(g, kind) + (strained ? positive(inUse(g, kind) - 10) : 0)));
  };
  consumer(Consumer::印刷厂, "印刷厂 -");
  consumer(Consumer::工厂, "工厂 -");
  consumer(Consumer::弗兰肯实验室, "弗兰肯实验室 -");
  consumer(Consumer::电解室, "电解室 -");
  consumer(Consumer::精炼厂, "精炼厂 -");
  consumer(Consumer::广播电台, "广播塔 -");
  consumer(Consumer::油井, "油井 -");
  consumer(Consumer::雷达, "雷达 -");
  consumer(Consumer::原子实验室, "原子实验室 -");
  consumer(Consumer::高速铁路, "高速铁路 -");
  consumer(Consumer::深层钻井, "深层钻井 -");
  consumer(Consumer::激光发射器, "激光发射器 -");
  consumer(Consumer::粒子对撞机, "粒子对撞机 -");
  consumer(Consumer::光学实验室, "光学实验室 -");
  consumer(Consumer::超导磁线圈, "超导磁线圈 -");
  consumer(Consumer::逻辑实验室, "逻辑实验室 -");
  consumer(Consumer::SAO, "SAO -");
  consumer(Consumer::超电磁炮, "超电磁炮 -");
  consumer(Consumer::量子实验室, "量子实验室 -");
  consumer(Consumer::西比拉系统, "西比拉系统 -");
  consumer(Consumer::反重力实验室, "反重力研究所 -");
  consumer(Consumer::大语言模型, "大语言模型 -");
}

void otherDraw(const GameDate& g, Ledger& watts) {
  // The saving applies in full to each of the next two entries, and what one cannot use does not
  // pass to the other. Saving 15 against 30 computers and traffic of 12 leaves 15 and 0.
  const Wide saved = level(g, ShortBill::节约用电);
  const Wide computers = level(g, Facility::计算机);
  const Wide traffic = networkTraffic(g, Facility::互联网);
  watts.debit(computers > 0, "计算机 -", positive(computers - saved));
  watts.debit(traffic > 0, "网络 -", positive(traffic - saved));
  watts.debit("星链卫星 -", networkTraffic(g, Facility::星链卫星));
  watts.debit("服务器机房 -", 2 * level(g, Building::服务器机房));
  watts.debit("魔科重工 -", 3 * level(g, Building::魔科重工));
  watts.debit("IF力场 -", 5 * level(g, Facility::IF力场));
  watts.debit("石墨烯 -", 50 * inUse(g, EpicLine::石墨烯));
  watts.debit("纳米管 -", 50 * inUse(g, EpicLine::纳米管));
  // Graphics cards move part of the mining cost from calculation to electricity: the same card
  // levels lower miningCost in the calculation ledger.
  if (level(g, ShortBill::显卡挖矿) > 0)
    watts.debit("显卡挖矿 -", product(inUse(g, EpicLine::以太币), level(g, Artefact::战术核显卡)));
}

}  // namespace

Wide wattsEach(const GameDate& g, Plant plant) {
  // The later research is tested first, so it gives 10 even if the earlier one was never done.
  const auto improved = [&](Wide first, Tech toFive, Tech toTen) {
    if (g.done(toTen)) return Wide{10};
    return g.done(toFive) ? 5 : first;
  };
  switch (plant) {
    using enum Plant;
    case 人力发电: return 1 + (g.reversed(Card::力量) ? 0 : level(g, Perk::暴君));
    case 魔石发电: return improved(1, Tech::催化剂, Tech::魔爆燃烧);
    case 水车发电: return improved(1, Tech::元素操作_水, Tech::水坝);
    case 风车发电: return improved(2, Tech::元素操作_风, Tech::风力发动机);
    case 雷魔法发电: return g.done(Tech::半导体) ? 10 : 5;
    // The higher rate applies to every unit, not just those past the tenth: 10 units make 100
    // watts, 11 make 165.
    case 用爱发电: return inUse(g, plant) > 10 ? 15 : 10;
    case 太阳能发电: return g.upright(Card::太阳) ? 20 : 10;
    case 核裂变发电: return 5 * level(g, Project::反应堆);
    case 魔晄炉发电: return 5 * storedLevel(g, Project::超魔导锅炉);
    case 核聚变发电: return fusionRuns(g) ? 10 * level(g, Project::反应堆) : 0;
    // Kinds without a case of their own, such as 火力发电, generate 10.
    default: return 10;
  }
}

Wide wattsEach(const GameDate& g, Consumer consumer) {
  switch (consumer) {
    using enum Consumer;
    case 弗兰肯实验室: return g.done(Tech::高压电) ? 10 : 5;
    case 电解室: return g.done(Tech::重水电解) ? 15 : 10;
    case 广播电台: return g.done(Tech::移动通信) ? 5 : 10;
    case 高速铁路: return g.done(Tech::磁悬浮) ? 15 : 20;
    // Generator level 8 lowers the draw to 22; from level 20 on it stays at 10.
    case 激光发射器: return g.done(Tech::MEGA粒子) ? std::max<Wide>(10, 30 - storedLevel(g, Project::粒子发生器)) : 30;
    case SAO: return 3;
    case 印刷厂:
    case 工厂:
    case 精炼厂:
    case 油井: return 5;
    case 深层钻井: return 15;
    case 量子实验室:
    case 反重力实验室: return 20;
    case 粒子对撞机:
    case 超导磁线圈:
    case 超电磁炮: return 30;
    default: return 10;
  }
}

Ledger powerBalance(const GameDate& g) {
  Ledger watts;
  buildingOutput(g, watts);
  plantOutput(g, watts);
  otherOutput(g, watts);
  consumerDraw(g, watts);
  otherDraw(g, watts);
  return watts;
}

// Two generator levels add one watt, up to five: level 7 gives 5 + 3 = 8, and level 10 or more
// gives 10.
Wide engineWatts(const GameDate& g) {
  return 5 + (g.done(Tech::粒子动力) ? std::min<Wide>(level(g, Project::粒子发生器) / 2, 5) : 0);
}

}  // namespace kelvoran
