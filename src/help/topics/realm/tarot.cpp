/*
 * Supplies the help topics of the tarot cards: a general one on how the cards are unlocked and
 * set, then one for each card listed. A card's topic puts its unlock cost in front of the wordings
 * for upright and reversed. All texts are finished when the list is built, since nothing in them
 * is read from the state of the game.
 */
#include "realm/tarot.h"
#include "core/state/numbers.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

// No separator is put between the two wordings, so the upright one has to bring its own line break
// at the end. Both are copied into the finished text, and the views need not outlive the call.
Topic cardTopic(Card card, std::string_view upright, std::string_view reversed) {
  // The currency is a variant. A Material gets the prefix 奇迹素材. before its name, while any other
  // kind is written with its name alone.
  const auto [currency, amount] = unlockCost(card);
  return {cardTopicName(card),
          cat("花费1魔典、", ShowNum(amount), when(std::holds_alternative<Material>(currency), "奇迹素材."),
              nameOf(currency), "解锁\n", upright, reversed)};
}

}  // namespace

// The key under which a card's topic is filed. 死神 has 阿卡纳 between its name and help, so code that
// looks up a card's topic has to build the key here rather than join the parts itself.
std::string cardTopicName(Card card) { return cat(nameOf(card), when(card == Card::死神, "阿卡纳"), "help"); }

Topics tarotTopics() {
  return {
      {"阿卡纳预言help",
       "阿卡纳预言的内容<color='blue'>不会因时之沙重置</color>，"
       "但设置等级会重置为0级（解锁宗教后可重新设置）\n"
       "首次使用时需要花费1魔典与其他资源一次性解锁项目\n\n"
       "解锁后可以调整等级为1、0、-1，等级为1时采用正位效果，为-1时采用逆位效果，为0时不生效\n"
       "所有项目等级合计不能超过精神修炼.预言精通的等级\n"},
      cardTopic(Card::愚者, "正位：查克拉产量+1\n", "逆位：查克拉产量-2\n"),
      cardTopic(Card::魔术师,
                "正位：邪眼魔女的技能.魔力生成、核融术、工作汇报.炼的效果计算时，"
                "四天王或恶魔之书的计算等级+10\n",
                "逆位：邪眼魔女的技能产量变为0（梅拉盖亚除外）\n"),
      cardTopic(Card::女祭司, "正位：万魔殿合计等级上限+100\n",
                "逆位：万魔殿合计等级上限-200\n（如果万魔殿当前等级超过上限则无法降级）"),
      cardTopic(Card::皇后, "正位：奇迹宝具.七杀天凌消耗的灵魂变成2倍，增加的全局倍率衰减上限变成1.5倍\n",
                "逆位：奇迹宝具.七杀天凌不增加全局倍率衰减上限，并且无论是否有矮人铁匠铺在工作，"
                "都要每级消耗2灵魂"),
      cardTopic(Card::皇帝, "正位：全局倍率上限+10%\n", "逆位：全局倍率及全局倍率上限-10%\n"),
      cardTopic(Card::教皇,
                "正位：无欲使徒的技能.信仰生成、扎拉奇玛、工作汇报·神的效果计算时，"
                "四天王或恶魔之书的计算等级+10\n",
                "逆位：无欲使徒的技能效果变为0（如果万魔殿当前合计等级超过上限则无法降级，"
                "万魔殿单项上限依然有效）\n"),
      cardTopic(Card::恋人,
                "正位：魔导白学家的技能.演算生成、元素分馏、工作汇报·膜的效果计算时，"
                "四天王或恶魔之书的计算等级+10\n",
                "逆位：魔导白学家的技能产量变为0（禁断科学除外）\n"),
      cardTopic(Card::战车,
                "正位：Ω的技能.电力生成、光束兵器、工作汇报·械的效果计算时，"
                "四天王或恶魔之书的计算等级+10\n",
                "逆位：Ω的技能技能产量变为0\n"),
      cardTopic(Card::力量, "正位：经验.谋略生产的演算力加倍\n",
                "逆位：经验.谋略生产的演算力变成0，经验.暴君对人力发电不生效\n"),
      cardTopic(Card::隐者, "正位：霸业.MIB的产量效果加倍（上限+50级效果）\n", "逆位：霸业.MIB的产量变成0\n"),
      cardTopic(Card::命运之轮, "正位：霸业.2CH的产量加倍（上限+30级）\n", "逆位：霸业.2CH的产量变为0\n"),
      cardTopic(Card::正义, "正位：众议院发言权+0.1\n", "逆位：众议院发言权-0.2（如果议会点数超过上限则无法降级）\n"),
      cardTopic(Card::倒吊人, "正位：地牢和招魂塔每一级能生产1灵魂\n", "逆位：地牢和招魂塔产量变成0\n"),
      cardTopic(Card::死神, "政策.人类补完计划和圣杯战争产量变成2倍\n",
                "政策.人类补完计划和圣杯战争消耗加倍，无视启用等级，只按照最大等级进行判定\n"),
      cardTopic(Card::节制, "正位：全部史诗工艺难度-200\n", "逆位：全部史诗工艺难度+400\n"),
      cardTopic(Card::恶魔,
                "正位：绿色恶魔的技能.有机工业、偶像事务所、工作汇报·营的效果计算时，"
                "四天王或恶魔之书的计算等级+10\n",
                "逆位：绿色恶魔的技能产量变为0\n"),
      cardTopic(Card::塔, "正位：因军事进度产生位面斥力减半（上限-200）\n",
                "逆位：因军事进度产生位面斥力加倍（上限+200）\n"),
      cardTopic(Card::星, "正位：霸业.空间站的产量效果加倍（上限+50级效果）\n", "逆位：霸业.空间站的产量变成0\n"),
      cardTopic(Card::月, "正位：月面矿场、月面基地的产量效果加倍\n", "逆位：月面矿场、月面基地的产量变成0\n"),
      cardTopic(Card::太阳, "正位：太阳能发电的产量加倍（消耗也会加倍）\n", "逆位：太阳能发电的产量变成0\n"),
      cardTopic(Card::审判, "正位：议案.结果平等的效果变成2倍（增益和减益都变成40%）\n",
                "逆位：魔力、战力、食物、木材、石材、科学、铁、黄金、魔石、文化、灵魂、生产力、信仰、"
                "碳素全局倍率-20%（无论是否启用议案.结果平等）\n"),
      cardTopic(Card::世界, "正位：夸克的生产等级下降为每5级粒子对撞机1级\n", "逆位：粒子对撞机不产生效果\n"),
  };
}

}  // namespace kelvoran
