/*
 * Declares the enums for what lasts beyond a round, each with a list of its items and a lookup of
 * their names, both served from one table per enum.
 */
#pragma once

#include <span>
#include <string_view>

#include "core/state/enum_array.h"

namespace kelvoran {

/// What experience buys between rounds.
enum class Perk {
  // Only the first number is written out; the rest follow by position. Inserting a perk in the
  // middle raises the number of each later one, so appending keeps the existing numbers.
  穿越时空 = 1,
  物资管理,
  工程策划,
  金融,
  三段变身,
  节约,
  精工,
  高效,
  谋略,
  暴君,
  土地规划,
  建设规划,
  权力下放,
  神学理论,
  环境适应,
  无我境界,
  善用魔才,
  作息管理,
};
// An explicit specialisation must be declared before its first use, so callers need this line as
// well as the definition.
template <>
std::span<const Perk> all<Perk>();
std::string_view nameOf(Perk item);

/// What transcendence points buy.
enum class Skill {
  // Starts at 0, so zero is a valid skill.
  时间掌握,
  大局观,
  神话学,
  适应性,
  超越超越,
  超越极限,
  历史的赞美歌,
  四天王出阵,
  挑战自我,
  永恒的叙事诗,
  预知未来,
};
template <>
std::span<const Skill> all<Skill>();
std::string_view nameOf(Skill item);

/// The demon king's three forms (三段变身).
enum class Form {
  第一形态 = 1,
  第二形态,
  第三形态,
};
template <>
std::span<const Form> all<Form>();
std::string_view nameOf(Form item);

/// The achievements.
enum class Achievement {
  魔王城,
  积蓄力量X100,
  积蓄力量X1000,
  积蓄力量X10000,
  游戏时间10,
  游戏时间20,
  游戏时间50,
  写不下了,
  百万级,
  作战开始,
  谢谢观看,
  加速,
  感谢支持,
  还是种田适合老子,
  WorkWork,
  采石场Lv30,
  铁矿场Lv30,
  魔石矿Lv30,
  摩天大楼,
  不是内购,
  二周目,
  百科全书,
  脚手架Lv5,
  军事演习Lv5,
  魔族日报Lv5,
  集装箱Lv5,
  研究所Lv5,
  纪念碑Lv5,
  魔经Lv5,
  魔导协会Lv5,
  炼金工房Lv5,
  农科院Lv5,
  魔联储Lv5,
  工业园区Lv5,
  滚动条,
  光刻机Lv5,
  四天王有5名,
  不讲武德,
  向神龙许愿,
  爆裂魔法爱好者,
  一切都是魔神的选择,
  怪物虐人,
  屠人宝刀点击就送,
  纯天然能源,
  无神论,
  经营不善,
  先定一个小目标,
  越级研究,
  不用我亲自出马,
  你妈贵姓,
  平衡发展,
  兴趣是做魔王,
  面子工程,
  一刀9999,
  经验丰富,
  现实就是垃圾游戏,
  逆流而上,
  麻烦制造者,
  众神之力,
  什么破软件,
};
template <>
std::span<const Achievement> all<Achievement>();
std::string_view nameOf(Achievement item);

/// The endings, by the choice that leads to each.
enum class Ending {
  // Starts at 1, which leaves 0 free of any ending.
  弘扬魔族文化 = 1,
  给人类断网,
  总之赶快结局,
  用爆裂魔法解决,
  魔族的生活比较重要,
  强烈谴责人类,
  养殖人类,
  分一半世界给勇者,
  成立地球联邦,
};
template <>
std::span<const Ending> all<Ending>();
std::string_view nameOf(Ending item);

}  // namespace kelvoran
