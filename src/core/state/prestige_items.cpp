/*
 * Supplies the names and ordered lists of what carries a player between rounds: perks, skills,
 * forms, achievements and endings. For each enum a compile-time table keeps items and names in two
 * parallel arrays; `all` returns a view of the first, and `nameOf` searches it and reads the
 * second at the index found. The search halves the range at each step, so the rows must keep the
 * enum's ascending order.
 */
#include "core/state/prestige_items.h"

#include "core/state/name_table.h"

namespace kelvoran {
namespace {

// Perk counts from 1 to 18, so 0 is no perk and gets an empty name, while index 0 of the list is
// 穿越时空.
constexpr auto perkNames = nameTable<Perk>({
    {Perk::穿越时空, "穿越时空"},
    {Perk::物资管理, "物资管理"},
    {Perk::工程策划, "工程策划"},
    {Perk::金融, "金融"},
    {Perk::三段变身, "三段变身"},
    {Perk::节约, "节约"},
    {Perk::精工, "精工"},
    {Perk::高效, "高效"},
    {Perk::谋略, "谋略"},
    {Perk::暴君, "暴君"},
    {Perk::土地规划, "土地规划"},
    {Perk::建设规划, "建设规划"},
    {Perk::权力下放, "权力下放"},
    {Perk::神学理论, "神学理论"},
    {Perk::环境适应, "环境适应"},
    {Perk::无我境界, "无我境界"},
    {Perk::善用魔才, "善用魔才"},
    {Perk::作息管理, "作息管理"},
});

// Skill counts from 0, unlike Perk, so 0 is 时间掌握 and an unset value can't be told from it by
// number.
constexpr auto skillNames = nameTable<Skill>({
    {Skill::时间掌握, "时间掌握"},
    {Skill::大局观, "大局观"},
    {Skill::神话学, "神话学"},
    {Skill::适应性, "适应性"},
    {Skill::超越超越, "超越超越"},
    {Skill::超越极限, "超越极限"},
    {Skill::历史的赞美歌, "历史的赞美歌"},
    {Skill::四天王出阵, "四天王出阵"},
    {Skill::挑战自我, "挑战自我"},
    {Skill::永恒的叙事诗, "永恒的叙事诗"},
    {Skill::预知未来, "预知未来"},
});

// The numbers match the names: 1 is 第一形态 and 3 is 第三形态. Both 0 and 4 give an empty name, the first
// by failing the comparison, the second by running off the end of the table.
constexpr auto formNames = nameTable<Form>({
    {Form::第一形态, "第一形态"},
    {Form::第二形态, "第二形态"},
    {Form::第三形态, "第三形态"},
});

// A new achievement belongs at the same place here as in the enum; sixty rows fill 0 to 59. The
// label is free text: WorkWork (14) is the one row whose label differs from its enumerator,
// because an identifier can't hold a comma and a space.
constexpr auto achievementNames = nameTable<Achievement>({
    {Achievement::魔王城, "魔王城"},
    {Achievement::积蓄力量X100, "积蓄力量X100"},
    {Achievement::积蓄力量X1000, "积蓄力量X1000"},
    {Achievement::积蓄力量X10000, "积蓄力量X10000"},
    {Achievement::游戏时间10, "游戏时间10"},
    {Achievement::游戏时间20, "游戏时间20"},
    {Achievement::游戏时间50, "游戏时间50"},
    {Achievement::写不下了, "写不下了"},
    {Achievement::百万级, "百万级"},
    {Achievement::作战开始, "作战开始"},
    {Achievement::谢谢观看, "谢谢观看"},
    {Achievement::加速, "加速"},
    {Achievement::感谢支持, "感谢支持"},
    {Achievement::还是种田适合老子, "还是种田适合老子"},
    {Achievement::WorkWork, "Work, work"},
    {Achievement::采石场Lv30, "采石场Lv30"},
    {Achievement::铁矿场Lv30, "铁矿场Lv30"},
    {Achievement::魔石矿Lv30, "魔石矿Lv30"},
    {Achievement::摩天大楼, "摩天大楼"},
    {Achievement::不是内购, "不是内购"},
    {Achievement::二周目, "二周目"},
    {Achievement::百科全书, "百科全书"},
    {Achievement::脚手架Lv5, "脚手架Lv5"},
    {Achievement::军事演习Lv5, "军事演习Lv5"},
    {Achievement::魔族日报Lv5, "魔族日报Lv5"},
    {Achievement::集装箱Lv5, "集装箱Lv5"},
    {Achievement::研究所Lv5, "研究所Lv5"},
    {Achievement::纪念碑Lv5, "纪念碑Lv5"},
    {Achievement::魔经Lv5, "魔经Lv5"},
    {Achievement::魔导协会Lv5, "魔导协会Lv5"},
    {Achievement::炼金工房Lv5, "炼金工房Lv5"},
    {Achievement::农科院Lv5, "农科院Lv5"},
    {Achievement::魔联储Lv5, "魔联储Lv5"},
    {Achievement::工业园区Lv5, "工业园区Lv5"},
    {Achievement::滚动条, "滚动条"},
    {Achievement::光刻机Lv5, "光刻机Lv5"},
    {Achievement::四天王有5名, "四天王有5名"},
    {Achievement::不讲武德, "不讲武德"},
    {Achievement::向神龙许愿, "向神龙许愿"},
    {Achievement::爆裂魔法爱好者, "爆裂魔法爱好者"},
    {Achievement::一切都是魔神的选择, "一切都是魔神的选择"},
    {Achievement::怪物虐人, "怪物虐人"},
    {Achievement::屠人宝刀点击就送, "屠人宝刀点击就送"},
    {Achievement::纯天然能源, "纯天然能源"},
    {Achievement::无神论, "无神论"},
    {Achievement::经营不善, "经营不善"},
    {Achievement::先定一个小目标, "先定一个小目标"},
    {Achievement::越级研究, "越级研究"},
    {Achievement::不用我亲自出马, "不用我亲自出马"},
    {Achievement::你妈贵姓, "你妈贵姓"},
    {Achievement::平衡发展, "平衡发展"},
    {Achievement::兴趣是做魔王, "兴趣是做魔王"},
    {Achievement::面子工程, "面子工程"},
    {Achievement::一刀9999, "一刀9999"},
    {Achievement::经验丰富, "经验丰富"},
    {Achievement::现实就是垃圾游戏, "现实就是垃圾游戏"},
    {Achievement::逆流而上, "逆流而上"},
    {Achievement::麻烦制造者, "麻烦制造者"},
    {Achievement::众神之力, "众神之力"},
    {Achievement::什么破软件, "什么破软件"},
});

// Ending runs from 1 to 9, so a zero-initialised Ending matches no row.
constexpr auto endingNames = nameTable<Ending>({
    {Ending::弘扬魔族文化, "弘扬魔族文化"},
    {Ending::给人类断网, "给人类断网"},
    {Ending::总之赶快结局, "总之赶快结局"},
    {Ending::用爆裂魔法解决, "用爆裂魔法解决"},
    {Ending::魔族的生活比较重要, "魔族的生活比较重要"},
    {Ending::强烈谴责人类, "强烈谴责人类"},
    {Ending::养殖人类, "养殖人类"},
    {Ending::分一半世界给勇者, "分一半世界给勇者"},
    {Ending::成立地球联邦, "成立地球联邦"},
});

}  // namespace

template <>
std::span<const Perk> all<Perk>() {
  // Listing order is row order, which is also number order.
  return perkNames.items;
}

std::string_view nameOf(Perk item) { return perkNames.nameOf(item); }

template <>
std::span<const Skill> all<Skill>() {
  return skillNames.items;
}

std::string_view nameOf(Skill item) { return skillNames.nameOf(item); }

template <>
std::span<const Form> all<Form>() {
  return formNames.items;
}

std::string_view nameOf(Form item) { return formNames.nameOf(item); }

template <>
std::span<const Achievement> all<Achievement>() {
  return achievementNames.items;
}

// The returned view points into a string literal, so it stays valid after the call and owns
// nothing.
std::string_view nameOf(Achievement item) { return achievementNames.nameOf(item); }

template <>
std::span<const Ending> all<Ending>() {
  return endingNames.items;
}

std::string_view nameOf(Ending item) { return endingNames.nameOf(item); }

}  // namespace kelvoran
