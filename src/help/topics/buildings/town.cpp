/*
 * Builds the help text of seventeen buildings from the current game state and a building's level.
 * Each page function first puts together yield, storage and bonus strings from finished techs and
 * project levels, then places them in a Page with one text for the unbuilt state and four upgrade
 * tiers. A tier pairs a cost line with an effect and sometimes a shorter effect; several tiers
 * give the cost line alone. The functions keep no state between calls, so a page follows whatever
 * GameDate it is handed. They are reached through the table at the end, which townEntries exposes.
 */
#include "help/topics/buildings/wording.h"

namespace kelvoran::wording {
namespace {

// Shared by the dungeon and soul tower pages. The upright card is tested first and returns at
// once, so the reversed text can appear only when the card isn't upright. Both texts open with a
// newline to start a line of their own.
std::string hangedManNote(const GameDate& g) {
  if (g.upright(Card::倒吊人)) return "\n由于阿卡纳预言.倒吊人的效果，灵魂产量变为每级生产1";
  return when(g.reversed(Card::倒吊人), "\n由于阿卡纳预言.倒吊人的效果，产量变成0");
}

Page crow(const GameDate& g, Wide level) {
  // The level test is >= 0, not > 0, so a workshop at level 0 already counts as present once the
  // tech is done.
  const bool alchemy = g.done(Tech::矿物提纯) && projectLevel(g, Project::炼金工房) >= 0;
  // The whole clause hangs on the glass tech and a built institute; the workshop is named and
  // added only inside it. At level 12 with institute 3 and workshop 2 the total is 17, or 15 while
  // alchemy is false.
  const std::string bonus =
      when(g.done(Tech::玻璃) && builtLevel(g, Project::研究所) > 0, "，每一级研究所", when(alchemy, "、炼金工房"),
           "会提升一级乌鸦巢穴的效果",
           total(level + builtLevel(g, Project::研究所) + (alchemy ? builtLevel(g, Project::炼金工房) : 0)));
  const std::string effect = "乌鸦每级每秒生产1魔石，10级时额外生产1黄金";
  return {
      .unbuilt = {"{魔力}和食物，建设乌鸦巢穴，", effect},
      .tiers = {{"{魔力}和食物，升级乌鸦巢穴，", effect + bonus, "乌鸦巢穴每秒生产10魔石，1黄金"},
                {"{食物}和魔石，升级乌鸦巢穴，", "乌鸦每级每秒生产1魔石，每10级时额外生产1黄金1氪金" + bonus},
                {"{魔力}和魔石，升级乌鸦巢穴，"},
                {"{魔力}和食物，升级乌鸦巢穴，"}},
  };
}

Page headlessKnight(const GameDate& g, Wide level) {
  // Needs both the tech and at least one drill level. Level 7 with 4 drill levels gives a total of
  // 11. The string goes into the full and short texts alike, so both show the same sum.
  const std::string bonus =
      when(g.done(Tech::铁骑队) && builtLevel(g, Project::军事演习) > 0, "，每一级军事演习额外提升一级无头骑士的效果",
           total(level + builtLevel(g, Project::军事演习)));
  return {
      .unbuilt = {"{魔力}和铁，建设无头骑士营，"},
      .tiers = {{"{魔力}和铁，升级无头骑士营，", "无头骑士每级每秒生产2战力，并提升2000魔力战力上限" + bonus,
                 "无头骑士每秒生产20战力，并提升20000魔力战力上限" + bonus},
                {"{魔力}和铁，升级无头骑士营，"},
                {"{食物}和文化，升级无头骑士营，",
                 "无头骑士每级每秒生产2战力，每10级生产1演算力，并提升2000魔力战力上限" + bonus},
                {"{战力}和荣誉，升级无头骑士营，"}},
  };
}

Page port(const GameDate& g, Wide level) {
  const std::string yield =
      cat("每级每秒生产2文化", when(g.done(Tech::传教士), "、1信仰"), when(g.done(Tech::渔船), "和1食物"),
          "，并提升2000文化", when(g.done(Tech::货运码头), " 食物 木材 石材 铁 魔石"), "上限");
  // Setting the level to 0 while the tech is missing lets one variable serve both the condition of
  // the bonus clause and its sum.
  const Wide containers = g.done(Tech::集装箱码头) ? builtLevel(g, Project::集装箱) : 0;
  // The temple counts only from port level 30 and while the building is permitted. With 4
  // container levels and temple 2, level 32 totals 38, but level 29 totals 33 because the temple
  // drops to 0.
  const Wide temple = level >= 30 && g.permitted(Building::港口) ? builtLevel(g, Temple::利维坦神殿) : 0;
  const std::string bonus = when(containers + temple > 0, "，每一级集装箱", when(temple > 0, "和利维坦神殿"),
                                 "额外提升一级港口的效果", total(level + containers + temple));
  const std::string purpose = "为和其他魔族势力交流提供便利，";
  // Common tail of all four cost lines; each tier puts just its own resources in front, so a
  // change of wording here reaches every tier.
  const std::string raise = cat("升级港口，", purpose, "港口");
  return {
      .subject = "港口" + purpose,
      .unbuilt = {cat("{石材}和铁，建设港口，", purpose, "港口")},
      .tiers = {{"{石材}和铁，" + raise, yield},
                {"{文化}和铁，" + raise, yield + bonus},
                {"{科学}和生产力" + raise},
                {"{生产力}和铁" + raise}},
  };
}

Page lighthouse(const GameDate& g, Wide level) {
  const std::string yield = "灯塔每秒生产1魔力1科学，并提高2000科学上限，";
  // Kept apart from the sum because the unbuilt text explains the scaffolding bonus without a
  // total, while the upgrade tiers append one.
  const std::string bonus = "每一级脚手架额外提高一级灯塔效果";
  const std::string sum = total(level + projectLevel(g, Project::脚手架));
  return {
      .unbuilt = {"{魔力}和石材，建设灯塔，", yield + bonus},
      .tiers = {{"{魔力}和石材，升级灯塔，", cat(yield, bonus, sum)},
                {"{魔石}，升级灯塔，"},
                {"{生产力}和黄金，升级灯塔，", cat(yield, "每15级生产1演算力，", bonus, sum)},
                {"{科学}和魔石，升级灯塔，"}},
  };
}

Page pirateShip(const GameDate& g, Wide level) {
  // The soul clause asks for a tech state of at least 0 instead of done(), so state 0 is enough to
  // show it.
  const std::string yield = cat("海贼每级每秒生产1战力，每满5级生产1黄金",
                                when(g.state(Tech::塞壬的歌声) >= 0, "，每满10级生产1灵魂"), "，并提高2000战力上限，");
  const std::string bonus = "每一级军事演习额外提高一级海贼船效果";
  // Same gate as on the port page: zero below level 30 or without permission. Drills are added
  // with no tech check, so level 31 with 5 drill levels and temple 3 totals 39, and level 25 with
  // the same projects totals 30.
  const Wide temple = level >= 30 && g.permitted(Building::海贼船) ? builtLevel(g, Temple::利维坦神殿) : 0;
  const std::string sum = total(level + builtLevel(g, Project::军事演习) + temple);
  return {
      .unbuilt = {"{木材}和铁，建设海贼船，", yield + bonus},
      .tiers = {{"{木材}和铁，升级海贼船，", cat(yield, bonus, sum)},
                {"{魔力}和木材，升级海贼船，"},
                {"{木材}和铁，升级海贼船，"},
                {"{黄金}和魔水晶，升级海贼船，", cat(yield, "每一级军事演习和利维坦神殿额外提高一级海贼船效果", sum)}},
      .picture = 22,
  };
}

Page bellTower(const GameDate& g, Wide level) {
  // Ends without punctuation on purpose of joining: the second tier adds its culture yield
  // straight after it, and the bonus brings its own leading comma. The third tier spells out its
  // sentence anew because the raised caps at its start differ.
  const std::string yield = "每一级提高2000文化上限，时计塔的美杜莎头每级每秒生产2石材";
  const std::string bonus = "，每一级脚手架额外提高一级时计塔效果";
  const std::string sum = total(level + projectLevel(g, Project::脚手架));
  return {
      .subject = "时计塔",
      .unbuilt = {"{魔石}，建设时计塔，", yield + bonus},
      .tiers = {{"{魔石}，升级时计塔，", cat(yield, bonus, sum)},
                {"{生产力}和魔石，升级时计塔，", cat(yield, "1文化", bonus, sum)},
                {"{生产力}和石材，升级时计塔，",
                 cat("每一级提高2000战力、文化上限，时计塔的美杜莎头每级每秒生产2石材1文化", bonus, sum)},
                {"{木材}和石材，升级时计塔，"}},
  };
}

Page market(const GameDate& g, Wide level) {
  // The storage figure is a parameter because the first two tiers differ in it, 1000 against 3000
  // gold; the bookstore clause is looked up in one place for both.
  const auto effect = [&](int storage) {
    return cat("市场每级每秒赚取1文化和黄金，并提高", storage, "黄金上限", when(g.done(Tech::书店), "2000文化上限"));
  };
  // True from the tech alone, whatever the container level, so the clause can appear before any
  // container level exists.
  const bool containers = g.done(Tech::商店街);
  const Wide reserve = builtLevel(g, Project::魔联储);
  // The joining word is added only when both sources are named, which keeps the sentence whole for
  // one or two of them. Level 8 with reserve 2 and 5 container levels totals 15, or 10 without the
  // tech.
  const std::string bonus =
      when(containers || reserve > 0, "，每一级", when(containers, "集装箱"), when(containers && reserve > 0, "和"),
           when(reserve > 0, "魔联储"), "额外提高一级市场效果",
           total(level + reserve + (containers ? builtLevel(g, Project::集装箱) : 0)));
  return {
      .unbuilt = {"{食物}和石材，建设市场，", effect(1'000)},
      .tiers = {{"{食物}和石材，升级市场，", effect(1'000) + bonus},
                {"{生产力}和食物，升级市场，", effect(3'000) + bonus},
                {"{文化}和食物，升级市场，"},
                {"{生产力}和黄金，升级市场，"}},
      .picture = 23,
  };
}

Page dragonRavine(const GameDate& g, Wide level) {
  const std::string yield =
      cat("龙之溪谷每级每秒生产1魔石", when(g.done(Tech::龙骑兵), "、战力"), when(g.done(Tech::龙癌), "、文化"));
  // Used by the third tier only. The temple needs ravine level 30, so level 30 with temple 4
  // totals 34, while at level 29 the clause is left out.
  const std::string bonus =
      when(level >= 30 && builtLevel(g, Temple::尼德霍格神殿) > 0, "，每一级尼德霍格神殿额外提升一级龙之溪谷的效果",
           total(level + builtLevel(g, Temple::尼德霍格神殿)));
  return {
      .unbuilt = {"{魔力}和石材，建设龙之溪谷，"},
      .tiers = {{"{魔力}和石材，升级龙之溪谷，", yield},
                {"{食物}和{氪金}，升级龙之溪谷，", yield + "，每5级生产1氪金"},
                {"{木材}和信仰，升级龙之溪谷，", cat(yield, "，每5级生产1氪金", bonus)},
                {"{魔石}和魔水晶，升级龙之溪谷，"}},
  };
}

Page treasury(const GameDate& g, Wide level) {
  const bool institute = g.done(Tech::玻璃);
  const Wide reserve = builtLevel(g, Project::魔联储);
  // The institute is named as soon as its tech is done, the reserve only from level 1. Level 20
  // with reserve 3 and institute 4 totals 27; without the glass tech it totals 23.
  const std::string bonus =
      when(institute || reserve > 0, "，每一级", when(institute, "研究所"), when(institute && reserve > 0, "和"),
           when(reserve > 0, "魔联储"), "会提升一级宝物库的效果",
           total(level + reserve + (institute ? builtLevel(g, Project::研究所) : 0)));
  // Captures the finished bonus by reference, so it has to stay below it. Tiers pass a growing
  // list of resources, and the radioactive clause and the bonus follow in a fixed order.
  const auto stores = [&](std::string_view kinds) {
    return cat("宝物库每级提升3000", kinds, when(g.done(Tech::放射物运输), "、放射素"), "上限", bonus);
  };
  return {
      .unbuilt = {"{魔石}，建设宝物库，"},
      .tiers = {{"{魔石}，升级宝物库，", stores("黄金和氪金")},
                {"{魔石}，升级宝物库，", stores("黄金、氪金和魔水晶")},
                {"{黄金}和灵魂，升级宝物库，", stores("黄金、氪金、灵魂和魔水晶")},
                {"{铁}和氪金，升级宝物库，"}},
      .picture = 16,
  };
}

Page school(const GameDate& g, Wide level) {
  const std::string yield = "学校每级每秒生产1科学和文化";
  // Held separately from the yield so that the third tier can slip its extra production between
  // the two.
  const std::string storage = cat("，并且提高3000科学", when(g.done(Tech::魔法教材), "和魔力"), "上限");
  // The sentence is shown in any case; without the tech the newspaper adds 0 and the total equals
  // the school's own level.
  const std::string bonus = cat("，每一级魔族日报额外提高一级学校的效果",
                                total(level + (g.done(Tech::教育协会) ? projectLevel(g, Project::魔族日报) : 0)));
  return {
      .unbuilt = {"{科学}和木材，建设学校，"},
      .tiers = {{"{科学}和木材，升级学校，", yield + storage},
                {"{文化}和木材，升级学校，", cat(yield, storage, bonus)},
                {"{科学}和魔石，升级学校，",
                 cat(yield, "，每10级生产1演算力", when(g.done(Tech::哥布林哲学家), "、哲学"), storage, bonus)},
                {"{科学}和文化，升级学校，"}},
  };
}

// The level goes unnamed since no total is shown, but the parameter stays so the function fits the
// table like the others. Tiers differ in the soul rate: one per 10 levels gives 2 at level 20, one
// per 5 levels gives 4.
Page dungeon(const GameDate& g, Wide /*level*/) {
  const std::string yield = cat("每级每秒吸取1魔力", when(g.done(Tech::奴隶), "1生产力，并提升1000灵魂上限"));
  const std::string raise = "升级地牢，关押反抗的人类军，牢房";
  return {
      .subject = "地牢用来关押反抗的人类军，",
      .unbuilt = {"{石材}和铁，建设地牢关押反抗的人类军，牢房"},
      .tiers = {{"{石材}和铁，升级地牢关押反抗的人类军，牢房", yield + "，10级时额外吸取1灵魂"},
                {"{石材}和铁，" + raise, yield + "，每10级额外吸取1灵魂"},
                {"{魔力}和石材，" + raise, yield + "，每5级额外吸取1灵魂"},
                {"{魔力}和灵魂，" + raise}},
      .note = hangedManNote(g),
  };
}

Page housing(const GameDate& g, Wide level) {
  const std::string storage = "每一级提升3000魔力、文化和食物上限";
  // One tech switches both projects on together. Level 15 with newspaper 2 and monument 3 totals
  // 20, and 15 before the tech.
  const Wide extra = g.done(Tech::公寓楼) ? builtLevel(g, Project::魔族日报) + builtLevel(g, Project::纪念碑) : 0;
  const std::string bonus = cat("，每一级魔族日报和纪念碑都会额外提升一级住宅区效果", total(level + extra));
  return {
      .subject = "住宅区",
      .unbuilt = {"{木材}和食物，建设住宅区，"},
      .tiers = {{"{木材}和食物，升级住宅区，", storage},
                {"{石材}和食物，升级住宅区，", storage + bonus},
                {"{石材}和铁，升级住宅区，", cat(storage, "，每10级生产1黄金", bonus)},
                {"{木材}和石材，升级住宅区，"}},
  };
}

Page worksite(const GameDate& g, Wide level) {
  const auto effect = [](int storage) {
    return cat("每级每秒产出1生产力，并提高", storage, "生产力、木材、石材、铁、魔石上限");
  };
  // Both the tech and a built industrial park are required. Level 22 with park 3 totals 25, shown
  // in the third tier only.
  const std::string bonus = when(g.done(Tech::起重机) && builtLevel(g, Project::工业园区) > 0,
                                 "每一级工业园区额外提升一级工地效果", total(level + builtLevel(g, Project::工业园区)));
  return {
      .subject = "工地",
      .unbuilt = {"{木材}、石材和铁，建设工地，"},
      .tiers = {{"{木材}、石材和铁，升级工地，", effect(3'000)},
                {"{石材}和铁，升级工地，"},
                {"{生产力}、{氪金}，升级工地，", effect(5'000) + bonus},
                {"{生产力}和铁，升级工地，"}},
  };
}

Page elDorado(const GameDate& g, Wide level) {
  const std::string effect = "每级每秒生产1灵魂，并提高3000灵魂、黄金、氪金上限";
  // Before the tech the monument contributes 0, so the total falls back to the plain level.
  const std::string bonus = cat("，每一级纪念碑额外提升一级黄金国效果",
                                total(level + (g.done(Tech::天方夜谭) ? builtLevel(g, Project::纪念碑) : 0)));
  return {
      .subject = "黄金国",
      .unbuilt = {"{黄金}和生产力，建设黄金国，"},
      .tiers = {{"{黄金}和生产力，升级黄金国，", effect},
                {"{黄金}和生产力，升级黄金国，", effect + bonus},
                {"{信仰}和黄金，升级黄金国，",
                 "每级每秒生产1灵魂，每10级生产1荣誉，并提高3000灵魂、黄金、氪金上限" + bonus},
                {"{黄金}和光子，升级黄金国，"}},
      .secondLine = "想要我的宝藏吗？如果想要的话，那就到海上去找吧，我全部都放在那里!",
  };
}

Page soulTower(const GameDate& g, Wide level) {
  // Opens as the second half of a sentence, so a tier must put a rate ending in a comma before it.
  // Scaffolding is always named, the guild only from level 1.
  const std::string rest = cat("并提高3000战力和灵魂上限，每一级脚手架",
                               when(builtLevel(g, Project::魔导协会) > 0, "和魔导协会"), "额外提升一级招魂塔的效果",
                               total(level + projectLevel(g, Project::脚手架) + builtLevel(g, Project::魔导协会)));
  return {
      .subject = "招魂塔",
      .unbuilt = {"{灵魂}和{魔石}，建设招魂塔，"},
      .tiers = {{"{灵魂}和{魔石}，升级招魂塔，", "每级每秒生产1战力，" + rest},
                {"{灵魂}和{黄金}，升级招魂塔，"},
                {"{战力}和木材，升级招魂塔，", "每级每秒生产1战力，每5级生产1灵魂，" + rest},
                {"{信仰}和灵魂，升级招魂塔，"}},
      .note = hangedManNote(g),
  };
}

Page sandHell(const GameDate& g, Wide level) {
  const std::string yield = "每级每秒生产1魔力，每3级获取1黄金1灵魂";
  // The guild counts only after the tech: level 9 with guild 2 totals 11, otherwise 9.
  const std::string bonus = cat("，每一级魔导协会额外提升一级流沙地狱的效果",
                                total(level + (g.done(Tech::暴风咒文) ? builtLevel(g, Project::魔导协会) : 0)));
  return {
      .subject = "流沙地狱",
      .unbuilt = {"{魔力}和科学，建设流沙地狱，"},
      .tiers = {{"{魔力}和科学，升级流沙地狱，", yield},
                {"{魔力}和{魔水晶}，升级流沙地狱，", yield + bonus},
                {"{石材}和{魔水晶}，升级流沙地狱，"},
                {"{魔力}和魔水晶，升级流沙地狱，"}},
  };
}

Page postStation(const GameDate& g, Wide level) {
  // The text ends with the container bonus so that a tier can append the total directly; the
  // unbuilt text leaves that total off.
  const auto effect = [](std::string_view goods) {
    return cat("每级每秒出产1生产力，并提高2000文化、生产力、", goods, "、黄金上限，每一级集装箱额外提升一级驿站效果");
  };
  const std::string sum = total(level + builtLevel(g, Project::集装箱));
  return {
      .subject = "驿站",
      .unbuilt = {"{食物}和木材、{生产力}，建设驿站，", effect("食物")},
      .tiers = {{"{食物}和木材、{生产力}，升级驿站，", effect("食物") + sum},
                {"{生产力}和木材，升级驿站，"},
                {"{铁}和碳素，升级驿站，", effect("食物、木材、石材、铁、碳素") + sum},
                {"{荣誉}和碳素，升级驿站，"}},
  };
}

// The page functions have internal linkage, so a row here is what makes one reachable from
// outside. A new building needs both a function and a row.
constexpr Entry entries[] = {
    {Building::乌鸦, crow},         {Building::无头骑士, headlessKnight},
    {Building::港口, port},         {Building::灯塔, lighthouse},
    {Building::海贼船, pirateShip}, {Building::时计塔, bellTower},
    {Building::市场, market},       {Building::龙之溪谷, dragonRavine},
    {Building::宝物库, treasury},   {Building::学校, school},
    {Building::地牢, dungeon},      {Building::住宅区, housing},
    {Building::工地, worksite},     {Building::黄金国, elDorado},
    {Building::招魂塔, soulTower},  {Building::流沙地狱, sandHell},
    {Building::驿站, postStation},
};

}  // namespace

// Hands out a view, not a copy; the array has static storage, so the span stays valid for the
// whole run.
std::span<const Entry> townEntries() { return entries; }

}  // namespace kelvoran::wording
