#include "core/economy/balances.h"
#include "core/economy/levels.h"

namespace kelvoran {
namespace {

void buildingOutput(const GameDate& g, Ledger& watts) {
  watts.credit(g.done(Tech::电鼠), "老鼠窝（电鼠）+", level(g, Building::老鼠) / 5);
  watts.credit(g.done(Tech::电鳗), "渔场（电鳗）+",
               (level(g, Building::渔场) + level(g, Project::军事演习) + level(g, Project::农科院)) / 5);
  const Wide volcanoes = level(g, Building::火山矿场);
  watts.credit(g.done(Tech::地热能), "火山矿场（地热发电）+",
               (volcanoes + level(g, Project::炼金工房) + (volcanoes >= 30 ? level(g, Temple::伊芙利特神殿) : 0)) / 5);
  watts.credit("帕鲁世界+", level(g, Building::帕鲁世界));
}

void plantOutput(const GameDate& g, Ledger& watts) {
  const auto plant = [&](Plant kind, std::string_view label, Wide each) {
    watts.credit(inUse(g, kind) > 0, label, product(inUse(g, kind), each));
  };
  const auto improved = [&](Wide first, Tech toFive, Tech toTen) {
    if (g.done(toTen)) return Wide{10};
    return g.done(toFive) ? 5 : first;
  };
  const Wide reactor = level(g, Project::反应堆);

  plant(Plant::人力发电, "人力发电 +", 1 + (g.reversed(Card::力量) ? 0 : level(g, Perk::暴君)));
  plant(Plant::魔石发电, "魔石发电 +", improved(1, Tech::催化剂, Tech::魔爆燃烧));
  plant(Plant::水车发电, "水车发电 +", improved(1, Tech::元素操作_水, Tech::水坝));
  plant(Plant::风车发电, "风车发电 +", improved(2, Tech::元素操作_风, Tech::风力发动机));
  plant(Plant::雷魔法发电, "雷魔法发电 +", g.done(Tech::半导体) ? 10 : 5);
  plant(Plant::火力发电, "火力发电 +", 10);
  plant(Plant::用爱发电, "用爱发电 +", inUse(g, Plant::用爱发电) > 10 ? 15 : 10);
  if (!g.reversed(Card::太阳)) plant(Plant::太阳能发电, "太阳能发电 +", g.upright(Card::太阳) ? 20 : 10);
  if (reactor > 0) plant(Plant::核裂变发电, "核裂变发电 +", 5 * reactor);
  plant(Plant::魔晄炉发电, "魔晄炉发电 +", 5 * storedLevel(g, Project::超魔导锅炉));
  plant(Plant::核聚变发电, "核聚变发电 +", fusionRuns(g) ? 10 * reactor : 0);
  plant(Plant::辐射接收器, "辐射接收器 +", 10);
  plant(Plant::法罗自动化, "法罗自动化 +", 10);
}

void otherOutput(const GameDate& g, Ledger& watts) {
  const Wide coil = level(g, Artefact::特斯拉线圈);
  if (g.done(Tech::电力)) watts.credit("特斯拉线圈 +", coil * (g.done(Tech::高温超导) ? 10 : 5));
  if (coil >= 10) watts.credit("超导磁线圈 +", 5 * owned(g, Consumer::超导磁线圈));
  const Wide tuning = g.done(Tech::粒子动力) ? std::min<Wide>(level(g, Project::粒子发生器) / 2, 5) : 0;
  watts.credit("小型动力炉 +", level(g, Facility::小型动力炉) * (5 + tuning));
  watts.credit("米氏反应堆 +", 30 * level(g, EpicStructure::米氏反应堆));
  watts.credit(skillWorks(g, KingSkill::电力生成), "电力生成（Ω） +", 2 * skillYield(g, KingSkill::电力生成));
  watts.credit("恶魔之书 +", reportYield(g, KingSkill::工作汇报械));
}

void consumerDraw(const GameDate& g, Ledger& watts) {
  // In the oldest works, each unit beyond the tenth draws double.
  const auto strained = [&](Consumer kind) { return inUse(g, kind) + positive(inUse(g, kind) - 10); };
  const Wide perLaser = g.done(Tech::MEGA粒子) ? std::max<Wide>(10, 30 - storedLevel(g, Project::粒子发生器)) : 30;

  watts.debit("印刷厂 -", 5 * strained(Consumer::印刷厂));
  watts.debit("工厂 -", 5 * strained(Consumer::工厂));
  watts.debit("弗兰肯实验室 -", (g.done(Tech::高压电) ? 10 : 5) * inUse(g, Consumer::弗兰肯实验室));
  watts.debit("电解室 -", (g.done(Tech::重水电解) ? 15 : 10) * strained(Consumer::电解室));
  watts.debit("精炼厂 -", 5 * inUse(g, Consumer::精炼厂));
  watts.debit("广播塔 -", (g.done(Tech::移动通信) ? 5 : 10) * inUse(g, Consumer::广播电台));
  watts.debit("油井 -", 5 * inUse(g, Consumer::油井));
  watts.debit("雷达 -", 10 * inUse(g, Consumer::雷达));
  watts.debit("原子实验室 -", 10 * inUse(g, Consumer::原子实验室));
  watts.debit("高速铁路 -", (g.done(Tech::磁悬浮) ? 15 : 20) * inUse(g, Consumer::高速铁路));
  watts.debit("深层钻井 -", 15 * inUse(g, Consumer::深层钻井));
  watts.debit("激光发射器 -", product(perLaser, inUse(g, Consumer::激光发射器)));
  watts.debit("粒子对撞机 -", 30 * inUse(g, Consumer::粒子对撞机));
  watts.debit("光学实验室 -", 10 * inUse(g, Consumer::光学实验室));
  watts.debit("超导磁线圈 -", 30 * inUse(g, Consumer::超导磁线圈));
  watts.debit("逻辑实验室 -", 10 * inUse(g, Consumer::逻辑实验室));
  watts.debit("SAO -", 3 * inUse(g, Consumer::SAO));
  watts.debit("超电磁炮 -", 30 * inUse(g, Consumer::超电磁炮));
  watts.debit("量子实验室 -", 20 * inUse(g, Consumer::量子实验室));
  watts.debit("西比拉系统 -", 10 * inUse(g, Consumer::西比拉系统));
  watts.debit("反重力研究所 -", 20 * inUse(g, Consumer::反重力实验室));
  watts.debit("大语言模型 -", 10 * inUse(g, Consumer::大语言模型));
}

void otherDraw(const GameDate& g, Ledger& watts) {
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
  if (level(g, ShortBill::显卡挖矿) > 0)
    watts.debit("显卡挖矿 -", product(inUse(g, EpicLine::以太币), level(g, Artefact::战术核显卡)));
}

}  // namespace

Ledger powerBalance(const GameDate& g) {
  Ledger watts;
  buildingOutput(g, watts);
  plantOutput(g, watts);
  otherOutput(g, watts);
  consumerDraw(g, watts);
  otherDraw(g, watts);
  return watts;
}

}  // namespace kelvoran
