/*
 * Supplies the help topics of the campaign: two on general rules, then the targets to conquer and
 * the duels. The wordings stand in tables here, while bands and penalties are looked up by id or
 * number, so a change to those figures reaches the texts by itself. Target texts are built once,
 * with the list. The duels and the two rule topics depend on the game and are built on each
 * request.
 */
#include "research/campaign.h"
#include "help/topics/topics.h"
#include "platform/text.h"
#include "research/penalties.h"

namespace kelvoran {
namespace {

struct TargetWording {
  Target id;
  std::string_view text;
  /// Follows the band.
  std::string_view closing = {};
};

constexpr std::string_view liberation = "全面击退这片地区的人类势力，夺回地区的主权";
constexpr std::string_view strangeLiberation = "全面击退这片地区的人类（？）势力，夺回地区的主权";

constexpr TargetWording targetWordings[] = {
    {.id = Target::侵攻人类村庄, .text = "开始向人类复仇的第一步，占领一个人类的村庄，之后可以开启侵攻系列的科技"},
    {.id = Target::侵攻渔村, .text = "占领人类的渔村，获得更多的海洋科技"},
    {.id = Target::侵攻冒险者城镇, .text = "攻打冒险者聚集的城镇，了解人类组织的体制"},
    {.id = Target::侵攻工匠之城, .text = "攻打工匠聚集的城镇，获取人类的工艺技术"},
    {.id = Target::侵攻工业都市, .text = "攻打制造业发达的城镇，学习人类的先进工业"},
    {.id = Target::侵攻教廷之都, .text = "攻打教廷统治的都市，纠正人类的宗教信仰"},
    {.id = Target::侵攻科技之都, .text = "攻打科技发达的都市，掌握人类的先进知识"},
    {.id = Target::解放欧洲, .text = liberation},
    {.id = Target::解放非洲, .text = liberation},
    {.id = Target::解放亚洲, .text = liberation, .closing = "\n\n注意 侵攻完成后，会根据演算力受到人类的侵扰"},
    {.id = Target::解放大洋洲, .text = liberation, .closing = "\n\n注意 侵攻完成后人类的侵扰等级会上升"},
    {.id = Target::解放南美洲, .text = liberation, .closing = "\n\n注意 侵攻完成后人类的侵扰等级会上升"},
    {.id = Target::解放北美洲, .text = liberation},
    {.id = Target::解放亚特兰蒂斯, .text = strangeLiberation},
    {.id = Target::解放天空之城, .text = strangeLiberation},
    {.id = Target::解放南极, .text = strangeLiberation},
    {.id = Target::占领次元裂缝, .text = "占领一个奇异的地区，不清楚那里面有什么", .closing = "\n\n"},
};

/// What a duel's topic announces of the penalty for gathering.
enum class TapNews { none, cap, stepAndCap };

struct DuelWording {
  Duel id;
  std::string_view text;
  // Set by hand, not derived from the penalties: a duel that changes the step or the cap has to
  // say so here, or its topic stays silent about the change.
  TapNews news = TapNews::none;
  std::string_view secondLine = {};
};

// The topics keep references to these entries, so the table needs static storage.
constexpr DuelWording duelWordings[] = {
    {.id = Duel::魔法少女, .text = "平时只是普通学生，关键时刻会变身成魔法少女，变身时不能对其攻击是业界规范"},
    {.id = Duel::五色战队, .text = "由5个蒙面战士组成的队伍，据说有很多种，但在我们魔族眼里好像都长一样？"},
    {.id = Duel::哥布林口手, .text = "用残忍手段迫害哥布林的战犯", .news = TapNews::stepAndCap},
    {.id = Duel::吸血鬼猎人, .text = "专门迫害吸血鬼的连环杀魔犯，擅长用鞭子"},
    {.id = Duel::高原魔女, .text = "持续残害史莱姆长达300年的邪恶人类魔法师", .news = TapNews::stepAndCap},
    {.id = Duel::光之战士, .text = "盗取了水晶之力而获得强大能力的战士，喜欢以四人小队的形式战斗"},
    {.id = Duel::ああああ,
     .text = "传说中的勇者，但是过于有名，经常有其他人起同样的名字冒充他，导致我们也不知道这个是不是冒牌货",
     .news = TapNews::stepAndCap,
     .secondLine = "曾与いいいい、うううう、ええええ一起组成4人小队暗杀先代魔王"},
    {.id = Duel::慎重勇者, .text = "非常谨慎的勇者，一有危险便会逃去其他次元修炼"},
    {.id = Duel::光头披风,
     .text = "实力深不可测的英雄，成为英雄只出于个人兴趣\n武力攻击免疫，允许使用撤退指令，撤退同样视为完成本项VS",
     .news = TapNews::stepAndCap},
    {.id = Duel::对魔忍, .text = "为了对付魔族经过特殊培训的战士"},
    {.id = Duel::调查兵团, .text = "对大型魔物特化装备的战士，大量巨人族曾被他们屠杀", .news = TapNews::stepAndCap},
    {.id = Duel::魔科劣等生, .text = "自称劣等生使敌人大意，但其强大的B格被人类称为平成之光、东瀛战魂"},
    {.id = Duel::鬼口队, .text = "专业迫害鬼族的邪恶团体，其最上位的战力被称为【柱】", .news = TapNews::stepAndCap},
    {.id = Duel::骑士王, .text = "传说中驱使圣剑的英灵，但被令咒束缚成为人类的走狗"},
    {.id = Duel::手机侠,
     .text = "和手机一起转生的开挂勇者，善用滑倒魔法，但手机好像只是摆设？",
     .news = TapNews::stepAndCap},
    {.id = Duel::骑空士, .text = "在空岛活动的团队组织，工作强度极高，据说成员一人有十个肝"},
    {.id = Duel::空白,
     .text =
         "不是bug导致名字没有显示，念作「空白」，善用阴谋的不明人士，但如果识破了其计策，本身强度只是普通人类的水平\n讲道理免疫，允许使用撤退指令，撤退同样视为完成本项VS，如果不撤退完成，则议案NoGameNoLife的消耗变为1（已执行议案时会退回点数）",
     .news = TapNews::stepAndCap},
    {.id = Duel::爆肝工程师, .text = "似乎是拥有无限技能点数的转生者，曾经是一位游戏开发者"},
    {.id = Duel::贤者孙子,
     .text = "由数名贤者级人物养大的强大转生者，但似乎对世界缺乏常识",
     .news = TapNews::stepAndCap},
    {.id = Duel::替身使者, .text = "可以使用称作替身攻击的超自然能力者，擅长欧拉欧拉"},
    {.id = Duel::咒术师, .text = "使用咒力迫害幽灵和鬼族的邪恶团体", .news = TapNews::stepAndCap},
    {.id = Duel::王下七武海, .text = "曾与人类政府勾结的7名强大海贼，个个性情怪异"},
    {.id = Duel::假面骑士, .text = "每年组织规模都会有规律扩充的变身英雄", .news = TapNews::cap},
    {.id = Duel::回复术士, .text = "疑似拥有时间回朔能力的【愈】之勇者", .news = TapNews::cap},
    {.id = Duel::盾之勇者, .text = "掌握四圣武器的勇者之一，但另外几位都不构成威胁", .news = TapNews::cap},
    {.id = Duel::村民A, .text = "自称是平均水平的人类，但有知情者指出其转生以前也是一位魔王", .news = TapNews::cap},
    {.id = Duel::步行要塞, .text = "将所有点数都分配至防御力的大盾使，拥有绝对防御的能力"},
    {.id = Duel::异世界舅舅,
     .text = "30分钟就能通关MD异形战士的高超玩家",
     .news = TapNews::cap,
     .secondLine = "SEGA就是世界的主宰"},
    {.id = Duel::师匠, .text = "一把拥有自我意识的多功能性剑武器，有分析者指出可能是一位转生者"},
    {.id = Duel::阴之实力者,
     .text = "将扮演龙套作为爱好的奇怪转生者，实际为一个人类地下组织的首领",
     .news = TapNews::cap},
    {.id = Duel::血腥恶熊, .text = "披着熊皮的野蛮人战士，但有报告称熊皮下其实是一个资深投资家"},
    {.id = Duel::葬送的魔法使, .text = "被勇者蛊惑的妖精族法师，葬送了大量魔族而闻名", .news = TapNews::cap},
    {.id = Duel::第七王子, .text = "仅10岁就拥有高超魔法的转生者"},
};

std::string bandHeading(Band band) { return cat("\n\n战术等级", band.low, "-", band.high, "，"); }

// Both ends are exclusive. With a band of 100 to 200, 99 is too little, 100 and 150 work at half
// effect, and 200 works in full.
std::string bandRule(Band band) {
  return cat("演算力低于", band.low, "时无法攻略，低于", band.high, "时攻略效果会减半");
}

std::string describe(const TargetWording& wording) {
  // A target may have no band; its topic is then the text followed directly by the closing.
  const std::optional<Band> band = rowOf(wording.id).band;
  return cat(wording.text, band ? bandHeading(*band) + bandRule(*band) : "", wording.closing);
}

/// The figures are those without the challenge 强敌, which has a sentence of its own.
std::string duelBand(const GameDate& g, Duel duel) {
  const Band band = rowOf(duel).band;
  // The one duel whose band a temple can lower; the others state the band of their row as it is.
  if (duel != Duel::异世界舅舅) return bandHeading(band) + bandRule(band);
  const int relief = templeRelief(g);
  // The heading keeps the full band and the rule gives the lowered one. With 1000 to 2000 and a
  // relief of 100, the heading says 1000-2000 while the rule speaks of 900 and 1900.
  return cat(bandHeading(band), "每一级涅普提努神殿可以使演算需求降低20（最多计算30级，当前为-", relief, "）",
             bandRule({.low = band.low - relief, .high = band.high - relief}));
}

std::string aftermath(const DuelWording& wording) {
  // Returns before the lookups, so no penalty is asked for after this duel.
  if (wording.id == Duel::第七王子) return "本项目是当前版本的尽头，以后有没有更新不知道";
  // Looked up by the duel's own number and not by the player's progress, so the topic announces
  // what winning this duel brings, however far the player has come.
  const TapPenalty taps = tapPenaltyAfter(number(wording.id));
  // With 50 taps per point and a cap of 30, stepAndCap adds 每50次-1%，上限-30%, cap adds the new limit
  // of -30% alone, and none adds nothing. The minus signs are part of the wording, so the figures
  // have to come as positive numbers.
  return cat("完成后会使位面斥力进度影响变为-", environmentAfter(number(wording.id)), "%",
             when(wording.news == TapNews::stepAndCap, "，积蓄力量惩罚变为每", taps.tapsPerPoint, "次-1%，上限-",
                  taps.cap, "%"),
             when(wording.news == TapNews::cap, "，积蓄力量惩罚上限变为-", taps.cap, "%"));
}

// Doubling raises the need by its own size, but by strongFoeLimit at most. If that limit were 500,
// a band of 300 to 400 would simply be doubled, 400 to 600 would be doubled with the limit named,
// and 500 to 800 would read +500.
std::string strongFoeEffect(Band band) {
  // Once the low end reaches the limit, doubling would add at least that much across the whole
  // band, so the limit is what gets added everywhere. At equality both wordings would give the
  // same sum for the low end.
  if (band.low >= strongFoeLimit) return cat("+", strongFoeLimit);
  return cat("加倍", when(band.high > strongFoeLimit, "（上限+", strongFoeLimit, "）"));
}

// The challenge's sentence comes last and is left out when 强敌 is not active. It is kept apart from
// the band because the figures above it do not include the challenge.
std::string describe(const GameDate& g, const DuelWording& wording) {
  return cat(
      wording.text, duelBand(g, wording.id), "\n\n", aftermath(wording),
      when(g.under(Trial::强敌), "\n由于挑战组件.强敌的效果，所需演算力", strongFoeEffect(rowOf(wording.id).band)));
}

std::string duelRules(const GameDate& g) {
  return cat(
      "武力攻击消耗战力，讲道理消耗文化，两者都可以增加进度槽，如果auto按钮打开，对应资源上限时会根据工程自动设置的比例自动使用，优先级高于奇迹和工程\n如果只使用讲道理完成，视为说得敌人（并且进度条为绿色）\n\n",
      "当前武力攻击数值", g.VSPower, "\n当前讲道理数值", g.VSCulture);
}

std::string repulsionRules(const GameDate& g) {
  // The same lookup as in aftermath, but with VSNo in place of a duel's number, so the step and
  // the cap quoted are those for the player's present progress.
  const TapPenalty taps = tapPenaltyAfter(g.VSNo);
  return cat(
      "由于不适应其他次元环境，全局倍率降低\n环境影响数值取决于攻略进度，会随流程推进而增加\n积蓄力量惩罚取决于本周目积蓄力量次数，每",
      taps.tapsPerPoint, "次-1%，最多-", taps.cap,
      "%\n可以通过研发科技、建造设施、政策等手段减轻影响\n位面斥力数值不会高于0%，也不会使全局倍率低于-90%");
}

}  // namespace

Topics campaignTopics() {
  Topics topics{
      {.name = "讲道理help", .text = duelRules},
      {.name = "位面斥力help", .text = repulsionRules},
  };
  for (const TargetWording& wording : targetWordings) {
    topics.push_back({.name = topicOf(wording.id), .text = describe(wording)});
  }
  for (const DuelWording& wording : duelWordings) {
    // The closure can hold a reference because the loop variable refers to an entry of the static
    // table. The second line is turned into a string explicitly, as a string_view does not convert
    // to one by itself.
    topics.push_back({.name = topicOf(wording.id),
                      .text = [&wording](const GameDate& g) { return describe(g, wording); },
                      .secondLine = std::string(wording.secondLine)});
  }
  return topics;
}

}  // namespace kelvoran
