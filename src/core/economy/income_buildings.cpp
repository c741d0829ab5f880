/*
 * Adds what buildings yield and eat per tick, before any buff is applied. addBuildingIncome feeds
 * the plain rates from tables and leaves to small functions the cases a table row does not state:
 * doubled yields, food that must last, cards and divisors that change. The tests look at the
 * record, not at the income gathered so far, so the steps can be reordered. Most sources count by
 * effectiveLevel, but some use level or levelWithProjects, and swapping one for another changes
 * the yield.
 */
#include "core/economy/income.h"

#include "governance/realm_figures.h"

namespace kelvoran {
namespace {

/// By effective level.
constexpr Grant<Building> yields[] = {
    {.source = Building::蝙蝠, .to = {power, mana}},
    {.source = Building::蝙蝠, .to = {power, mana}, .with = Tech::吸血蝙蝠},
    {.source = Building::蝙蝠, .to = {food}, .each = 2, .with = Tech::吸血蝙蝠},
    {.source = Building::猿猴, .to = {wood}, .each = 2},
    {.source = Building::猿猴, .to = {power}, .each = 2, .with = Tech::战斗猿},
    {.source = Building::猿猴, .to = {science}, .each = 2, .with = Tech::程序猿},
    {.source = Building::猿猴, .to = {mana}, .each = 2, .with = Tech::Monkey_Majik},
    {.source = Building::猿猴, .to = {culture}, .with = Tech::二刺猿},
    {.source = Building::树妖, .to = {mana, wood}, .each = 2},
    {.source = Building::树妖, .to = {food}, .each = 2, .with = Tech::农业},
    {.source = Building::树妖, .to = {soul}, .per = 10, .with = Tech::迷雾森林},
    {.source = Building::老鼠, .to = {science, stone}},
    {.source = Building::老鼠, .to = {gold}, .per = 10},
    {.source = Building::老鼠, .to = {masi}, .with = Tech::魔石勘探},
    {.source = Building::矿爬虫, .to = {stone, iron}},
    {.source = Building::矿爬虫, .to = {stone, iron}, .each = 2, .with = Tech::地质学},
    {.source = Building::矿爬虫, .to = {kr, gold}, .per = 10, .with = Tech::高地矿爬虫},
    {.source = Building::矿爬虫, .to = {carbon}, .per = 5, .with = Tech::煤炭},
    {.source = Building::墓地, .to = {mana, power}},
    {.source = Building::墓地, .to = {science}, .with = Tech::死灵术},
    {.source = Building::墓地, .to = {culture}, .with = Tech::僵尸偶像},
    {.source = Building::图书馆, .to = {culture}},
    {.source = Building::图书馆, .to = {science}, .with = Tech::科学文献},
    {.source = Building::图书馆, .to = {faith}, .with = Tech::宗教文献},
    {.source = Building::舞踏馆, .to = {culture}, .each = 2},
    {.source = Building::乌鸦, .to = {masi}},
    {.source = Building::乌鸦, .to = {gold}, .per = 10},
    {.source = Building::乌鸦, .to = {kr}, .per = 10, .with = Tech::魔鸦},
    {.source = Building::无头骑士, .to = {power}, .each = 2},
    {.source = Building::港口, .to = {culture}, .each = 2},
    {.source = Building::港口, .to = {food}, .with = Tech::渔船},
    {.source = Building::港口, .to = {faith}, .with = Tech::传教士},
    {.source = Building::灯塔, .to = {mana, science}},
    {.source = Building::渔场, .to = {food, power}},
    {.source = Building::海贼船, .to = {power}},
    {.source = Building::海贼船, .to = {gold}, .per = 5},
    {.source = Building::海贼船, .to = {soul}, .per = 10, .with = Tech::塞壬的歌声},
    {.source = Building::时计塔, .to = {stone}, .each = 2},
    {.source = Building::时计塔, .to = {culture}, .with = Tech::精密齿轮},
    {.source = Building::市场, .to = {gold, culture}},
    {.source = Building::龙之溪谷, .to = {masi}},
    {.source = Building::龙之溪谷, .to = {kr}, .per = 5, .with = Tech::龙之秘宝},
    {.source = Building::龙之溪谷, .to = {power}, .with = Tech::龙骑兵},
    {.source = Building::龙之溪谷, .to = {culture}, .with = Tech::龙癌},
    {.source = Building::学校, .to = {science, culture}},
    {.source = Building::工地, .to = {productivity}},
    {.source = Building::黄金国, .to = {soul}},
    {.source = Building::流沙地狱, .to = {mana}},
    {.source = Building::流沙地狱, .to = {gold, soul}, .per = 3},
    {.source = Building::驿站, .to = {productivity}},
    {.source = Building::金字塔, .to = {power}, .each = 2},
    {.source = Building::金字塔, .to = {faith}},
    {.source = Building::金字塔, .to = {crystal}, .per = 5, .with = Tech::法老诅咒},
    {.source = Building::银行, .to = {culture, productivity}, .with = Tech::贷款},
    {.source = Building::魔教堂, .to = {faith}},
    {.source = Building::冒险者工会, .to = {gold}},
    {.source = Building::天文台, .to = {science}},
    {.source = Building::天文台, .to = {faith}, .with = Tech::占星术},
    {.source = Building::地下水路, .to = {productivity}},
    {.source = Building::地下水路, .to = {mana}, .with = Tech::地下密道},
    {.source = Building::考古站, .to = {masi, science}},
    {.source = Building::考古站, .to = {radiation}, .per = 5, .with = Tech::半衰期检测},
    {.source = Building::祭坛, .to = {faith}},
    {.source = Building::祭坛, .to = {soul}, .per = 10, .with = Tech::活祭品},
    {.source = Building::人偶, .to = {power}, .each = 2},
    {.source = Building::人偶, .to = {soul, crystal}, .per = 10, .with = Tech::诅咒人偶},
    {.source = Building::火山矿场, .to = {stone, iron}, .each = 2},
    {.source = Building::火山矿场, .to = {kr, crystal}, .per = 5},
    {.source = Building::火山矿场, .to = {carbon}, .per = 5, .with = Tech::铁路},
    {.source = Building::火山矿场, .to = {radiation}, .per = 5, .with = Tech::铀勘探},
    {.source = Building::三头犬巢穴, .to = {power}},
    {.source = Building::三头犬巢穴, .to = {soul}, .per = 3},
    {.source = Building::三头犬巢穴, .to = {carbon}, .with = Tech::地狱火},
    {.source = Building::长毛人部落, .to = {food, wood}, .each = 2},
    {.source = Building::长毛人部落, .to = {productivity}},
    {.source = Building::长毛人部落, .to = {mana}, .with = Tech::雪女},
    {.source = Building::魔神社, .to = {culture, faith}},
    {.source = Building::魔神社, .to = {crystal, soul}, .per = 5, .with = Tech::召唤神兽},
    {.source = Building::生化实验室, .to = {mana, science, soul}},
    {.source = Building::生化实验室, .to = {crystal}, .per = 10, .with = Tech::人体实验},
    {.source = Building::生化实验室, .to = {radiation}, .per = 10, .with = Tech::魔体实验},
    {.source = Building::电子厂, .to = {productivity}},
    {.source = Building::镜之城, .to = {crystal, soul}},
    {.source = Building::兽人部落, .to = {wood, stone, iron, masi, productivity}},
    {.source = Building::蛇妖, .to = {carbon}},
    {.source = Building::蛇妖, .to = {crystal}, .per = 5},
    {.source = Building::蛇妖, .to = {soul}, .per = 5, .with = Tech::拉弥亚},
    {.source = Building::服务器机房, .to = {culture, productivity}},
    {.source = Building::百鬼夜行, .to = {power}, .each = 2},
    {.source = Building::狼人部落, .to = {mana}, .each = 2},
    {.source = Building::狼人部落, .to = {power}},
    {.source = Building::海底矿场, .to = {carbon, crystal, radiation}},
    {.source = Building::零食厂, .to = {food, gold}},
    {.source = Building::博弈场, .to = {gold}, .each = 2},
    {.source = Building::普利尼教育营, .to = {productivity}},
    {.source = Building::普利尼教育营, .to = {power}, .with = Tech::自爆开关},
    {.source = Building::忍者村, .to = {faith}, .each = 2},
    {.source = Building::万事屋, .to = {mana, power, science, culture, faith, soul, productivity}},
    {.source = Building::植物园, .to = {wood, mana, soul}},
    {.source = Building::植物园, .to = {food}, .with = Tech::捕食植物},
    {.source = Building::RPG不动产, .to = {gold}, .each = 2},
    {.source = Building::英灵殿, .to = {soul}, .each = 2},
    {.source = Building::Draskelin, .to = {productivity}, .each = 2},
    {.source = Building::魔属经济区, .to = {productivity}, .each = 2},
    {.source = Building::拉比林斯城, .to = {soul, crystal, radiation}},
    {.source = Building::拉比林斯城, .to = {food}, .with = Tech::迷宫饭},
    {.source = Building::异虫母巢, .to = {radiation, carbon}, .each = 2},
    {.source = Building::帕鲁世界, .to = {food, wood, iron, productivity}},
    {.source = Building::农场, .to = {food}},
    {.source = Building::农场, .to = {soul}, .per = 10, .with = Tech::曼陀罗草},
    {.source = Building::伐木场, .to = {wood}},
    {.source = Building::采石场, .to = {stone}},
    {.source = Building::采石场, .to = {gold}, .per = 10, .with = Tech::淘金者},
    {.source = Building::铁矿场, .to = {iron}},
    {.source = Building::铁矿场, .to = {kr}, .per = 10, .with = Tech::元素性质},
    {.source = Building::魔石矿, .to = {masi}},
    {.source = Building::魔石矿, .to = {crystal}, .per = 10, .with = Tech::魔石提纯},
    {.source = Building::巴别塔, .to = {culture}},
    {.source = Building::魔法都市, .to = {mana}},
    {.source = Building::煤矿, .to = {carbon}},
    {.source = Building::煤矿, .to = {radiation}, .per = 10, .with = Tech::放射同位素},
    {.source = Building::神庙, .to = {faith}},
    {.source = Building::神庙, .to = {soul}, .per = 10},
    {.source = Building::基地车, .to = {productivity}},
    {.source = Building::迷宫黑心企业, .to = {crystal}},
    {.source = Building::怪人开发部, .to = {power}},
};

/// Only while the goblins are fed.
constexpr Grant<Building> goblinYields[] = {
    {.source = Building::哥布林, .to = {wood}},
    {.source = Building::哥布林, .to = {stone}, .with = Tech::采矿},
    {.source = Building::哥布林, .to = {iron}, .with = Tech::矿工哥布林},
    {.source = Building::哥布林, .to = {power}, .with = Tech::哥布林突击部队},
    {.source = Building::哥布林, .to = {masi}, .with = Tech::学者哥布林},
    {.source = Building::哥布林, .to = {gold}, .per = 10, .with = Tech::哥布林经营手腕},
    {.source = Building::哥布林, .to = {science}, .with = Tech::哥布林学者},
    {.source = Building::哥布林, .to = {productivity}, .with = Tech::哥布林工程队},
    {.source = Building::哥布林, .to = {faith}, .with = Tech::哥布林牧师},
    {.source = Building::哥布林, .to = {radiation}, .per = 10, .with = Tech::哥布林科学家},
};

/// Lost under 盗版横行.
constexpr Grant<Building> piratedYields[] = {
    {.source = Building::塑料厂, .to = {carbon}, .each = 2},
    {.source = Building::塑料厂, .to = {culture}, .with = Tech::钢普拉},
    {.source = Building::魔映动画厂, .to = {iron}, .with = Tech::三话掉头},
};

// The tech 食物采集 doubles the yield itself, so it also doubles the mana and science that 程序员转生史莱姆
// adds. At effective level 7 with both techs, the slimes give 14 food, 14 mana and 14 science;
// with neither, 7 food.
void slimes(const GameDate& g, Amounts& income) {
  const Wide yield = effectiveLevel(g, Building::史莱姆) * (g.done(Tech::食物采集) ? 2 : 1);
  income[food] += yield;
  if (g.done(Tech::程序员转生史莱姆)) income.add({mana, science}, yield);
}

// The goblins work all together or not at all. With 10 levels built and an effective level of 12,
// they eat 12 food, the rows of goblinYields are reckoned on 12, and the 2 added ones cost 6 mana.
// Should the food not last, none of this happens, and the mana is not charged either.
void goblins(const GameDate& g, Amounts& income) {
  const Wide count = effectiveLevel(g, Building::哥布林);
  // Without goblins there is nothing to feed, so the function stops before drain. When drain
  // succeeds it has already taken the food from the income, so it must not be charged again below.
  if (count == 0 || !drain(g, income, {food}, count)) return;
  income.add(g, goblinYields, effectiveLevel);
  // Those that the temple adds live on mana as well.
  income[mana] -= 3 * (count - level(g, Building::哥布林));
}

// 学习 doubles the shared yield, not just the science. Five effective levels with all three techs
// give 10 science, 10 power and 10 culture.
void witches(const GameDate& g, Amounts& income) {
  const Wide yield = effectiveLevel(g, Building::魔女) * (g.done(Tech::学习) ? 2 : 1);
  income[science] += yield;
  if (g.done(Tech::黑魔法)) income[power] += yield;
  if (g.done(Tech::耽美)) income[culture] += yield;
}

/// The food is tested against the barracks' own level, though the added levels eat too.
void barracks(const GameDate& g, Amounts& income) {
  // The test and the charge use different amounts, so drain, which takes a single figure for both,
  // does not fit here. With an own level of 10 and an effective level of 12, the stock is tested
  // for 10 while 12 food is charged and 24 power comes in, or 36 with 铁制武器. A failed test leaves
  // both food and power alone.
  if (!lastsAMinute(g, food, level(g, Building::军营))) return;
  const Wide count = effectiveLevel(g, Building::军营);
  income[food] -= count;
  income[power] += count * (g.done(Tech::铁制武器) ? 3 : 2);
}

void cellsAndSoulTowers(const GameDate& g, Amounts& income) {
  // Reversed, the card stops both buildings outright: mana, productivity and power are lost along
  // with the souls.
  if (g.reversed(Card::倒吊人)) return;
  const bool upright = g.upright(Card::倒吊人);

  // Cells count by level, while the towers below count by effectiveLevel.
  const Wide cells = level(g, Building::地牢);
  income[mana] += cells;
  // Upright, the card gives a soul for each cell. Otherwise the division rounds down, so 24 cells
  // give 2 souls, or 4 with 梦魔, and fewer than 10 give none without that tech.
  income[soul] += upright ? cells : cells / (g.done(Tech::梦魔) ? 5 : 10);
  if (g.done(Tech::奴隶)) income[productivity] += cells;

  const Wide towers = effectiveLevel(g, Building::招魂塔);
  income[power] += towers;
  // The card only improves the rate here; the tech 死神 is still needed for the towers to give
  // souls. For 12 towers that is 12 upright and 2 otherwise.
  if (g.done(Tech::死神)) income[soul] += upright ? towers : towers / 5;
}

void houses(const GameDate& g, Amounts& income) {
  // Integer division pays for complete tens only: 29 levels give 2 gold and 9 give none.
  if (g.done(Tech::物业公司)) income[gold] += levelWithProjects(g, Building::住宅区) / 10;
}

void colonies(const GameDate& g, Amounts& income) {
  // Colony itself has to be above zero; a figure from colonyLevel alone does not bring in gold.
  if (g.Colony > 0 && g.done(Tech::殖民地)) income[gold] += colonyLevel(g);
}

}  // namespace

void addBuildingIncome(const GameDate& g, Amounts& income) {
  // No stock is tested before this table is added, so a building that must be fed belongs in a
  // function of its own, as the goblins have.
  income.add(g, yields, effectiveLevel);
  // Keeping these rows in a table of their own lets one test drop them together. A row moved to
  // yields would go on paying during the trial.
  if (!g.under(Trial::盗版横行)) income.add(g, piratedYields, effectiveLevel);
  slimes(g, income);
  goblins(g, income);
  witches(g, income);
  barracks(g, income);
  cellsAndSoulTowers(g, income);
  houses(g, income);
  colonies(g, income);
  // This needs two techs at once, while a table row names at most one. It comes on top of the
  // bank's rows in yields.
  if (g.done(Tech::贷款) && g.done(Tech::期货)) income[gold] += effectiveLevel(g, Building::银行);
  // Without power the building gives no kr here, whatever its level; with it, 3 levels give 6.
  if (powered(g)) income[kr] += 2 * level(g, Building::魔科重工);
  // Charged outright, with no test of the soul stock, so it can push the soul income below zero.
  // Four levels cost 4 souls a tick, or 8 once 异世界大流行 has a level.
  income[soul] -= level(g, Building::转生管理局) * (level(g, ShortBill::异世界大流行) > 0 ? 2 : 1);
}

}  // namespace kelvoran
