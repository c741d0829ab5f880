/*
 * Builds the help texts for the power plants. Each builder picks the fuel or upkeep and the output
 * from research and levels, then passes tiers of wording to describe. The nuclear and 魔晄炉 plants
 * also get a line with the present totals from reactorLine, which multiplies the levels in use by
 * the watts of each. powerPlantTopics registers the builders as functions, so the texts follow the
 * game state passed in.
 */
#include "core/economy/balances.h"
#include "core/economy/levels.h"
#include "help/topics/realm/power_wording.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

// `fuel` is the total for all levels in use, already worked out by the caller, whereas the power
// is calculated here. Ten levels at 20W each print 200W, whatever the fuel figure is.
std::string reactorLine(const GameDate& g, Plant plant, Wide fuel, Resource kind) {
  return cat("\n当前每秒消耗", fuel, nameOf(kind), "（计算全局倍率之前），生产",
             product(inUse(g, plant), wattsEach(g, plant)), "W电力");
}

std::string 人力发电(const GameDate& g) {
  // One watt is the base and each level of 暴君 adds one, so level 2 gives 3W.
  const Wide watts = 1 + level(g, Perk::暴君);
  const std::string cola = when(g.level(Artefact::快乐水) > 0, "，每一级快乐水使战力总消耗降低5（不会低于0）");
  const TierTexts tiers{
      {.full = "",
       .body = cat("一种效率低下的发电方式，强迫人类奴隶推动转轮发电，每级每秒消耗20战力，生产", watts, "W电力", cola)},
      {.full = "",
       .body = cat("强迫人类奴隶劳动发电，人力发电没有等级上限，每级每秒消耗20战力，生产", watts, "W电力", cola)},
  };
  return describe(g, Plant::人力发电, tiers) +
         when(g.reversed(Card::力量), "\n由于阿卡纳预言.力量的效果，暴君不产生效果");
}

std::string 魔石发电(const GameDate& g) {
  constexpr auto unit = Plant::魔石发电;
  // 魔爆燃烧 doubles the fuel in the text; the matching output is left to wattsEach.
  const int fuel = g.done(Tech::魔爆燃烧) ? 10 : 5;
  const TierTexts tiers{
      {.body = cat("燃烧魔石产生能量，每级每秒消耗", fuel, "魔石，生产", wattsEach(g, unit), "W电力")},
  };
  return describe(g, unit, tiers);
}

std::string 水车发电(const GameDate& g) {
  constexpr auto unit = Plant::水车发电;
  const std::string_view name = shownName(g, unit);
  const char* upkeep = g.done(Tech::水坝) ? "每级每秒消耗10木材和石材维护" : "每级每秒消耗2木材维护";
  const std::string body = cat(upkeep, "，生产", wattsEach(g, unit), "W电力");
  // The two tiers differ in name only and share one body. cat(name) turns the string_view into a
  // string of its own for `full`.
  const TierTexts tiers{
      {.offered = cat(name, "，"), .full = cat(name), .body = body},
      {.offered = "水力发电，", .full = "水力发电", .body = body},
  };
  return describe(g, unit, tiers);
}

std::string 风车发电(const GameDate& g) {
  constexpr auto unit = Plant::风车发电;
  const int upkeep = g.done(Tech::风力发动机) ? 5 : 2;
  // The reserve rule depends on the total upkeep: ten levels at 5 use 50 生产力, so the stock must be
  // above 3000 for them to work.
  const std::string body = cat("每级每秒消耗", upkeep, "生产力维护，生产", wattsEach(g, unit),
                               "W电力2食物，仅在现有资源大于消耗量60倍时才工作");
  const TierTexts tiers{
      {.body = body},
      {.offered = "风力发电，", .full = "风力发电", .body = body},
  };
  return describe(g, unit, tiers);
}

std::string 雷魔法发电(const GameDate& g) {
  constexpr auto unit = Plant::雷魔法发电;
  const TierTexts tiers{
      {.body = cat("将魔法产生的能量储存为生产可用的电能，每级每秒消耗10魔力，生产", wattsEach(g, unit), "W电力")},
  };
  return describe(g, unit, tiers);
}

std::string 火力发电(const GameDate& g) {
  const TierTexts tiers{
      {.body = "燃烧化石能源生产电能，每级每秒消耗5碳素，生产10W电力，最大等级提升10000碳素上限"},
  };
  return describe(g, Plant::火力发电, tiers);
}

std::string 用爱发电(const GameDate& g) {
  // Past level 11 the higher rate covers all levels, not just the extra ones: 11 levels give 110W,
  // while 12 give 180W and also use 120 文化.
  const TierTexts tiers{
      {.full = "", .body = "一种超自然的发电方式，每级每秒消耗10信仰，生产10W电力"},
      {.full = "",
       .body =
           "一种超自然的发电方式，每级每秒消耗10信仰，生产10W电力，如果使用等级大于11级，则每级额外消耗10文化，生产的电力提升至15"},
  };
  return describe(g, Plant::用爱发电, tiers);
}

