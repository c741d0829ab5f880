/*
 * Builds the help texts for the buildings that use power. Each builder reads the current levels
 * and research, fills one or more tiers of wording and hands them to describe, which returns the
 * finished text for that building. Remarks that hold whatever the tier are added after that call.
 * powerConsumerTopics registers the builders themselves, not their results, so the figures are
 * worked out from the state passed in when a text is needed.
 */
#include "core/economy/balances.h"
#include "core/economy/levels.h"
#include "help/topics/realm/power_wording.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

std::string 印刷厂(const GameDate& g) {
  const Wide yield = knowHow(g, Project::魔族日报);
  // Both tiers are built on each call, before describe sees them, so a figure such as `yield` must
  // be valid for both. In the second, use above 10 costs double: 12 levels draw 10×5 + 2×10 = 70W.
  const TierTexts tiers{
      {.body = cat("可以大量发行印刷品，每级每秒消耗5W电力，生产和魔族日报等级相当的文化（最高计算20级，目前为", yield,
                   "）")},
      {.offered = "印刷厂，可以大量发行印刷品，每级消耗5W电力，",
       .full = "印刷厂可以大量发行印刷品，每级每秒消耗5W电力，",
       .body = cat("超过10级的部分消耗10W电力，生产和魔族日报等级相当的文化（最高计算20级，目前为", yield, "）"),
       .grouped = true},
  };
  // Added outside the tiers so that it follows either of them. The loss applies to the total, not
  // to each level: three internet levels take off 6, down to 0 at the lowest.
  return describe(g, Consumer::印刷厂, tiers) + when(g.NetLevel > 0, "，每一级互联网会使总生产-2（不会低于0）");
}

std::string 工厂(const GameDate& g) {
  // One choice covers the amount and the cap clause, since 工业链 brings both; the phrase has to fit
  // the end of either tier.
  const char* output = g.done(Tech::工业链) ? "15生产力，并提升5000生产力上限" : "5生产力";
  const Wide bonus = knowHow(g, Project::工业园区);
  const TierTexts tiers{
      {.body = cat("每级每秒消耗5W电力，出产", output)},
      {.body = cat("每级每秒消耗5W电力，超过10级的部分消耗10W电力，出产", output), .grouped = true},
  };
  // Left out while the bonus is 0, so players without the project do not see an empty "+0".
  return describe(g, Consumer::工厂, tiers) +
         when(bonus > 0, "，每一级工业园区额外增加1生产力，最高计算20级，当前为+", bonus);
}

std::string 弗兰肯实验室(const GameDate& g) {
  constexpr auto unit = Consumer::弗兰肯实验室;
  // The draw comes from wattsEach instead of being typed into the text, so it follows the game's
  // current rule for this building.
  const TierTexts tiers{
      {.body = cat("每级每秒消耗", wattsEach(g, unit), "W电力，生产5科学和魔力",
                   when(g.done(Tech::高压电), "、1演算力"), "，最大等级每级提升4000科学上限")},
  };
  return describe(g, unit, tiers);
}

std::string 电解室(const GameDate& g) {
  constexpr auto unit = Consumer::电解室;
  const Wide watts = wattsEach(g, unit);
  // Starts with the unit because a number is always placed right before it: the basic draw in the
  // first tier, the doubled one in the second.
  const std::string output =
      cat("W电力，生产和炼金工房等级相当的氪金（最高计算20级，目前为+", knowHow(g, Project::炼金工房), "）");
  // The second tier derives its higher draw from the same value. If `watts` is 5, the first ten
  // levels use 5W each and later ones 10W, so 15 levels use 100W.
  const TierTexts tiers{
      {.body = cat("每级每秒消耗", watts, output)},
      {.body = cat("每级每秒消耗", watts, "W电力，超出10级的部分消耗", 2 * watts, output), .grouped = true},
  };
  // The cap clause belongs to the same research as the output, so the two appear together, after
  // either tier.
  return describe(g, unit, tiers) + when(g.done(Tech::重水电解), "并每级生产1放射素，最大等级提升5000放射素上限");
}

std::string 精炼厂(const GameDate& g) {
  const TierTexts tiers{
      {.body = cat("每级每秒消耗5W电力，生产1黄金、魔水晶", when(g.done(Tech::炼油), "、碳素"),
                   "，最大等级每级提升5000铁、黄金、氪金、魔水晶存储上限")},
  };
  return describe(g, Consumer::精炼厂, tiers);
}

std::string 广播电台(const GameDate& g) {
  const std::string adverts = when(g.done(Tech::电视购物), "和黄金");
  // The tiers differ in the draw alone, 10W against 5W. `adverts` is worked out once, so 电视购物
  // changes both alike.
  const TierTexts tiers{
      {.body = cat("每级每秒消耗10W电力，生产1演算力", adverts, "，最大等级每级提升5000文化和信仰上限")},
      {.body = cat("每级每秒消耗5W电力，生产1演算力", adverts, "，最大等级每级提升5000文化和信仰上限")},
  };
  return describe(g, Consumer::广播电台, tiers);
}

