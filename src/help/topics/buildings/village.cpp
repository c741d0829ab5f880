/*
 * Builds the help text of fifteen buildings, from slimes to the dance hall, out of the game state
 * and a level. Techs decide which resources and figures are named, while project, temple and bill
 * levels are added to the building's own level to show an effective total. Each page function
 * returns one unbuilt text and four upgrade tiers, some with a short form beside the full effect
 * and some with the cost line alone. The strings are glued together in order, so punctuation
 * belongs to the fragments themselves. A table ties buildings to functions and villageEntries
 * exposes it.
 */
#include "help/topics/buildings/wording.h"

namespace kelvoran::wording {
namespace {

Page slime(const GameDate& g, Wide level) {
  // A bill level of 0 or less hides the clause. Level 5 with bill level 2 totals 7, and the same
  // text also follows the unbuilt description.
  const std::string bill =
      when(g.ParliamentLvShort[ShortBill::史命贵运动] > 0, "，每一级史命贵运动额外提升1级史莱姆的效果",
           total(level + g.ParliamentLvShort[ShortBill::史命贵运动]));
  return {
      .unbuilt = {"{魔力}饲养一批史莱姆，", cat("史莱姆每秒生产1食物", bill)},
      .tiers = {{"{魔力}升级史莱姆，", cat("史莱姆每级每秒生产", g.done(Tech::食物采集) ? 2 : 1, "食物",
                                           when(g.done(Tech::程序员转生史莱姆), "、魔力和科学"), bill)},
                {"{魔力}和木材升级史莱姆村庄，"},
                {"{食物}和{魔水晶}升级史莱姆村庄，"},
                {"{魔力}和食物升级史莱姆村庄，"}},
      .blankAbove = {20, 30},
      .picture = 1,
  };
}

Page bat(const GameDate& g, Wide level) {
  // The tech swaps the whole phrase instead of adding to it, since both the amount and the list of
  // resources change.
  const std::string yield = g.done(Tech::吸血蝙蝠) ? "2魔力和战力和食物" : "1魔力和战力";
  const std::string effect = cat("蝙蝠每级每秒生产", yield);
  const std::string brief = cat("蝙蝠每秒生产", yield);
  // Appended from the third tier on. Level 23 with drill level 4 shows a total of 27.
  const std::string drills =
      cat("，每一级军事演习额外提升一级蝙蝠的效果", total(level + projectLevel(g, Project::军事演习)));
  return {
      .unbuilt = {"{食物}饲养一批蝙蝠，", "蝙蝠每级每秒生产1魔力1战力"},
      .tiers = {{"{食物}升级蝙蝠，", effect},
                {"{魔力}和石材升级蝙蝠洞穴，", effect, brief},
                {"{信仰}和魔水晶升级蝙蝠洞穴，", effect + drills, brief + drills},
                {"{战力}升级蝙蝠洞穴，", brief + drills}},
      .picture = 12,
  };
}

Page goblin(const GameDate& g, Wide level) {
  // Fragment order is sentence order: items before the wood entry end with a separator, most of
  // those after it begin with one. The assault squad tech takes precedence over the miner tech, so
  // at most one of power and iron is named.
  const std::string yield = cat(
      "每秒消耗1食物，生产1", when(g.done(Tech::哥布林学者), "科学、"), when(g.done(Tech::哥布林工程队), "生产力、"),
      when(g.done(Tech::哥布林牧师), "信仰、"), "木材", when(g.done(Tech::采矿), "、石材"),
      g.done(Tech::哥布林突击部队) ? "、战力" : when(g.done(Tech::矿工哥布林), "和铁"),
      when(g.done(Tech::学者哥布林), "、魔石"), when(g.done(Tech::哥布林经营手腕), "每10级生产1黄金"),
      when(g.done(Tech::哥布林科学家), "、放射素、荣誉"), when(g.done(Tech::哥布林哲学家), "、哲学"));
  const std::string learned = cat(yield, "，每20级生产1演算力");
  // Turns a goblin count into the food threshold at 60 per goblin. Level 15 gives >900. The short
  // forms pass fixed counts of 10, 20 and 30, giving 600, 1200 and 1800, and the unbuilt text
  // passes 1 for 60.
  const auto fed = [](Wide goblins) { return cat("，只有在食物充足（>", 60 * goblins, "）时工作"); };
  // Only the fourth tier shows the temple. At level 35 with temple 2 the total is 37; without a
  // temple level the clause is absent.
  const std::string temple =
      when(builtLevel(g, Temple::利姆鲁神殿) > 0, "，每一级利姆鲁神殿额外提升一级哥布林营地的效果",
           total(level + builtLevel(g, Temple::利姆鲁神殿)));
  return {
      .unbuilt = {"{魔力}培养一批哥布林，", cat("哥布林每秒消耗1食物，生产1木材", fed(1))},
      .tiers = {{"{魔力}升级哥布林，", cat("哥布林每级", yield, fed(level)), cat("哥布林每级", yield, fed(10))},
                {"{战力}、食物和木材升级哥布林营地，", cat("哥布林将", yield, fed(level)),
                 cat("哥布林营地每级", yield, fed(20))},
                {"{食物}和文化升级哥布林营地，", cat("哥布林将", learned, fed(level)),
                 cat("哥布林营地每级", learned, fed(30))},
                {"{木材}和石材升级哥布林营地，",
                 cat("哥布林营地每级", learned, "，只有在食物大于60倍消耗时工作", temple)}},
      .blankAbove = {20, 30},
      .picture = 2,
  };
}

Page witchHut(const GameDate& g, Wide level) {
  const std::string yield = cat("每级每秒生产", g.done(Tech::学习) ? 2 : 1, "科学",
                                when(g.done(Tech::黑魔法), "和战力"), when(g.done(Tech::耽美), "、文化"));
  // Per-level storage. The first tier's short form multiplies it by 10, so it shows 3000 or, after
  // the tech, 10000.
  const int storage = g.done(Tech::亡灵巫师) ? 1'000 : 300;
  const Wide guild = builtLevel(g, Project::魔导协会);
  // A negative bill level would lower the total below, so it is raised to 0 first.
  const int night = std::max(g.ParliamentLvShort[ShortBill::魔女之夜], 0);
  // The clause depends on the glass tech and a built institute; guild and bill are named inside it
  // only when above 0. Level 14 with institute 3, guild 2 and a bill at -1 totals 19.
  const std::string bonus =
      when(g.done(Tech::玻璃) && builtLevel(g, Project::研究所) > 0, "，每一级研究所", when(guild > 0, "和魔导协会"),
           when(night > 0, "和魔女之夜"), "会提升一级魔女小屋的效果",
           total(level + builtLevel(g, Project::研究所) + guild + night));
  const std::string plain = cat(storage, "科学上限", bonus);
  // Differs from the plain variant by the computing clause, placed ahead of the bonus so that the
  // total stays last.
  const std::string learned = cat(storage, "科学上限，每20级生产1演算力", bonus);
  return {
      .unbuilt = {"{木材}建设魔女小屋，", "魔女小屋每秒生产1科学，并且解锁科学面板"},
      .tiers = {{"{木材}升级魔女小屋，", cat("魔女小屋", yield, "，并且每级增加", plain),
                 cat("魔女小屋", yield, "，并增加", 10 * storage, "科学上限", bonus)},
                {"{科学}和铁升级魔女小屋，", cat("魔女小屋", yield, "，并且每级增加", plain),
                 cat("魔女小屋将", yield, "，并且增加", plain)},
                {"{魔力}和科学升级魔女小屋，", cat("魔女小屋", yield, "，并且每级增加", learned),
                 cat("魔女小屋将", yield, "，并且增加", learned)},
                {"{科学}升级魔女小屋，", cat("魔女小屋", yield, "，并且增加", learned)}},
      .picture = 3,
  };
}

Page warehouse(const GameDate& g, Wide level) {
  int storage = 500;
  // Later checks overwrite earlier ones, so the figures must rise from top to bottom. With the
  // first two techs done the result is 2000; with the last one it is 3000 whatever the others say.
  if (g.done(Tech::金属结构)) storage = 1'000;
  if (g.done(Tech::高温炼钢)) storage = 2'000;
  if (g.done(Tech::混凝土仓库)) storage = 3'000;
  // The same tech that lifts storage to 2000 also lets containers count towards the bonus.
  const bool containers = g.done(Tech::高温炼钢);
  // Level 18 with scaffolding 3 and containers 4 totals 25, or 21 while containers don't count.
  // Nothing is shown before the high-rise tech.
  const std::string bonus =
      when(g.done(Tech::高层仓库), ",每一级脚手架", when(containers, "和集装箱"), "额外提升一级仓库效果",
           total(level + projectLevel(g, Project::脚手架) + (containers ? projectLevel(g, Project::集装箱) : 0)));
  const std::string effect =
      cat("仓库每一级提升", storage, "食物、木材、石材",
          g.done(Tech::建筑学) ? "、魔石" : when(g.done(Tech::金属结构), "、铁"), when(g.done(Tech::碳元素), "、碳素"),
          when(g.done(Tech::混凝土仓库), "、放射素"), "上限", bonus);
  return {
      .unbuilt = {"{木材}{石材}，建设仓库，"},
      .tiers = {{"{木材}和石材升级仓库，", effect},
                {"{铁}和魔石升级仓库，"},
                {"{生产力}和{铁}升级仓库，"},
                {"{生产力}和铁，"}},
      .blankAbove = {20},
  };
}

Page barracks(const GameDate& g, Wide level) {
  // The tech changes rate and storage together, so one choice covers the whole phrase. At level 10
  // it means 30 power and 10000 storage with iron weapons, against 20 and 5000 without.
  const std::string yield =
      cat("每秒消耗1食物、生产", g.done(Tech::铁制武器) ? "3战力，增加1000战力上限" : "2战力，增加500战力上限");
  const std::string bonus = when(g.done(Tech::纪念烈士), "，每一级纪念碑都会提升一级军营的效果",
                                 total(level + projectLevel(g, Project::纪念碑)));
  // Unlike the short form, the full one states the food condition, the same 60 per level that the
  // goblin page computes as a number. The fourth tier uses the short form as its main text.
  const std::string effect = cat("军营每一级", yield, "，只有在食物充足（>等级*60）时工作", bonus);
  const std::string brief = cat("军营每级", yield, bonus);
  return {
      .unbuilt = {"{木材}{石材}，建设军营，"},
      .tiers = {{"{木材}和石材升级军营，", effect, brief},
                {"{木材}、石材和铁升级军营，", effect, brief},
                {"{黄金}和氪金升级军营，", effect, brief},
                {"{战力}升级军营，", brief}},
      .blankAbove = {20, 30},
  };
}

Page monkey(const GameDate& g, Wide level) {
  const std::string effect =
      cat("猿猴每级每秒生产2木材", when(g.done(Tech::战斗猿), "、战力"), when(g.done(Tech::程序猿), "、科学"),
          when(g.done(Tech::Monkey_Majik), "、魔力"), when(g.done(Tech::二刺猿), "、1文化"));
  // Needs the tech and at least one scaffolding level, and appears in the second tier only. Level
  // 13 with scaffolding 2 totals 15.
  const std::string bonus =
      when(g.done(Tech::山体改造) && builtLevel(g, Project::脚手架) > 0, ",每一级脚手架额外提升一级花果山的效果",
           total(level + builtLevel(g, Project::脚手架)));
  return {
      .unbuilt = {"{魔力}{食物}，培养一批猿猴,"},
      .tiers = {{"{魔力}和食物升级猿猴，", effect},
                {"{食物}和木材升级花果山，", cat("花果山的", effect, bonus)},
                {"{木材}{魔水晶}升级花果山，"},
                {"{魔水晶}升级花果山，"}},
      .picture = 5,
  };
}

Page treant(const GameDate& g, Wide level) {
  const std::string yield = cat("树妖每级每秒生产2魔力", when(g.done(Tech::农业), "、食物"), "和木材");
  const Wide academy = builtLevel(g, Project::农科院);
  const Wide guild = builtLevel(g, Project::魔导协会);
  // No tech is checked; the levels alone decide. Level 21 with academy 2 and no guild names just
  // the academy and totals 23, while the joining word needs both above 0.
  const std::string bonus =
      when(academy + guild > 0, "，每一级", when(academy > 0, "农科院"), when(academy > 0 && guild > 0, "和"),
           when(guild > 0, "魔导协会"), "都会提升一级树妖森林的效果", total(level + academy + guild));
  return {
      .unbuilt = {"{魔力}{木材}，建造树妖森林，培养一批树妖,"},
      .tiers = {{"{魔力}和木材升级树妖，", yield + bonus},
                {"{魔力}升级树妖，", cat(yield, ",每10级额外生产1灵魂", bonus)},
                {"{魔力}和魔水晶，升级树妖，", cat(yield, ",每10级额外生产1灵魂和演算力", bonus)},
                {"{魔力}和木材，升级树妖，"}},
      .picture = 7,
  };
}

// Has no bonus to total, so the level stays unnamed. The yield ends without punctuation because
// each tier adds its own gold clause with a leading comma.
Page mouse(const GameDate& g, Wide /*level*/) {
  const std::string yield = cat("老鼠会四处探索收集信息和矿石，每级每秒生产1科学和石材",
                                when(g.done(Tech::魔石勘探), "和魔石"), when(g.done(Tech::电鼠), "，每5级生产1W电能"));
  return {
      .unbuilt = {"{食物}，培养一批老鼠,"},
      .tiers = {{"{食物}升级老鼠，", yield + "，10级时能额外生产1黄金", yield + "，每10级能额外生产1黄金"},
                {"{食物}升级老鼠，", yield + "，每10级时能额外生产1黄金"},
                {"{食物}和魔石升级老鼠，"},
                {"{食物}和魔石升级老鼠，"}},
      .picture = 6,
  };
}

Page mineBug(const GameDate& g, Wide level) {
  // Kept as a number so that the short form can show ten levels' worth: 10 * ore gives 30 after
  // the tech and 10 before.
  const int ore = g.done(Tech::地质学) ? 3 : 1;
  const std::string yield = cat("每级每秒生产", ore, "石材和铁");
  // A workshop level of 0 passes the >= 0 test, so the clause then appears with the total equal to
  // the plain level. Level 12 with workshop 3 totals 15.
  const std::string bonus =
      when(g.done(Tech::矿物提纯) && projectLevel(g, Project::炼金工房) >= 0,
           "，每一级炼金工房额外提升一级矿爬虫的效果", total(level + projectLevel(g, Project::炼金工房)));
  return {
      .subject = "矿爬虫",
      .unbuilt = {"{魔力}和石材，培养一批矿爬虫，"},
      .tiers = {{"{魔力}和石材升级矿爬虫，", yield + bonus, cat("每秒生产", 10 * ore, "石材和铁", bonus)},
                {"{魔力}和{黄金}升级矿爬虫，", cat(yield, "，每10级生产1黄金和氪金", bonus)},
                {"{石材}和魔石升级矿爬虫，", cat(yield, "，每5级生产1碳素，每10级生产1黄金和氪金", bonus)},
                {"{铁}和碳素升级矿爬虫，"}},
  };
}

Page arsenal(const GameDate& g, Wide level) {
  // Writes the sum inside its own parentheses instead of calling total(). Drills count only after
  // the tech: level 16 with 4 drill levels shows 20, otherwise 16. The text opens with the
  // building's name, which completes the cost line ending in the word for upgrade.
  const std::string enlarged = cat(
      "武器库每级增加2000魔力、战力、科学上限,1000魔石、氪金上限，每一级军事演习额外提高一级武器库的效果（目前合计为",
      level + (g.done(Tech::氪金武器) ? builtLevel(g, Project::军事演习) : 0), ")");
  return {
      .unbuilt = {"{木材}和石材、{铁}，建设武器库，"},
      .tiers = {{"{木材}和石材、{铁}，升级武器库，", "武器库每级增加1000魔力、战力、科学上限"},
                {"{铁}、{氪金}，升级", enlarged},
                {"{铁}、{氪金}，升级"},
                {"{黄金}和氪金，升级"}},
  };
}

Page graveyard(const GameDate& g, Wide level) {
  // Depends on permission alone, with no level threshold, unlike the temple on the library page.
  const Wide temple = g.permitted(Building::墓地) ? builtLevel(g, Temple::安兹乌尔恭神殿) : 0;
  // The memorial tech opens the whole clause, temple included. Level 24 with monument 3 and temple
  // 2 totals 29.
  const std::string bonus = when(g.done(Tech::纪念烈士), "，每一级纪念碑", when(temple > 0, "和安兹·乌尔·恭神殿"),
                                 "都会提升一级墓地的效果", total(level + projectLevel(g, Project::纪念碑) + temple));
  const std::string yield =
      cat("墓地是骷髅和僵尸的家园，每级每秒生产1魔力、战力", when(g.done(Tech::死灵术), "、科学"));
  // Already contains the bonus, so a text built with it must not add the bonus again.
  const std::string storage = cat("，并且每级增加1000魔力", when(g.done(Tech::骷髅骑手), "1500战力"), "上限", bonus);
  const std::string learned = cat(yield, when(g.done(Tech::秽土转生), "，每2级生产1演算力"), storage);
  return {
      .unbuilt = {"{魔力}，建设墓地，"},
      .tiers = {{"{魔力}，升级墓地，", yield + storage},
                {"{石材}，升级墓地，"},
                {"{石材}，{魔水晶}，升级墓地，", yield + storage, learned},
                {"{信仰}和灵魂升级墓地，", learned}},
      .picture = 4,
  };
}

Page catacomb(const GameDate& g, Wide /*level*/) {
  // Shared by the last two tiers; the fourth adds a temple sentence that gives no total, which is
  // why the level isn't needed.
  const std::string enlarged = "可以存储资源，每级增加2000木材、石材、铁、灵魂、碳素上限和500黄金上限";
  return {
      .subject = "地下墓穴",
      .unbuilt = {"{食物}和石材，建设地下墓穴，"},
      .tiers = {{"{食物}和石材，升级地下墓穴，", "可以存储资源，每级增加2000木材、石材、铁上限和500黄金上限",
                 "可以存储资源，增加20000木材、石材、铁上限和5000黄金上限"},
                {"{魔力}和魔石，升级地下墓穴，"},
                {"{科学}和石材，升级地下墓穴，", enlarged},
                {"{生产力}和石材，升级地下墓穴，",
                 enlarged + when(builtLevel(g, Temple::安兹乌尔恭神殿) > 0,
                                 "，每一级安兹·乌尔·恭神殿额外提升一级地下墓穴的效果")}},
  };
}

Page library(const GameDate& g, Wide level) {
  // Used twice in each effect, once for production and once for storage, so both lists always name
  // the same resources.
  const std::string kinds = cat("文化", when(g.done(Tech::科学文献), "和科学"), when(g.done(Tech::宗教文献), "、信仰"));
  const Wide paper = g.done(Tech::报纸) ? builtLevel(g, Project::魔族日报) : 0;
  // Zero below library level 30 or without permission. With newspaper 3 and temple 1, level 33
  // totals 37, while level 20 totals 23.
  const Wide temple = level >= 30 && g.permitted(Building::图书馆) ? builtLevel(g, Temple::洛基神殿) : 0;
  const std::string bonus = when(paper + temple > 0, ",每一级魔族日报", when(temple > 0, "和洛基神殿"),
                                 "额外提升一级图书馆的效果", total(level + paper + temple));
  return {
      .unbuilt = {"{科学}和木材，建设图书馆，"},
      .tiers = {{"{科学}和木材，升级图书馆，", cat("图书馆每级每秒生产1", kinds, "，并提升2000", kinds, "上限", bonus),
                 cat("图书馆每秒生产10", kinds, "，并提升20000", kinds, "上限", bonus)},
                {"{科学}和文化，升级图书馆，"},
                {"{灵魂}和{文化}，升级图书馆，"},
                {"{文化}和木材，升级图书馆，"}},
      .picture = 13,
  };
}

Page danceHall(const GameDate& g, Wide level) {
  const std::string effect = "每级每秒生产2文化，并提升2000文化上限";
  // The sentence is fixed, but the newspaper counts only after the opera tech; before it the total
  // is just the hall's level.
  const std::string bonus = cat("，每一级魔族日报额外提升一级舞踏馆效果",
                                total(level + (g.done(Tech::歌剧) ? builtLevel(g, Project::魔族日报) : 0)));
  return {
      .subject = "舞踏馆",
      .unbuilt = {"{文化}和石材，建设舞踏馆，舞踏馆"},
      .tiers = {{"{文化}和石材，升级舞踏馆，舞踏馆", effect, "每秒生产20文化，并提升20000文化上限"},
                {"{文化}和石材，升级舞踏馆，", effect + bonus},
                {"{文化}和石材，升级舞踏馆，"},
                {"{文化}和石材，升级舞踏馆，"}},
  };
}

// Each row ties a building to its page function. The functions are local to this file, so one
// without a row can't be reached from outside.
constexpr Entry entries[] = {
    {Building::史莱姆, slime},      {Building::蝙蝠, bat},       {Building::哥布林, goblin},
    {Building::魔女, witchHut},     {Building::仓库, warehouse}, {Building::军营, barracks},
    {Building::猿猴, monkey},       {Building::树妖, treant},    {Building::老鼠, mouse},
    {Building::矿爬虫, mineBug},    {Building::武器库, arsenal}, {Building::墓地, graveyard},
    {Building::地下墓穴, catacomb}, {Building::图书馆, library}, {Building::舞踏馆, danceHall},
};

}  // namespace

// Returns a view of the static table, which stays valid after the call.
std::span<const Entry> villageEntries() { return entries; }

}  // namespace kelvoran::wording