std::string 太阳能发电(const GameDate& g) {
  const bool receives = g.done(Tech::光子接收);
  // The bill counts only on top of 光子接收, so without that research it changes nothing in the text.
  // The three resulting states are 10 upkeep with no photons, 15 with 1, and 30 with 3.
  const bool improved = receives && g.ParliamentLvShort[ShortBill::采光改善] > 0;
  const int upkeep = improved ? 30 : (receives ? 15 : 10);
  const TierTexts tiers{
      {.body = cat("每级每秒消耗", upkeep, "科学，生产10W电力", when(receives, "和", improved ? 3 : 1, "光子"))},
  };
  return describe(g, Plant::太阳能发电, tiers) +
         when(g.upright(Card::太阳), "\n由于阿卡纳预言.太阳的效果，消耗和产量都加倍") +
         when(g.reversed(Card::太阳), "\n由于阿卡纳预言.太阳的效果，产量变成0");
}

std::string 核裂变发电(const GameDate& g) {
  constexpr auto unit = Plant::核裂变发电;
  // Recycling is taken off the total, not off each level. Five levels with reactor level 4 and
  // three levels of recycling use 20 - 6 = 14; one level with the same recycling comes to -2,
  // which is why the value passes through positive() before it is printed.
  const Wide fuel = product(inUse(g, unit), level(g, Project::反应堆)) - 2 * inUse(g, Policy::核废料回收);
  const TierTexts tiers{
      {.body = "每级每秒消耗与反应堆等级相同的放射素，每消耗1点生产5W电力"},
      {.body =
           "每级每秒消耗与反应堆等级相同的放射素，每消耗1点生产5W电力，每一级政策.核废料回收减轻2点放射素消耗（不会低于0，不会减少电力生产）"},
  };
  // The power is not derived from the reduced fuel, in line with the promise that recycling does
  // not lower output.
  return describe(g, unit, tiers) + reactorLine(g, unit, positive(fuel), radiation);
}

std::string 魔晄炉发电(const GameDate& g) {
  constexpr auto unit = Plant::魔晄炉发电;
  const Wide fuel = product(inUse(g, unit), storedLevel(g, Project::超魔导锅炉));
  const TierTexts tiers{
      {.body = "每级每秒消耗与超魔导锅炉等级相同的魔水晶，每消耗1点生产5W电力"},
  };
  return describe(g, unit, tiers) + reactorLine(g, unit, fuel, crystal);
}

std::string 核聚变发电(const GameDate& g) {
  constexpr auto unit = Plant::核聚变发电;
  // When fusionRuns says no, the fuel shown is 0. Otherwise three levels with reactor level 4 use
  // 12.
  const Wide fuel = fusionRuns(g) ? product(inUse(g, unit), level(g, Project::反应堆)) : 0;
  const TierTexts tiers{
      {.body =
           "<color=blue>仅在核裂变发电和超导磁线圈的使用等级都不低于本项目使用等级时才会工作</color>\n每级每秒消耗与反应堆等级相同的放射素，每消耗1点生产10W电力",
       .grouped = true},
  };
  return describe(g, unit, tiers) + reactorLine(g, unit, fuel, radiation);
}

std::string 辐射接收器(const GameDate& g) {
  const TierTexts tiers{
      {.full = "",
       .body = "收集太空射线的装置，结构非常精密，有很高的维护难度\n每级每秒消耗20科学，生产10W电力，1放射素和光子",
       .grouped = true},
  };
  return describe(g, Plant::辐射接收器, tiers);
}

std::string 法罗自动化(const GameDate& g) {
  const TierTexts tiers{
      {.body =
           "通过AI自律系统，全自动将各种物质转化为能源和生产材料\n每级每秒消耗10食物、木材、铁，生产10W电力，如果AI核心分析进度达到100，额外生产1放射素",
       .grouped = true},
  };
  return describe(g, Plant::法罗自动化, tiers);
}

}  // namespace

Topics powerPlantTopics() {
  // Each name must stay paired with its own builder, because all the builders have the same
  // signature and the compiler would accept a swap.
  return {
      {.name = "人力发电help", .text = 人力发电},
      {.name = "魔石发电help", .text = 魔石发电},
      {.name = "水车发电help", .text = 水车发电},
      {.name = "风车发电help", .text = 风车发电},
      {.name = "雷魔法发电help", .text = 雷魔法发电},
      {.name = "火力发电help", .text = 火力发电},
      {.name = "用爱发电help", .text = 用爱发电},
      {.name = "太阳能发电help", .text = 太阳能发电},
      {.name = "核裂变发电help", .text = 核裂变发电},
      {.name = "魔晄炉发电help",
       .text = 魔晄炉发电,
       .secondLine = "据报道，有自称雪崩的人类恐怖份子组织，威胁要对该设施发动恐怖袭击"},
      {.name = "核聚变发电help", .text = 核聚变发电},
      {.name = "辐射接收器help", .text = 辐射接收器},
      {.name = "法罗自动化help", .text = 法罗自动化},
  };
}

}  // namespace kelvoran
