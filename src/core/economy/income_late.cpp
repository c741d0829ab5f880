/*
 * Adds the sources of honour, photons and philosophy before their buffs. Tables cover the fixed
 * rates, and the functions cover those that depend on stocks, power, cards or pairs of machines.
 * Stocks are tested to see whether work can go on, but nothing is subtracted here. addLateIncome
 * only sums its parts, so their order does not matter.
 */
#include "core/economy/income.h"

namespace kelvoran {
namespace {

/// By their own levels: projects and temples add nothing here.
constexpr Grant<Building> buildingYields[] = {
    {.source = Building::哥布林, .to = {honor}, .per = 10, .with = Tech::哥布林科学家},
    {.source = Building::黄金国, .to = {honor}, .per = 10, .with = Tech::传说的宝藏},
    {.source = Building::医科院, .to = {honor}},
    {.source = Building::斗技场, .to = {honor}},
};

constexpr Grant<Facility> facilityYields[] = {
    {.source = Facility::互联网, .to = {philosophy}, .per = 3, .with = Tech::用户条款},
    {.source = Facility::MIB, .to = {honor}},
    {.source = Facility::空间站, .to = {honor, photon}},
    {.source = Facility::空间站, .to = {honor, photon}, .with = Tech::太阳帆},
    {.source = Facility::暗部, .to = {philosophy}},
    {.source = Facility::心之怪盗团, .to = {philosophy}},
    {.source = Facility::财团B, .to = {honor}},
    {.source = Facility::成为小说家吧, .to = {philosophy}},
    {.source = Facility::空间望远镜, .to = {photon}},
    {.source = Facility::NicoNico, .to = {philosophy}, .per = 3},
    {.source = Facility::WhiteRoom, .to = {honor, philosophy}},
    {.source = Facility::NewType聊天室, .to = {philosophy}, .each = 3},
    {.source = Facility::木口直播, .to = {honor}, .each = 2},
};

constexpr Grant<Artefact> artefactYields[] = {
    {.source = Artefact::诺基亚6110, .to = {honor}, .with = Tech::文艺复兴},
    {.source = Artefact::战术核显卡, .to = {photon}, .with = Tech::核显卡},
    {.source = Artefact::伏尼契手稿, .to = {philosophy}, .with = Tech::唯心主义},
    {.source = Artefact::三神器, .to = {honor, philosophy}, .with = Tech::LGBT},
};

constexpr Grant<EpicStructure> structureYields[] = {
    {.source = EpicStructure::运输船, .to = {honor, photon, philosophy}, .each = 2},
    {.source = EpicStructure::阿纳海姆电子, .to = {honor, photon}, .each = 2},
    {.source = EpicStructure::电子界, .to = {philosophy}, .each = 2},
};

void buildings(const GameDate& g, Amounts& income) {
  income.add(g, buildingYields, level);
  if (!g.under(Trial::盗版横行)) {
    income[honor] += level(g, Building::魔映动画厂);
    if (g.done(Tech::白学)) income[philosophy] += level(g, Building::魔映动画厂);
  }

  if (g.done(Tech::恒星观察)) income[photon] += levelWithProjects(g, Building::天文台) / 10;
  // Thirty levels give 6 photons, or 15 with 拉之镜; remainders are dropped.
  if (g.done(Tech::棱镜幻象)) income[photon] += levelWithProjects(g, Building::镜之城) / (g.done(Tech::拉之镜) ? 2 : 5);
  if (g.done(Tech::哥布林哲学家)) {
    income[philosophy] += (g.GoblinLevel + level(g, Temple::利姆鲁神殿)) / 10;
    // Divided apart from the line above, so remainders do not combine: sums of 19 and 19 give 1
    // and 1, not 3.
    income[philosophy] += (level(g, Building::学校) + storedLevel(g, Project::魔族日报)) / 10;
  }
}

void facilities(const GameDate& g, Amounts& income) {
  income.add(g, facilityYields, levelUnderCard);
  if (g.End[Ending::分一半世界给勇者]) income[honor] += levelUnderCard(g, Facility::Channel2);
  // Unlike their krypton, the consoles' glow waits for the first console.
  if (const Wide consoles = level(g, Facility::游戏主机);
      consoles > 0 && g.done(Tech::光污染) && !g.under(Trial::盗版横行))
    income[photon] += (consoles + level(g, Temple::涅普提努神殿)) / 5;
}

/// The levels in use, while the stock would last their upkeep.
Wide paidLevels(const GameDate& g, Policy policy, Resource resource, Wide upkeep) {
  // All or nothing: 4 levels at an upkeep of 5 are tested for 20 a tick, and a stock that would
  // not last yields 0 rather than fewer levels. The upkeep is only tested here, not charged.
  return lastsAMinute(g, resource, upkeep * inUse(g, policy)) ? inUse(g, policy) : 0;
}

void policies(const GameDate& g, Amounts& income) {
  const Wide prizes = paidLevels(g, Policy::弗兰肯奖委员会, gold, 5);
  income[honor] += prizes + paidLevels(g, Policy::抗人雷剧, culture, 10);
  // Three levels make one honour; 8 give 2.
  if (g.done(Tech::饮食文化)) income[honor] += inUse(g, Policy::食物配给) / 3;

  income[philosophy] += paidLevels(g, Policy::杠精研讨会, science, 10);
  if (g.done(Tech::唯心主义)) {
    income[philosophy] += prizes;
    // Only whether the science would last matters here; the amount comes from harvestedSouls.
    if (paidLevels(g, Policy::人类补完计划, science, 5) > 0)
      income[philosophy] += harvestedSouls(g, Policy::人类补完计划);
  }
  // Since paidLevels gives all the levels or 0, the smaller figure is above zero only if both
  // stocks would last.
  if (g.done(Tech::重小说))
    income[philosophy] +=
        std::min(paidLevels(g, Policy::文艺创作, science, 30), paidLevels(g, Policy::文艺创作, mana, 30));
  // computing gates both policies, so neither adds anything while it is false.
  if (computing(g)) {
    income.add({honor, philosophy}, inUse(g, Policy::翻译人类文献));
    income[philosophy] += inUse(g, Policy::密码编译组);
  }
}

void poweredConsumers(const GameDate& g, Amounts& income) {
  const Wide railways = inUse(g, Consumer::高速铁路);
  // A coil needs a railway to count. With 8 railways and 5 coils, 磁悬浮 makes 13 honour, and 无魔驾驶
  // doubles that to 26.
  const Wide maglevs = g.done(Tech::磁悬浮) ? std::min(inUse(g, Consumer::超导磁线圈), railways) : 0;
  income[honor] += (railways + maglevs) * (g.done(Tech::无魔驾驶) ? 2 : 1);

  const Wide lasers = inUse(g, Consumer::激光发射器);
  const Wide opticsLabs = inUse(g, Consumer::光学实验室);
  // The labs are paired twice, once with lasers and once with IF力场: 6 labs, 4 lasers and an IF力场
  // level of 10 give 4 + 6 = 10 photons.
  income[photon] += std::min(opticsLabs, lasers) + std::min(opticsLabs, level(g, Facility::IF力场));
  if (g.done(Tech::波粒二象性)) income[photon] += lasers;
  if (!g.reversed(Card::世界)) {
    income[honor] += inUse(g, Consumer::粒子对撞机);
    income[photon] += std::min(inUse(g, Consumer::粒子对撞机), lasers);
  }
}

void powerUnits(const GameDate& g, Amounts& income) {
  // Only poweredConsumers depends on this test; the units below have conditions of their own or
  // none.
  if (powered(g)) poweredConsumers(g, income);
  income.add({honor, photon, philosophy}, inUse(g, Consumer::逻辑实验室));
  income[philosophy] += 5 * inUse(g, Consumer::反重力实验室);
  if (coreCharged(g)) income[philosophy] += inUse(g, Consumer::大语言模型);

  // The two bonuses multiply, so 4 units give 4, 8, 12 or 24 photons.
  if (g.done(Tech::光子接收))
    income[photon] +=
        inUse(g, Plant::太阳能发电) * (level(g, ShortBill::采光改善) > 0 ? 3 : 1) * (g.upright(Card::太阳) ? 2 : 1);
  const Wide receivers = inUse(g, Plant::辐射接收器);
  // Five receivers are tested for 100 science a tick; if it would not last, none of them works.
  if (lastsAMinute(g, science, 20 * receivers)) income[photon] += receivers;
}

void realmPowers(const GameDate& g, Amounts& income) {
  income.add(g, artefactYields, level);
  if (inUse(g, Consumer::光学实验室) > 10 && g.done(Tech::魔导器)) income[photon] += 2 * level(g, Artefact::旭日之心);

  income.add(g, structureYields, level);
  // Reversed, the card stops the yield; otherwise 3 levels give 12 photons, or 24 upright.
  if (!g.reversed(Card::月)) income[photon] += level(g, EpicStructure::月面基地) * (g.upright(Card::月) ? 8 : 4);

  income[honor] += skillYield(g, KingSkill::偶像事务所);
  income[photon] += skillYield(g, KingSkill::光束兵器);
  income[philosophy] += reportYield(g, KingSkill::工作汇报膜) + level(g, Temple::葛沃兰德神殿);
}

}  // namespace

void addLateIncome(const GameDate& g, Amounts& income) {
  buildings(g, income);
  facilities(g, income);
  policies(g, income);
  powerUnits(g, income);
  realmPowers(g, income);
}

}  // namespace kelvoran
