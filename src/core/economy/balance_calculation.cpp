/*
 * Draws up the ledger of calculation power, from what the realm's buildings, facilities, policies
 * and artefacts yield to what its running projects cost. calculationBalance makes one Ledger and
 * hands it to seven section functions, which read the game state and enter labelled credits or
 * debits. Nothing is written back to the state. Several credits depend on powered(), so the power
 * balance has to be settled before this one is drawn up.
 */
#include "core/economy/balances.h"
#include "core/economy/levels.h"
#include "governance/policies.h"

namespace kelvoran {
namespace {

// The division drops its remainder before the card doubles the sum: perk 7 with mastery 5 gives 7
// + 35 / 10 = 10, and 20 with the card upright.
Wide strategy(const GameDate& g) {
  if (g.reversed(Card::力量)) return 0;
  const Wide perk = level(g, Perk::谋略);
  return (perk + product(perk, level(g, Mastery::谋划精通)) / 10) * (g.upright(Card::力量) ? 2 : 1);
}

void theOverlordsWits(const GameDate& g, Ledger& calculation) {
  calculation.credit("战术推演 +", g.Lv30Num);
  calculation.credit(level(g, Perk::谋略) > 0 && g.done(Tech::世界大战), "谋略 +", strategy(g));
  if (g.done(Tech::侦查敌情)) calculation.credit("许愿效果 +", g.DragonBallCalculate);
  calculation.credit("重视调查 +", 5 * level(g, ShortBill::重视调查));
}

/// Projects count here whether or not the building stands, and mostly without the research that production asks for.
void buildings(const GameDate& g, Ledger& calculation) {
  // Levels are summed before the division, so remainders are not lost source by source: 12 + 5 + 3
  // levels make 20 / 20 = 1, where dividing each alone would make 0. The other divided entries
  // below work the same way.
  calculation.credit(g.done(Tech::魔法学院), "魔女小屋 +",
                     (g.MajoLevel + storedLevel(g, Project::研究所) + storedLevel(g, Project::魔导协会) +
                      level(g, ShortBill::魔女之夜)) /
                         20);
  // The research halves the divisor: 40 levels yield 4 instead of 2.
  calculation.credit(g.done(Tech::降神仪式), "祭坛 +",
                     (level(g, Building::祭坛) + storedLevel(g, Project::魔经)) / (g.done(Tech::活祭品) ? 10 : 20));
  calculation.credit(g.done(Tech::哥布林议会), "哥布林营地 +",
                     (g.GoblinLevel + (g.permitted(Building::哥布林) ? level(g, Temple::利姆鲁神殿) : 0)) / 20);
  calculation.credit("猫头鹰小屋 +",
                     level(g, Building::猫头鹰) + (g.done(Tech::千里眼) ? positive(g.EngineerEX1.level) : 0));
  calculation.credit(level(g, Building::电子厂) > 0, "电子厂 +", effectiveLevel(g, Building::电子厂) / 5);
  if (powered(g)) calculation.credit("广播塔 +", inUse(g, Consumer::广播电台));
  calculation.credit(g.done(Tech::探照灯), "灯塔 +", (level(g, Building::灯塔) + storedLevel(g, Project::脚手架)) / 15);
  calculation.credit(g.done(Tech::大学), "学校 +", (level(g, Building::学校) + storedLevel(g, Project::魔族日报)) / 10);
  calculation.credit(g.done(Tech::通缉令), "冒险者工会 +",
                     (level(g, Building::冒险者工会) + storedLevel(g, Project::魔族日报)) / 10);
  calculation.credit(g.done(Tech::草泥马骑士), "无头骑士营 +",
                     (level(g, Building::无头骑士) + (g.done(Tech::铁骑队) ? level(g, Project::军事演习) : 0)) / 10);
  calculation.credit(
      g.done(Tech::长老之树), "树妖 +",
      (level(g, Building::树妖) + storedLevel(g, Project::魔导协会) + storedLevel(g, Project::农科院)) / 10);
  calculation.credit("医科院 +", level(g, Building::医科院));
  calculation.credit(g.done(Tech::宇宙知识), "天文台 +",
                     (level(g, Building::天文台) + storedLevel(g, Project::研究所)) / 10);
  calculation.credit("服务器 +", level(g, Building::服务器机房));
  const Wide ghosts = level(g, Building::百鬼夜行);
  calculation.credit(ghosts > 0, "百鬼夜行 +",
                     ghosts + storedLevel(g, Project::军事演习) + level(g, Temple::九尾狐神殿));
  calculation.credit("次元基地 +", level(g, Building::次元基地));
  calculation.credit("忍者村 +", effectiveLevel(g, Building::忍者村));
  calculation.credit(g.done(Tech::秽土转生), "墓地 +",
                     (level(g, Building::墓地) + storedLevel(g, Project::纪念碑) +
                      (g.permitted(Building::墓地) ? level(g, Temple::安兹乌尔恭神殿) : 0)) /
                         2);
  calculation.credit("海底光缆 +", level(g, Building::海底光缆));
}

// 未成年魔保护法 is tested first and so overrides NoGameNoLife. With 3 consoles and 2 temple levels the
// result is 10 under the former, 0 under NoGameNoLife alone and 5 under neither.
Wide gameConsoles(const GameDate& g) {
  const Wide consoles = level(g, Facility::游戏主机) + level(g, Temple::涅普提努神殿);
  if (level(g, ShortBill::未成年魔保护法) > 0) return 2 * consoles;
  return level(g, ShortBill::NoGameNoLife) > 0 ? 0 : consoles;
}

// Each company level can be matched by one running 印刷厂, and spare ones count for nothing. Company
// 6 with 4 running gives 6 + 4 = 10; both researches double their own part, for 12 + 8 = 20.
Wide cardCompany(const GameDate& g) {
  const Wide company = level(g, Facility::株式会社KC);
  const Wide printed = std::min(company, inUse(g, Consumer::印刷厂));
  return company * (g.done(Tech::口胡之术) ? 2 : 1) + printed * (g.done(Tech::骑乘决斗) ? 2 : 1);
}

void facilities(const GameDate& g, Ledger& calculation) {
  calculation.credit("计算机 +", level(g, Facility::计算机));
  calculation.credit("四天王 +", level(g, Facility::四天王));
  calculation.credit("互联网 +", networkTraffic(g, Facility::互联网));
  calculation.credit(level(g, Facility::游戏主机) > 0 && !g.under(Trial::盗版横行), "游戏主机 +", gameConsoles(g));
  calculation.credit("三百魔委员会 +", level(g, Facility::三百魔委员会));
  calculation.credit("宇航局 +", level(g, Facility::宇航局));
  calculation.credit("GPS +", workingSatellites(g));
  calculation.credit("MIB +", levelUnderCard(g, Facility::MIB));
  calculation.credit("树形图设计者 +", 5 * level(g, Facility::树形图设计者));
  const Wide nerv = level(g, Facility::NERV);
  // The policy can at most double the yield: level 5 with 3 in use gives 8, and with 9 in use 10.
  calculation.credit("NERV +", nerv + std::min(nerv, inUse(g, Policy::人类补完计划)));
  calculation.credit("社交平台 +", level(g, Facility::社交平台));
  calculation.credit("株式会社KC +", cardCompany(g));
  calculation.credit("暗部 +", level(g, Facility::暗部));
  calculation.credit("心之怪盗团 +", level(g, Facility::心之怪盗团));
  calculation.credit("缇洛制药 +", pharmacyYield(g));
  calculation.credit("财团B +", level(g, Facility::财团B));
  calculation.credit("星链卫星 +", networkTraffic(g, Facility::星链卫星));
  calculation.credit("NicoNico +", level(g, Facility::NicoNico));
}

void laboratories(const GameDate& g, Ledger& calculation) {
  if (powered(g)) {
    const Wide frankenLabs = inUse(g, Consumer::弗兰肯实验室);
    const Wide atomicLabs = inUse(g, Consumer::原子实验室);
    if (g.done(Tech::高压电)) calculation.credit("弗兰肯实验室 +", frankenLabs);
    calculation.credit("雷达 +", inUse(g, Consumer::雷达));
    // Each atomic laboratory paired with a Franken laboratory counts twice: 4 and 3 give 4 + 3 =
    // 7. The pairing does not ask for 高压电, which only the separate Franken entry needs.
    calculation.credit("原子实验室 +", atomicLabs + std::min(frankenLabs, atomicLabs));
  }
  // The quantum laboratories reckon whatever the power balance; the analysis lists them only while the power holds.
  calculation.credit("量子实验室 +", product(inUse(g, Consumer::量子实验室), 5 + level(g, EpicStructure::量子计算机)),
                     powered(g));
  calculation.credit("西比拉系统 +", 5 * inUse(g, Consumer::西比拉系统));
  calculation.credit("反重力实验室 +", 5 * inUse(g, Consumer::反重力实验室));
  calculation.credit("NewType聊天室 +", 3 * level(g, Facility::NewType聊天室));
  calculation.credit("开罗尔网络 +", level(g, Facility::开罗尔网络));
}

void policies(const GameDate& g, Ledger& calculation) {
  const Wide ambushes = inUse(g, Policy::偷袭);
  // The same ambushes are matched against both groups independently. With 5 ambushes, 忍者村 at 3 and
  // 暗部 at 9, the agents are 3 + 5 = 8, and the entry is 13 once 人类伪装 is done, 5 before.
  const Wide agents = std::min(level(g, Building::忍者村), ambushes) + std::min(level(g, Facility::暗部), ambushes);
  calculation.credit("偷袭 +", ambushes + (g.done(Tech::人类伪装) ? agents : 0));
  const Wide seminars = inUse(g, Policy::杠精研讨会);
  if (lastsAMinute(g, science, 10 * seminars)) calculation.credit("杠精研讨会 +", seminars);
  // Only idle groups earn; those in use are charged in demands(). Of 7 owned with 3 in use, 4 are
  // credited here and 3 debited there, so switching one on shifts the balance by 2.
  calculation.credit("密码编译组（未启用） +", owned(g, Policy::密码编译组) - inUse(g, Policy::密码编译组));
}

void realmPowers(const GameDate& g, Ledger& calculation) {
  calculation.credit("阿纳海姆电子 +", 10 * level(g, EpicStructure::阿纳海姆电子));
  if (g.done(Tech::世界大战)) calculation.credit("拉普拉斯之魔 +", level(g, Artefact::拉普拉斯之魔));
  calculation.credit(g.done(Tech::魔工智能), "哈罗 +", 3 * level(g, Artefact::哈罗));
  if (g.done(Tech::近代化改造)) calculation.credit("IBN5100 +", level(g, Artefact::IBN5100));
  if (g.done(Tech::手机) && !g.done(Tech::自爆开关)) calculation.credit("Note7 +", level(g, Artefact::Note7));
  // All or nothing: the eleventh running 光学实验室 removes the whole credit, not just a share.
  if (inUse(g, Consumer::光学实验室) <= 10 && g.done(Tech::魔导器))
    calculation.credit("旭日之心 +", 2 * level(g, Artefact::旭日之心));
  calculation.credit(skillWorks(g, KingSkill::演算生成), "演算生成 +", skillYield(g, KingSkill::演算生成));
}

// Price of one running 以太币. Mastery 30 and 20 cards bring it to 150; however high both climb, it
// stays at 50 or more, so mining cannot become free or turn into income.
Wide miningCost(const GameDate& g) {
  const Wide graphicsCards = level(g, ShortBill::显卡挖矿) > 0 ? level(g, Artefact::战术核显卡) : 0;
  return std::max<Wide>(50, 200 - level(g, Mastery::电子挖矿精通) - graphicsCards);
}

void demands(const GameDate& g, Ledger& calculation) {
  calculation.debit("寻找龙珠 -", 10 * inUse(g, Policy::寻找龙珠));
  calculation.debit("次元调查 -", (g.done(Tech::潜入作战) ? 5 : 10) * inUse(g, Policy::次元调查队));
  // Only as many syntheses are charged as there are colliders running to carry them out: 5 in use
  // with 2 colliders cost 20.
  calculation.debit("新元素合成 -", 10 * std::min(inUse(g, Policy::新元素合成), inUse(g, Consumer::粒子对撞机)));
  if (owned(g, Policy::密码编译组) > 0) calculation.debit("密码编译组（启用） -", inUse(g, Policy::密码编译组));
  calculation.debit("现视研 -", upkeepOf(g, PolicyExtra::现视研) * inUse(g, PolicyExtra::现视研));
  calculation.debit("SAO -", inUse(g, Consumer::SAO));
  calculation.debit("翻译人类文献 -", 10 * inUse(g, Policy::翻译人类文献));
  const Wide grailWars = inUse(g, Policy::圣杯战争);
  // With the card reversed the charge follows the levels owned instead of those in use, at double
  // the rate: 3 owned and 1 in use cost 60 rather than 10.
  calculation.debit(grailWars > 0, "圣杯战争 -",
                    g.reversed(Card::死神) ? 20 * owned(g, Policy::圣杯战争) : 10 * grailWars);
  if (level(g, ShortBill::NoGameNoLife) > 0) calculation.debit("卡表 -", level(g, Artefact::卡表));
  calculation.debit("以太币 -", miningCost(g) * inUse(g, EpicLine::以太币));
  calculation.debit(g.Safer > 0, "魔王安全卫士 -", 20);
}

}  // namespace

Ledger calculationBalance(const GameDate& g) {
  Ledger calculation;
  // The loop's braced list compiles only while all sections share one signature, so a new section
  // must take the same two parameters and return nothing.
  for (const auto terms : {theOverlordsWits, buildings, facilities, laboratories, policies, realmPowers, demands}) {
    terms(g, calculation);
  }
  return calculation;
}

// Each policy adds at most the pharmacy's own level, so the yield is capped at three times that
// level: 4 with policies at 6 and 1 gives 4 + 4 + 1 = 9.
Wide pharmacyYield(const GameDate& g) {
  const Wide pharmacy = level(g, Facility::缇洛制药);
  return pharmacy + std::min(pharmacy, inUse(g, Policy::文艺创作)) + std::min(pharmacy, inUse(g, Policy::抗人雷剧));
}

}  // namespace kelvoran