std::string 油井(const GameDate& g) {
  const TierTexts tiers{
      {.body = "每级每秒消耗5W电力，生产10碳素，最大等级每级提升10000碳素上限"},
  };
  return describe(g, Consumer::油井, tiers);
}

std::string 雷达(const GameDate& g) {
  // The second tier adds relief from 位面斥力 and a limit of 10 levels on the effect for Earth's
  // dragon balls; draw and output stay the same.
  const TierTexts tiers{
      {.body = "每级每秒消耗10W电力，生产1演算力，并提升寻找龙珠的效率，最大等级每级提升5000氪金上限"},
      {.body =
           "每级每秒消耗10W电力，生产1演算力，降低1%位面斥力产生的影响，并提升寻找龙珠的效率（对地球龙珠的影响最多计算10级），最大等级每级提升5000氪金上限"},
  };
  return describe(g, Consumer::雷达, tiers);
}

std::string 原子实验室(const GameDate& g) {
  // The tiers differ in the output, where the second adds 放射素. The bonus for running beside 弗兰肯实验室
  // is in both, so a change to that rule has to be made twice.
  const TierTexts tiers{
      {.body =
           "每级每秒消耗10W电力，生产1演算力，最大等级每级提升10000魔水晶和放射素上限，如果与对应等级的弗兰肯实验室同时运作，额外生产1演算力"},
      {.body =
           "每级每秒消耗10W电力，生产1放射素和演算力，最大等级每级提升10000魔水晶和放射素上限，如果与对应等级的弗兰肯实验室同时运作，额外生产1演算力"},
  };
  return describe(g, Consumer::原子实验室, tiers);
}

std::string 高速铁路(const GameDate& g) {
  const int honour = g.done(Tech::无魔驾驶) ? 2 : 1;
  // `honour` is the figure before the coil bonus of the second tier. With 无魔驾驶 and a matching coil
  // at work, a level gives 4 honour and 4 生产力 in place of 2 and 2.
  const TierTexts tiers{
      {.body = cat("每级每秒消耗20W电力，生产", honour, "荣誉和2生产力")},
      {.body = cat("每级每秒消耗15W电力，生产", honour,
                   "荣誉和2生产力，如果有对应等级的超导磁线圈在工作，这部分的产量加倍")},
  };
  return describe(g, Consumer::高速铁路, tiers);
}

std::string 深层钻井(const GameDate& g) {
  const TierTexts tiers{
      {.body = "每级每秒消耗15W电力，生产5碳素，1氪金和放射素，最大等级提升5000碳素、氪金、放射素上限"},
      {.body = "每级每秒消耗15W电力，生产5碳素，2氪金和放射素，最大等级提升5000碳素、氪金、放射素上限"},
  };
  return describe(g, Consumer::深层钻井, tiers);
}

std::string 激光发射器(const GameDate& g) {
  constexpr auto unit = Consumer::激光发射器;
  const std::string draw = cat("每级每秒消耗", wattsEach(g, unit), "W电力，生产3战力");
  const std::string light = when(g.done(Tech::波粒二象性), "、1光子");
  // The body opens with "生产力", the second item of a list begun in the lead. `offered` therefore
  // ends in "、" and `full` in "和"; without them the two outputs would run together.
  const TierTexts tiers{
      {.offered = cat("激光发射器，", draw, "、"),
       .full = cat("激光发射器", draw, "和"),
       .body = cat("生产力", light, "，并给其他相关生产提供前置条件"),
       .grouped = true},
  };
  return describe(g, unit, tiers);
}

std::string 粒子对撞机(const GameDate& g) {
  const TierTexts tiers{
      {.body =
           "每级每秒消耗30W电力，生产1放射素、荣誉，最大等级提升5000荣誉和光子上限，如果有对应等级的激光发射器在工作，额外生产1光子"},
  };
  // Only the reversed card adds a remark here; an upright 世界 leaves the text as it is.
  return describe(g, Consumer::粒子对撞机, tiers) +
         when(g.reversed(Card::世界), "\n由于阿卡纳预言.世界的效果，产量变成0");
}

std::string 光学实验室(const GameDate& g) {
  const TierTexts tiers{
      {.body =
           "每级每秒消耗10W电力，生产3科学，最大等级提升5000科学和光子上限，如果有对应等级的激光发射器在工作，额外生产1光子"},
  };
  return describe(g, Consumer::光学实验室, tiers);
}

std::string 超导磁线圈(const GameDate& g) {
  // The prerequisites mentioned here show up in this file as the doubled output of 高速铁路 and the
  // running condition of 超电磁炮.
  const TierTexts tiers{
      {.full = "",
       .body =
           "每级每秒消耗30W电力，生产2科学和生产力，并给其他相关生产提供前置条件，如果奇迹.特斯拉线圈大于Lv10，最大等级每级生产5W电力"},
  };
  return describe(g, Consumer::超导磁线圈, tiers);
}

