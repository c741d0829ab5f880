/*
 * Pairs the enumerators of four enums with their display text, and answers two questions for each
 * enum: which items it has, and what a given item is called. One constexpr table per enum serves
 * both answers, so the list from all<T>() and the text from nameOf() come from the same rows. The
 * tables are private to this source file and are reached through those functions. They are fixed
 * at compile time, so no set-up call has to come first.
 */
#include "core/state/governance_items.h"

#include "core/state/name_table.h"

namespace kelvoran {
namespace {

// Rows follow the enum's order, from 食物配给 at 1 to 环境治理 at 34. Both lists are kept by hand, so a
// new policy needs an enumerator in the header and a row here.
constexpr auto policyNames = nameTable<Policy>({
    {Policy::食物配给, "食物配给"},
    {Policy::伐木队, "伐木队"},
    {Policy::挖矿队, "挖矿队"},
    {Policy::建材采购, "建材采购"},
    {Policy::魔石采购, "魔石采购"},
    {Policy::文艺创作, "文艺创作"},
    {Policy::魔石作坊, "魔石作坊"},
    {Policy::奴隶买卖, "奴隶买卖"},
    {Policy::雇佣劳工, "雇佣劳工"},
    {Policy::贵金属采购, "贵金属采购"},
    {Policy::圣女审判, "圣女审判"},
    {Policy::开放地下城, "开放地下城"},
    {Policy::饲养奇美拉, "饲养奇美拉"},
    {Policy::矮人铁匠铺, "矮人铁匠铺"},
    {Policy::偷袭, "偷袭"},
    {Policy::寻找龙珠, "寻找龙珠"},
    {Policy::弗兰肯奖委员会, "弗兰肯奖委员会"},
    {Policy::抗人雷剧, "抗人雷剧"},
    {Policy::激光加工, "激光加工"},
    {Policy::人类补完计划, "人类补完计划"},
    {Policy::次元调查队, "次元调查队"},
    {Policy::新元素合成, "新元素合成"},
    {Policy::强制开采, "强制开采"},
    {Policy::钻研核融术, "钻研核融术"},
    {Policy::钻研神圣, "钻研神圣"},
    {Policy::杠精研讨会, "杠精研讨会"},
    {Policy::密码编译组, "密码编译组"},
    {Policy::核废料回收, "核废料回收"},
    {Policy::翻译人类文献, "翻译人类文献"},
    {Policy::圣杯战争, "圣杯战争"},
    {Policy::Fami通, "Fami通"},
    {Policy::大头菜交易所, "大头菜交易所"},
    {Policy::大促销, "大促销"},
    {Policy::环境治理, "环境治理"},
});

// Numbering starts at 1 here too, so a zero-initialised PolicyExtra matches no row.
constexpr auto policyExtraNames = nameTable<PolicyExtra>({
    {PolicyExtra::钻研爆裂魔法, "钻研爆裂魔法"},
    {PolicyExtra::大型展会, "大型展会"},
    {PolicyExtra::魔庆节, "魔庆节"},
    {PolicyExtra::圣母婊基金会, "圣母婊基金会"},
    {PolicyExtra::现视研, "现视研"},
    {PolicyExtra::难民援助, "难民援助"},
    {PolicyExtra::偏远地开发, "偏远地开发"},
    {PolicyExtra::魔王城睡眠促进委员会, "魔王城睡眠促进委员会"},
    {PolicyExtra::禁断研究室, "禁断研究室"},
});

// Numbered from 0, unlike the policies, so a zero-initialised LongBill is a real bill, 长远规划. Enum
// order runs across each row, then down. 工作996 shows as "996": a C++ identifier can't begin with a
// digit, so display text can't be derived from the enumerator's spelling.
constexpr auto longBillNames = nameTable<LongBill>({
    {LongBill::长远规划, "长远规划"},     {LongBill::重视魔法, "重视魔法"},
    {LongBill::重视科研, "重视科研"},     {LongBill::重视教育, "重视教育"},
    {LongBill::重视储备, "重视储备"},     {LongBill::重视贸易, "重视贸易"},
    {LongBill::重视教义, "重视教义"},     {LongBill::重视军事, "重视军事"},
    {LongBill::重视建设, "重视建设"},     {LongBill::重视新技术, "重视新技术"},
    {LongBill::敬仰神明, "敬仰神明"},     {LongBill::工作996, "996"},
    {LongBill::员工福利, "员工福利"},     {LongBill::重视世界观, "重视世界观"},
    {LongBill::重视自主性, "重视自主性"}, {LongBill::人类苦力法, "人类苦力法"},
    {LongBill::重视扩展性, "重视扩展性"}, {LongBill::重视用户反馈, "重视用户反馈"},
    {LongBill::摸鱼许可, "摸鱼许可"},     {LongBill::地狱门契约, "地狱门契约"},
    {LongBill::女武神契约, "女武神契约"}, {LongBill::超值星期五, "超值星期五"},
    {LongBill::魔神王契约, "魔神王契约"}, {LongBill::异形神契约, "异形神契约"},
});

// Also counts from 0, reading across: 重视修养 is 0, 重视调查 is 1, and 出口管制 ends the table at 20.
constexpr auto shortBillNames = nameTable<ShortBill>({
    {ShortBill::重视修养, "重视修养"},         {ShortBill::重视调查, "重视调查"},
    {ShortBill::史命贵运动, "史命贵运动"},     {ShortBill::魔女之夜, "魔女之夜"},
    {ShortBill::节约用电, "节约用电"},         {ShortBill::龙珠调查, "龙珠调查"},
    {ShortBill::斥力调查, "斥力调查"},         {ShortBill::分析民调, "分析民调"},
    {ShortBill::限定卡池, "限定卡池"},         {ShortBill::未成年魔保护法, "未成年魔保护法"},
    {ShortBill::NoGameNoLife, "NoGameNoLife"}, {ShortBill::互联网协议, "互联网协议"},
    {ShortBill::采光改善, "采光改善"},         {ShortBill::显卡挖矿, "显卡挖矿"},
    {ShortBill::异世界大流行, "异世界大流行"}, {ShortBill::核动力锻钢, "核动力锻钢"},
    {ShortBill::评论轰炸, "评论轰炸"},         {ShortBill::粮食进口, "粮食进口"},
    {ShortBill::结果平等, "结果平等"},         {ShortBill::对等关税, "对等关税"},
    {ShortBill::出口管制, "出口管制"},
});

}  // namespace

template <>
std::span<const Policy> all<Policy>() {
  // The span owns nothing. It stays valid after the return because the table is a namespace-scope
  // constant that lives as long as the program.
  return policyNames.items;
}

// The argument's type picks the overload, and the member call goes to the table, so this doesn't
// recurse.
std::string_view nameOf(Policy item) { return policyNames.nameOf(item); }

template <>
std::span<const PolicyExtra> all<PolicyExtra>() {
  return policyExtraNames.items;
}

std::string_view nameOf(PolicyExtra item) { return policyExtraNames.nameOf(item); }

template <>
std::span<const LongBill> all<LongBill>() {
  return longBillNames.items;
}

std::string_view nameOf(LongBill item) { return longBillNames.nameOf(item); }

template <>
std::span<const ShortBill> all<ShortBill>() {
  return shortBillNames.items;
}

std::string_view nameOf(ShortBill item) { return shortBillNames.nameOf(item); }

}  // namespace kelvoran
