/*
 * Builds the help text of thirteen buildings whose level has no upper limit. Each page has a
 * single tier and no unbuilt text, with the cost resource in square brackets. Every page states
 * the cost growth factor, mostly through a shared opening sentence, and the farm, camp, quarry and
 * mine pages also share a storage clause that grows with a mastery. A table at the end links
 * buildings to page functions, and unlimitedEntries exposes it.
 */
#include "core/buildings/rules.h"
#include "core/state/growth.h"
#include "help/topics/buildings/wording.h"

namespace kelvoran::wording {
namespace {

// The factor is read from the game state on each call, so the text follows changes to it. It ends
// in a comma because the yield comes next.
std::string growthRule(const GameDate& g) { return cat("但是每次升级消耗都是上一级的", growth(g).Creep, "倍，"); }

std::string noCap(const GameDate& g, Building building) {
  return cat(nameOf(building), "没有等级上限，", growthRule(g));
}

/// What a level of a farm or a mine adds to the storage of its produce.
std::string storageOf(const GameDate& g, Resource produce) {
  // Clamped so that a negative mastery counts as 0 and the figure never falls below 1000. Mastery
  // 0 gives 1000, mastery 2 gives 3000.
  const Wide mastery = std::max(g.chakraBuff3[Mastery::仓管技术精通], 0);
  return cat("，并增加", 1'000 * (mastery + 1), nameOf(produce), "上限");
}

// The one page here that uses its level, to total it with the academy: level 40 and academy 6 give
// 46. Without an academy level the clause is left out.
Page farm(const GameDate& g, Wide level) {
  const std::string bonus = when(builtLevel(g, Project::农科院) > 0, "，每一级农科院额外提升一级农场效果",
                                 total(level + builtLevel(g, Project::农科院)));
  return {
      .tiers = {{"[食物]，升级农场，",
                 cat(noCap(g, Building::农场), "每级每秒生产1食物", when(g.done(Tech::曼陀罗草), "，每10级生产1灵魂"),
                     storageOf(g, food), bonus)}},
  };
}

Page loggingCamp(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[铁]，升级伐木场，", cat(noCap(g, Building::伐木场), "每级每秒生产1木材", storageOf(g, wood))}},
      .secondLine = "伐伐伐伐木工",
  };
}

// The gold clause carries its own leading comma, so the sentence still closes properly when the
// tech is missing.
Page quarry(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[木材]，升级采石场，", cat(noCap(g, Building::采石场), "每级每秒生产1石材", storageOf(g, stone),
                                             when(g.done(Tech::淘金者), "，每10级额外生产1黄金"))}},
  };
}

Page ironMine(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[魔石]，升级铁矿场，", cat(noCap(g, Building::铁矿场), "每级每秒生产1铁", storageOf(g, iron),
                                             when(g.done(Tech::元素性质), "，每10级额外生产1氪金"))}},
  };
}

Page magicMine(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[氪金]，升级魔石矿，", cat(noCap(g, Building::魔石矿), "每级每秒生产1魔石", storageOf(g, masi),
                                             when(g.done(Tech::魔石提纯), "，每10级额外生产1魔水晶"))}},
  };
}

// The storage figure is fixed text and doesn't scale with the mastery that storageOf applies.
Page babel(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[生产力]，升级巴别塔，", noCap(g, Building::巴别塔) + "每级每秒生产1文化，并增加1000文化上限"}},
  };
}

Page magicCity(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[生产力]，升级魔法都市，", noCap(g, Building::魔法都市) + "每级每秒生产1魔力，并增加1000魔力上限"}},
  };
}

// The radioactive yield stands before the storage clause, so it reads as part of production.
Page coalMine(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[黄金]，升级煤矿，",
                 cat(noCap(g, Building::煤矿), "每级每秒生产1碳素",
                     when(g.done(Tech::放射同位素), "，每10级生产1放射素"), storageOf(g, carbon))}},
  };
}

Page sanctuary(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[信仰]，升级神庙，",
                 noCap(g, Building::神庙) + "每级每秒生产1信仰，每10级生产1灵魂，并增加1000信仰上限"}},
      .secondLine = "如果人类被困神庙会不断地掉坑里，永远无法逃离",
  };
}

Page mobileBase(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[氪金]，升级魔王军基地车，可以移动到指定地点，展开后变成生产基地的神奇设施，",
                 noCap(g, Building::基地车) + "每级每秒生产1生产力，并增加1000生产力上限"}},
  };
}

Page seaCable(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[光子]，升级海底光缆，大幅提高全球网络速度的设施，",
                 noCap(g, Building::海底光缆) + "每级生产1演算力，并增加1000光子上限"}},
  };
}

// Calls growthRule directly because its sentence doesn't open with the building's name as noCap
// would. The title is looked up from the game state, and the note needs a skill level above 0.
Page mazeCompany(const GameDate& g, Wide /*level*/) {
  const std::string purchase = cat("[魔水晶]升级", buildingTitle(g, Building::迷宫黑心企业),
                                   "，在迷宫中开采魔水晶的机构，也雇佣了一批人类劳工，但劳工待遇好像不怎么样...\n");
  return {
      .tiers = {{purchase, cat("等级没有上限", growthRule(g), "每级生产1魔水晶，并增加1000魔水晶上限")}},
      .note = when(g.SitennouSkill[KingSkill::社员保障] > 0,
                   "\n由于四天王技能.社员保障的效果，额外消耗1黄金，生产1魔水晶（不保障人类社员）"),
  };
}

Page monsterLab(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[战力]升级怪人开发部，专门对抗蒙面变身英雄的组织\n",
                 cat("等级没有上限", growthRule(g), "每级生产1战力")}},
  };
}

// Order doesn't matter to the page functions, but each one needs its row to be reachable.
constexpr Entry entries[] = {
    {Building::农场, farm},
    {Building::伐木场, loggingCamp},
    {Building::采石场, quarry},
    {Building::铁矿场, ironMine},
    {Building::魔石矿, magicMine},
    {Building::巴别塔, babel},
    {Building::魔法都市, magicCity},
    {Building::煤矿, coalMine},
    {Building::神庙, sanctuary},
    {Building::基地车, mobileBase},
    {Building::海底光缆, seaCable},
    {Building::迷宫黑心企业, mazeCompany},
    {Building::怪人开发部, monsterLab},
};

}  // namespace

// The span points at static storage and copies nothing.
std::span<const Entry> unlimitedEntries() { return entries; }

}  // namespace kelvoran::wording