std::string 逻辑实验室(const GameDate& g) {
  const TierTexts tiers{
      {.body = "每级每秒消耗10W电力，生产1荣誉、光子、哲学，最大等级提升10000哲学上限"},
  };
  return describe(g, Consumer::逻辑实验室, tiers);
}

std::string SAO(const GameDate& g) {
  // The building costs two resources, and the text makes both a condition: with power left but no
  // 演算力, it has no effect.
  const TierTexts tiers{
      {.offered = "SAO，等级上限为100级，每10级增加一段升级消耗，",
       .body =
           "全称是Slime Art Online，一款完全潜行VRMMORPG游戏，能培养玩家各项素质\n每级每秒消耗3W电力1演算力，生产1魔力、战力、文化，100级时额外生产1查克拉，需要电力和演算力都大于0才有效"},
  };
  // The hint on quick switching is joined on after describe, so it shows at any level, including
  // the full 100.
  return describe(g, Consumer::SAO, tiers) + "\n长按+1或-1键可以快速切换至满级或0级";
}

std::string 超电磁炮(const GameDate& g) {
  // The condition compares levels in use: nine of these with eight coils running do not work,
  // while eight with eight do.
  const TierTexts tiers{
      {.full = "",
       .body =
           "<color='blue'>需要在超导磁线圈使用等级不低于超电磁炮时，才能运行</color>，每级消耗30W电力，增加1%全局倍率"},
  };
  return describe(g, Consumer::超电磁炮, tiers);
}

std::string 量子实验室(const GameDate& g) {
  const TierTexts tiers{
      {.body = "每级消耗20W电力，生产5演算力，每一级史诗.量子计算机可以使演算力产量+1", .grouped = true},
  };
  return describe(g, Consumer::量子实验室, tiers);
}

std::string 西比拉系统(const GameDate& g) {
  const TierTexts tiers{
      {.full = "",
       .body =
           "分析人类心理，消灭具有潜在威胁人类的智能系统，每级消耗10W电力，生产5演算力，降低5位面斥力的影响，最大等级每级提升10000科学和哲学上限",
       .grouped = true},
  };
  return describe(g, Consumer::西比拉系统, tiers);
}

std::string 反重力实验室(const GameDate& g) {
  const TierTexts tiers{
      {.body = "通过魔法和科学手段设法减轻重力影响，每级消耗20W电力，生产5演算力、哲学", .grouped = true},
  };
  return describe(g, Consumer::反重力实验室, tiers);
}

std::string 大语言模型(const GameDate& g) {
  // `full` ends in "是" because the body is a noun phrase that completes the sentence.
  const TierTexts tiers{
      {.full = "大语言模型是",
       .body =
           "通过大量数据训练的AI，能处理各种工作，每级消耗10W电力，生产5文化、生产力，如果AI核心分析进度达到100%，额外生产1哲学",
       .grouped = true},
  };
  return describe(g, Consumer::大语言模型, tiers);
}

}  // namespace

Topics powerConsumerTopics() {
  // The functions are passed without being called. A new building needs its builder and a row
  // here, or its text is never reachable through these topics.
  return {
      {.name = "印刷厂help", .text = 印刷厂},
      {.name = "工厂help", .text = 工厂},
      {.name = "弗兰肯实验室help", .text = 弗兰肯实验室},
      {.name = "电解室help", .text = 电解室},
      {.name = "精炼厂help", .text = 精炼厂},
      {.name = "广播电台help", .text = 广播电台},
      {.name = "油井help", .text = 油井},
      {.name = "雷达help", .text = 雷达},
      {.name = "原子实验室help", .text = 原子实验室},
      {.name = "高速铁路help", .text = 高速铁路},
      {.name = "深层钻井help", .text = 深层钻井},
      {.name = "激光发射器help", .text = 激光发射器},
      {.name = "粒子对撞机help", .text = 粒子对撞机},
      {.name = "光学实验室help", .text = 光学实验室},
      {.name = "超导磁线圈help", .text = 超导磁线圈},
      {.name = "逻辑实验室help", .text = 逻辑实验室},
      {.name = "SAOhelp", .text = SAO, .secondLine = "本游戏魔族服可以正常退出"},
      {.name = "超电磁炮help", .text = 超电磁炮},
      {.name = "量子实验室help", .text = 量子实验室},
      {.name = "西比拉系统help", .text = 西比拉系统, .secondLine = "犯罪系数超过300，切换为致命排除模式"},
      {.name = "反重力实验室help", .text = 反重力实验室},
      {.name = "大语言模型help", .text = 大语言模型},
  };
}

}  // namespace kelvoran
