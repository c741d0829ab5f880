/*
 * Builds the help topics for the four kings and their skills, and supplies the function that names
 * a skill's topic. Fixed texts are listed directly, while skills with an output go through
 * yieldTopic, which adds a line on the tarot card of the skill's king. That card is settled when
 * the topic is built, but whether it is drawn is read from the game state each time the text is
 * made.
 */
#include "realm/kings.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

/// A skill that produces something does so under its king's tarot card.
Topic yieldTopic(KingSkill skill, std::string_view text) {
  // The lambda keeps a string_view, not a copy of the text, so callers must pass something that
  // outlives the topic, as the literals below do. Upright is described as ten extra levels in the
  // calculation, reversed as no output.
  return {skillTopicName(skill), [card = cardOf(kingOf(skill)), text](const GameDate& g) {
            return cat(text, when(g.upright(card) || g.reversed(card), "\n由于阿卡纳预言.", nameOf(card), "的效果，",
                                  g.upright(card) ? "计算等级+10" : "产量变成0"));
          }};
}

}  // namespace

std::string skillTopicName(KingSkill skill) {
  // This skill's topic name does not follow the general pattern, so it has to be caught before the
  // last line.
  if (skill == KingSkill::真核融术) return "核融术四天help";
  // Skills in their king's report slot share one topic, so different skills can return the same
  // name here.
  if (skill == skillOf(kingOf(skill), KingSlot::report)) return "工作汇报help";
  return cat(nameOf(skill), "help");
}

Topics kingTopics() {
  // Where a skill's topic is found through skillTopicName, the name typed here must match its
  // result exactly. yieldTopic calls that function itself, so its entries cannot drift apart from
  // it.
  return {
      {"四天王说明help",
       "通过调整修炼等级，持续消耗特定资源，可以累积四天王的经验，并升级，每级获得1SP（技能点）\n"
       "需要消耗魔典解锁四天王的技能，并消耗SP来习得\n"
       "<color='blue'>四天王的等级和技能会因为时之沙而重置</color>，"
       "但是消耗魔典的解锁状态会保留\n"
       "四天王合计等级每有15级，时之沙重置时获得经验+1"},
      {"S四天王修炼help",
       "每级消耗100对应资源的产量，使四天王每秒获得对应等级的经验值\n"
       "消耗会在计算全局倍率后再扣除，并且仅在对应资源产量大于0时有效\n"
       "等级会在访问四天王页面时刷新，即使已达到等级上限，仍然可以获得经验值，"
       "并且在等级上限解放时自动使用这些经验值"},
      {"暴力法师help",
       "使邪眼魔女也可以消耗战力来获得经验\n"
       "<color='blue'>这个技能不能被洗点</color>"},
      {"梅拉盖亚help",
       "需要精神修炼.爆裂魔法精通Lv100，最上位的火焰咒文，政策.钻研爆裂魔法的等级上限提升至4，"
       "\n"
       "<color='blue'>这个技能不能被洗点</color>"},
      {"冻结的波动help",
       "上位boss的必备技能，可以驱散敌人的强化效果\n"
       "这名四天王的修炼速度上限+1，如果5名四天王都习得此技能，额外共生产1查克拉"},
      {"工作汇报help",
       "将四天王的工作状况记录为文献，以供其他魔族学习，根据不同的技能种类，"
       "可以给宝具.恶魔之书提供不同效果\n"
       "其中工作汇报·神不能被洗点"},
      {"摄魂术help",
       "使无欲使徒也可以消耗灵魂来获得经验\n"
       "<color='blue'>这个技能不能被洗点</color>"},
      {"魔教仪式help",
       "万魔殿等级上限提升无欲使徒等级*魔教仪式等级,3级时额外提升一级万魔殿单项上限\n"
       "魔教仪式上限3级，<color='blue'>这个技能不能被洗点</color>"},
      {"魔力供给help",
       "使魔导白学家也可以消耗魔石来获得经验\n"
       "<color='blue'>这个技能不能被洗点</color>"},
      {"禁断科学help",
       "解锁高消耗政策.禁断研究室，消耗灵魂，生产查克拉\n"
       "<color='blue'>这个技能不能被洗点</color>"},
      {"工业的血液help",
       "使绿色恶魔也可以消耗碳素来获得经验\n"
       "<color='blue'>这个技能不能被洗点</color>"},
      {"社员保障help", "生产.迷宫黑心企业升级为迷宫良心企业，魔水晶产量+1，但是额外消耗1黄金"},
      {"自律生产help", "使Ω也可以消耗生产力来获得经验\n<color='blue'>这个技能不能被洗点</color>"},
      {"自爆的艺术help", "需要已研发科学.自爆开关，奇迹宝具.Note7每级能额外生产2灵魂"},
      yieldTopic(KingSkill::魔力生成,
                 "每秒可以生产邪眼魔女等级*魔力生成等级的魔力，这个产量会受到全局倍率影响\n魔力生成上限3级"),
      yieldTopic(KingSkill::真核融术, "需要已研发科学.核融术，最上位的黑魔法，每秒可以生产邪眼魔女等级*2的放射素"),
      yieldTopic(KingSkill::信仰生成,
                 "每秒可以生产无欲使徒等级*信仰生成等级的信仰，这个产量会受到全局倍率影响\n信仰生成上限3级"),
      yieldTopic(KingSkill::扎拉奇玛,
                 "最上位的即死咒文，每秒可以生产无欲使徒等级*扎拉奇玛等级的灵魂，这个产量会受到全局倍率影响\n"
                 "扎拉奇玛上限2级"),
      yieldTopic(KingSkill::演算生成, "可以生产魔导白学家等级*演算生成等级的演算力，\n演算生成上限3级"),
      yieldTopic(KingSkill::元素分馏,
                 "每秒可以生产魔导白学家等级*元素分馏等级的氪金，这个产量会受到全局倍率影响\n元素分馏上限2级"),
      yieldTopic(KingSkill::有机工业,
                 "每秒可以生产绿色恶魔等级*有机工业等级的碳素，这个产量会受到全局倍率影响\n有机工业上限3级"),
      yieldTopic(KingSkill::偶像事务所,
                 "每秒可以生产绿色恶魔等级*偶像事务所等级的荣誉，这个产量会受到全局倍率影响\n偶像事务所上限2级"),
      yieldTopic(KingSkill::电力生成, "可以生产Ω等级*电力生成等级*2的电力\n电力生成上限3级"),
      yieldTopic(KingSkill::光束兵器, "可以生产Ω等级*光束兵器等级的光子，这个产量会受到全局倍率影响\n光束兵器上限2级"),
  };
}

}  // namespace kelvoran
