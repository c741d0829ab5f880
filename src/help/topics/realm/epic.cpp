/*
 * Builds the help topics for epic materials, epic structures and the milestones earned through 诗学.
 * Two constant tables hold wording for the regular cases, and overloads of describe combine a row
 * with its current price and with any bill or card that changes it. Items whose rules do not fit a
 * row, such as 以太币, 夸克 and 时间胶囊, have a function each. Everything that depends on progress is
 * evaluated when a text is requested, so the table rows must stay alive for as long as the topics
 * do.
 */
#include "governance/round_experience.h"
#include "help/topics/topics.h"
#include "platform/text.h"
#include "realm/epic_lines.h"
#include "realm/epic_structures.h"

namespace kelvoran {
namespace {

// Wording for a material with an upgradable craft. The cap is a phrase naming what limits the
// level, not a number: lineOffer places it directly after 等级上限为, and no limit is calculated from
// it.
struct LineText {
  EpicLine id;
  std::string_view description;
  std::string_view cap;
  std::string_view upkeep;
};

constexpr LineText lineTexts[] = {
    {.id = EpicLine::仙豆,
     .description = "一种能让使用者满血满状态的高级补给品，并且方便运输",
     .cap = "工程.农科院的等级",
     .upkeep = "每级每秒消耗300食物进行制造，仅在素材产量为正值时有效，每一个单位完成的仙豆提供1诗学"},
    {.id = EpicLine::钛钢,
     .description = "一种高强度的合金，适合用来建造高端设备",
     .cap = "工程.工业园区的等级",
     .upkeep = "每级每秒消耗200铁50魔石进行制造，仅在素材产量为正值时有效，每一个单位完成的钛钢提供1诗学"},
    {.id = EpicLine::石墨烯,
     .description = "一种厚度为原子级的超薄材料，可以认为是二维的",
     .cap = "工程.化工基地的等级",
     .upkeep =
         "每级每秒消耗200碳素50W电力进行制造，仅在素材产量为正值、电力大于0时有效，每一个单位完成的石墨烯提供1诗学"},
    {.id = EpicLine::燃料棒,
     .description = "为移动性机械提供动力能源的加工品",
     .cap = "工程.化工基地的等级",
     .upkeep = "每级每秒消耗100铁、碳素、放射素进行制造，仅在素材产量为正值时有效，每一个单位完成的燃料棒提供2诗学"},
    {.id = EpicLine::纳米管,
     .description = "由碳原子以六角形结构组成的高强度材料",
     .cap = "石墨烯的工艺的等级",
     .upkeep =
         "每级每秒消耗300碳素50W电力进行制造，仅在素材产量为正值、电力大于0时有效，每一个单位完成的纳米管提供2诗学"},
    {.id = EpicLine::愚者之石,
     .description = "使用与贤者之石完全不同的理论，造就的强大炼金产物",
     .cap = "工程.炼金工房的等级",
     .upkeep = "每级每秒消耗300魔石进行制造，仅在素材产量为正值时有效，每一个单位完成的愚者之石提供1诗学"},
    {.id = EpicLine::伪典,
     .description = "与主流神学相违背的宗教书籍，虽然遭到原教徒的抵制，但可能述说了另一种真相",
     .cap = "宗教.魔教的等级",
     .upkeep = "每级每秒消耗200文化、信仰进行制造，仅在素材产量为正值时有效，每一个单位完成的伪典提供1诗学"},
    {.id = EpicLine::虚伪魔像,
     .description = "散发着黑暗力量的石像，总让人觉得有机关，适合做魔王城的装饰",
     .cap = "宗教.魔教的等级",
     .upkeep = "每级每秒消耗400石材进行制造，仅在素材产量为正值时有效，每一个单位完成的虚伪魔像提供1诗学"},
    {.id = EpicLine::生态球,
     .description = "模拟魔族生存环境制作的道具，用于改造不适宜居住的地区",
     .cap = "工程.农科院的等级",
     .upkeep = "每级每秒消耗300木材和50魔水晶进行制造，仅在素材产量为正值时有效，每一个单位完成的生态球提供1诗学"},
    {.id = EpicLine::冈达尼姆合金,
     .description = "利用月球低重力环境才能锻造的高强度合金",
     .cap = "史诗.月面基地的等级",
     .upkeep = "每级每秒消耗300铁和50氪金进行制造，仅在素材产量为正值时有效，每一个单位完成的冈达尼姆合金提供2诗学"},
    {.id = EpicLine::量子位元,
     .description = "构成量子计算的基本单元",
     .cap = "工程.光刻机的等级",
     .upkeep = "每级每秒消耗200科学和生产力进行制造，仅在素材产量为正值时有效，每一个单位完成的量子位元提供1诗学"},
};

// Wording for a structure. The making text has to start with the verb, because it is attached
// directly to the price, as in 花费…制造. The effect may stay empty: 原初之种 explains everything in its
// making text.
struct StructureText {
  EpicStructure id;
  std::string_view making;
  std::string_view effect = {};
};

constexpr StructureText structureTexts[] = {
    {.id = EpicStructure::运输船,
     .making = "制造\n运输船的升级消耗不会因等级提升而上升，等级上限为宇航局的等级/10\n",
     .effect = "每级运输船提供50诗学，生产2荣誉、光子、哲学，提升30000生产力、光子、哲学上限"},
    {.id = EpicStructure::猩红祭坛,
     .making = "制造\n猩红祭坛的升级消耗不会因等级提升而上升，等级上限为工程.魔经的等级\n",
     .effect = "每级猩红祭坛提供60诗学，提升10级万魔殿合计上限，5级和10级时额外提升一级万魔殿单项上限"},
    {.id = EpicStructure::黑暗会,
     .making = "制造\n黑暗会的升级消耗不会因等级提升而上升，等级上限为工程.魔经的等级\n",
     .effect = "每级黑暗会提供60诗学，提升30参议院点数，20000信仰和黄金上限"},
    {.id = EpicStructure::模拟仓,
     .making = "制造\n模拟仓的升级消耗不会因等级提升而上升，等级上限为霸业.空间站的等级/10\n",
     .effect = "每级模拟仓提供80诗学，减轻5%位面斥力的影响，提升20000科学、食物、木材、石材上限"},
    {.id = EpicStructure::月面基地,
     .making = "制造\n月面基地的升级消耗不会因等级提升而上升，等级上限为史诗.运输船和模拟仓中等级较低的那一项的等级\n",
     .effect = "每级月面基地提供80诗学，生产4光子，提升20000食物、木材、石材、铁、魔石、碳素、放射素上限"},
    {.id = EpicStructure::阿纳海姆电子,
     .making = "制造\n致力于尖端科技的企业，认为月球很有开发前景，等级上限为史诗.月面基地的等级\n",
     .effect =
         "每级阿纳海姆电子提供100诗学，生产2荣誉和光子，10演算力，减少200冈达尼姆合金的工艺难度（这个效果最多减2000）"},
    {.id = EpicStructure::电子界,
     .making = "制造\n由计算机技术创造的虚拟世界，可用于游戏、社交、商务等多种领域，等级上限为光刻机等级\n",
     .effect = "每级电子界提供50诗学，生产2文化、氪金、哲学，提升20000文化、氪金、哲学上限"},
    {.id = EpicStructure::米氏反应堆,
     .making =
         "制造\n通过米诺陶诺斯基粒子产生的IF力场控制聚变反应，以做到将动力炉小型化的设施，等级上限为IF力场等级/2\n",
     .effect = "每级米氏反应堆提供100诗学，生产30W电力"},
    {.id = EpicStructure::质量投射器,
     .making = "制造\n通过电磁弹射技术，在无重力或低重力环境运输物品的装置，等级上限为电力.超电磁炮等级\n",
     .effect =
         "每级质量投射器提供80诗学，提升20000食物、木材、石材、铁、魔石、碳素、放射素上限，如果有对应等级的超电磁炮在运作，额外提升5%生产力全局倍率"},
    {.id = EpicStructure::量子计算机,
     .making = "制造\n在特定算法下，速度可以远超传统计算机，量子计算机的消耗每级会小幅提升，等级上限为10\n",
     .effect =
         "每级量子计算机提供80诗学，使量子实验室生产的演算力+1，使以太币工艺难度起始递增条件+50\n达到10级时提供的诗学变为120，并且时之沙重置时获得的魔典+1"},
    {.id = EpicStructure::空间电梯,
     .making = "制造\n将物资运送至太空的低能耗传输系统，等级上限为模拟仓的等级，并且不能高于20级\n",
     .effect = "每级空间电梯提供80诗学，提升1%全局倍率衰减上限，如果有对应等级的质量投射器在工作，额外提升1%全局倍率"},
    {.id = EpicStructure::原初之种,
     .making =
         "制造（不提供诗学）\n揭示万物本质的物质，每级提升1%全局倍率衰减上限，5级和10级时，在时之沙结算时，各额外提供1魔典，原初之种等级上限为10级\n"},
    {.id = EpicStructure::殖民卫星,
     .making =
         "制造\n在空间轨道部署大型魔造卫星提供居住区域，等级上限为史诗.质量投射器和空间电梯中等级较低的那一项的等级\n",
     .effect = "每级殖民卫星提供120诗学，每级使扩建许可设施的升级消耗降低5%"},
    {.id = EpicStructure::穿梭站,
     .making = "制造\n提供星际运输的机构，等级上限为史诗.殖民卫星的等级\n",
     .effect = "每级穿梭站提供150诗学，每级提升1%全局倍率衰减上限，增加1扩建许可和自主建设上限"},
};

/// An epic price asks the same amount of each of its currencies.
std::string spend(const Price& price, std::string_view joint) {
  // Only the first cost supplies the amount, so the price must hold at least one cost and ask
  // equally of all. Two costs of 7 joined by 和 become 花费7钛钢和石墨烯.
  std::string words = cat("花费", price.begin()->amount);
  // The first entry is recognised by its address, so the loop has to bind by reference. With a
  // copy no entry would match, and the joint would also appear before the first name.
  for (const Cost& cost : price) words += cat(&cost == price.begin() ? "" : joint, nameOf(cost.currency));
  return words;
}

// Shared by the table rows and 以太币, so that the price and cap sentence is the same for both. It
// brings its own line breaks on either side.
std::string lineOffer(const GameDate& g, EpicLine line, std::string_view cap) {
  return cat("\n", spend(linePrice(g, line), "和"), "升级制作工艺，等级上限为", cap, "\n\n");
}

// The difficulty shown is the base value even while the bill is active; the reduction of 5000 is
// reported in a separate note and not subtracted. The note is limited to 冈达尼姆合金, since the bill
// concerns no other row.
std::string describe(const GameDate& g, const LineText& text) {
  const bool nuclear = text.id == EpicLine::冈达尼姆合金 && g.ParliamentLvShort[ShortBill::核动力锻钢] > 0;
  return cat(text.description, "\n基础工艺难度", baseDifficulty(text.id), lineOffer(g, text.id, text.cap), text.upkeep,
             when(nuclear, "\n由于议案核动力锻钢的效果，额外消耗50放射素，工艺难度-5000"));
}

// Only 月面基地 reacts to the card, and each orientation has its own note: upright doubles the output,
// reversed sets it to 0.
std::string describe(const GameDate& g, const StructureText& text) {
  const bool lunar = text.id == EpicStructure::月面基地;
  return cat(spend(structurePrice(g, text.id), "、"), text.making, text.effect,
             when(lunar && g.upright(Card::月), "\n由于阿卡纳预言.月的效果，产量加倍"),
             when(lunar && g.reversed(Card::月), "\n由于阿卡纳预言.月的效果，产量变成0"));
}

std::string 以太币(const GameDate& g) {
  // The level of 战术核显卡 fills both places in the bill's note: at level 5 each craft level uses 5
  // more power and yields 5演算力.
  const int cards = g.level(Artefact::战术核显卡);
  return cat(
      "一种去中心化的虚拟货币，计算机通过运算产生货币的过程被称作挖矿\n基础工艺难度", baseDifficulty(EpicLine::以太币),
      "，当已拥有以太币超过", easyCoinsByMastery(g), "个时，每超出1个会增加10工艺难度",
      lineOffer(g, EpicLine::以太币, "工程.光刻机的等级"), "每级每秒消耗",
      Wide{200} - g.chakraBuff3[Mastery::电子挖矿精通],
      "演算力进行制造，仅在演算力大于0时有效，每一个单位完成的以太币提供1诗学，<color=blue>以太币不会因时之沙的效果重置（仍需要研发科技.区块链才计算诗学）</color>",
      when(g.ParliamentLvShort[ShortBill::显卡挖矿] > 0, "\n由于议案.显卡挖矿的效果，每级消耗", cards, "电力，生产",
           cards, "演算力"));
}

// There is no price because the craft level follows from running colliders. With 40 levels of
// 粒子对撞机 in operation the stated rule gives craft level 4, or 8 when the card 世界 is upright and the
// step drops from 10 to 5.
std::string 夸克(const GameDate& g) {
  return cat("构成原子的基本物质，因过于微观，通常情况难以观测\n基础工艺难度", baseDifficulty(EpicLine::夸克),
             "\n夸克的制作工艺无法手动升级，而是每10级运作中的电力.粒子对撞机自动提供1级工艺\n\n"
             "夸克的制造不额外消耗资源，每一个单位完成的夸克提供5诗学",
             when(g.upright(Card::世界), "\n由于阿卡纳预言.世界的效果，条件变为每5级粒子对撞机自动提供1级工艺"));
}

std::string 史诗里程碑(const GameDate& g) {
  // The printed thresholds are derived from the divisor, so they stay right when 吟诗的极限 lowers it.
  // With 24 they read 48, 96, 192 and 384, the points where log₂(诗学/24) reaches 1, 2, 3 and 4.
  const Wide measure = poetryMeasure(g);
  return cat("大部分史诗项目都能提供诗学，根据诗学数值可以提升log₂(诗学/", measure,
             ")使用时之沙时获得的经验（也就是在达到", 2 * measure, "、", 4 * measure, "、", 8 * measure, "、",
             16 * measure, "...时经验+1），并获得与经验等量的魔典\n当诗学达到666时额外生产1查克拉\n\n当前诗学为",
             g.Poetry, "\n可获得经验和魔典：", poetryMilestones(g), "\n\n如无特殊说明，史诗设施时之沙重置后不保留");
}

// Both conditions are needed: the endless capsule alone changes nothing in the texts until the
// first cycle has been completed. The cap sentence and the cost table share this test, so they
// switch at the same level.
bool pastFirstCycle(const GameDate& g) {
  return capsuleIsEndless(g) && g.EpicBLv[EpicStructure::时间胶囊] >= capsuleCycle;
}

std::string 时间胶囊(const GameDate& g) {
  constexpr auto capsule = EpicStructure::时间胶囊;
  // At its cap the capsule has no upgrade to offer, so the price sentence is left out and the text
  // opens with the explanation.
  return cat(
      when(g.EpicBLv[capsule] < structureCap(g, capsule), spend(structurePrice(g, capsule), "和"), "升级时间胶囊\n"),
      "时间胶囊等级不会因时之沙而重置，每一项史诗材料，你都可以保留时间胶囊等级数值的数量，到下一周目（仍需要进度到达科技革命及解锁该材料的相关科技才能使用）\n时间胶囊等级上限为",
      pastFirstCycle(g) ? "无上限" : cat(capsuleCycle), "，并且在20级后每10级升级消耗会改变");
}

// The ranges are fixed wording and do not follow the price rules by themselves. Past the first
// cycle, levels 131-140 cost 30 more than levels 31-40, so 15-24 becomes 45-54. 夸克 is the
// exception: 10-19 would become 40-49 but is held at 30.
std::string 时间胶囊消耗一览(const GameDate& g) {
  return cat(
      "Lv1-20：1-20个钛钢、石墨烯\nLv21-30：10-19个纳米管、愚者之石\nLv31-40：15-24个伪典、虚伪魔像\nLv41-50：15-24个燃料棒、生态球\nLv51-60：15-24个纳米管、冈达尼姆合金\n"
      "Lv61-70：20-29个仙豆、以太币\nLv71-80：20-29个以太币、量子位元\nLv81-90：20-29个冈达尼姆合金、量子位元\nLv91-100：10-19个夸克",
      when(pastFirstCycle(g),
           "\n101-200级后，素材种类与1-100级相同，但是每提高100级，消耗数量增加30，但夸克的消耗不会超过30"));
}

}  // namespace

Topics epicTopics() {
  Topics topics{
      {.name = "以太币help", .text = 以太币},
      {.name = "夸克help", .text = 夸克},
      {.name = "史诗里程碑help", .text = 史诗里程碑},
      {.name = "时间胶囊help", .text = 时间胶囊},
      {.name = "时间胶囊消耗一览help", .text = 时间胶囊消耗一览},
  };
  // One lambda serves both tables: the row type selects the matching describe overload. Capturing
  // the row by reference works because both tables have static storage; rows built at run time
  // would have to be copied.
  const auto add = [&topics](const auto& text) {
    topics.push_back(
        {.name = cat(nameOf(text.id), "help"), .text = [&text](const GameDate& g) { return describe(g, text); }});
  };
  for (const LineText& text : lineTexts) add(text);
  for (const StructureText& text : structureTexts) add(text);
  return topics;
}

}  // namespace kelvoran
