/*
 * Gives the targets, duels and trials their display names and lists them in order. Each of the
 * three enums has a compile-time table built by `nameTable`; `all` hands out the table's column of
 * items, and `nameOf` runs a binary search over that same column. The rows must therefore stand in
 * ascending enum order, or the search can miss an item that is present.
 */
#include "core/state/military_items.h"

#include "core/state/name_table.h"

namespace kelvoran {
namespace {

// Target counts from 0, so a zero-initialised Target is a real item, 侵攻人类村庄, and has a name.
constexpr auto targetNames = nameTable<Target>({
    {Target::侵攻人类村庄, "侵攻人类村庄"},
    {Target::侵攻渔村, "侵攻渔村"},
    {Target::侵攻冒险者城镇, "侵攻冒险者城镇"},
    {Target::侵攻工匠之城, "侵攻工匠之城"},
    {Target::侵攻工业都市, "侵攻工业都市"},
    {Target::侵攻教廷之都, "侵攻教廷之都"},
    {Target::侵攻科技之都, "侵攻科技之都"},
    {Target::解放欧洲, "解放欧洲"},
    {Target::解放非洲, "解放非洲"},
    {Target::解放亚洲, "解放亚洲"},
    {Target::解放大洋洲, "解放大洋洲"},
    {Target::解放南美洲, "解放南美洲"},
    {Target::解放北美洲, "解放北美洲"},
    {Target::解放亚特兰蒂斯, "解放亚特兰蒂斯"},
    {Target::解放天空之城, "解放天空之城"},
    {Target::解放南极, "解放南极"},
    {Target::占领次元裂缝, "占领次元裂缝"},
});

// Duel counts from 1 to 33. For 0 the search stops at 魔法少女, sees that it differs and returns an
// empty name.
constexpr auto duelNames = nameTable<Duel>({
    {Duel::魔法少女, "VS魔法少女"},
    {Duel::五色战队, "VS五色战队"},
    {Duel::哥布林口手, "VS哥布林口手"},
    {Duel::吸血鬼猎人, "VS吸血鬼猎人"},
    {Duel::高原魔女, "VS高原魔女"},
    {Duel::光之战士, "VS光之战士"},
    {Duel::ああああ, "VSああああ"},
    {Duel::慎重勇者, "VS慎重勇者"},
    {Duel::光头披风, "VS光头披风"},
    {Duel::对魔忍, "VS对魔忍"},
    {Duel::调查兵团, "VS调查兵团"},
    {Duel::魔科劣等生, "VS魔科劣等生"},
    {Duel::鬼口队, "VS鬼口队"},
    {Duel::骑士王, "VS骑士王"},
    {Duel::手机侠, "VS手机侠"},
    {Duel::骑空士, "VS骑空士"},
    {Duel::空白, "VS「 」"},
    {Duel::爆肝工程师, "VS爆肝工程师"},
    {Duel::贤者孙子, "VS贤者孙子"},
    {Duel::替身使者, "VS替身使者"},
    {Duel::咒术师, "VS咒术师"},
    {Duel::王下七武海, "VS王下七武海"},
    {Duel::假面骑士, "VS假面骑士"},
    {Duel::回复术士, "VS回复术士"},
    {Duel::盾之勇者, "VS盾之勇者"},
    {Duel::村民A, "VS村民A"},
    {Duel::步行要塞, "VS步行要塞"},
    {Duel::异世界舅舅, "VS异世界舅舅"},
    {Duel::师匠, "VS师匠"},
    {Duel::阴之实力者, "VS阴之实力者"},
    {Duel::血腥恶熊, "VS血腥恶熊"},
    {Duel::葬送的魔法使, "VS葬送的魔法使"},
    {Duel::第七王子, "VS第七王子"},
});

// The table's length comes from the rows given, so a Trial left out here still compiles: it is
// then missing from `all<Trial>()` and its name comes back empty.
constexpr auto trialNames = nameTable<Trial>({
    {Trial::盗版横行, "盗版横行"},
    {Trial::工作你就输了, "工作你就输了"},
    {Trial::战斗力只有5的渣渣, "战斗力只有5的渣渣"},
    {Trial::强敌, "强敌"},
    {Trial::水土不服, "水土不服"},
    {Trial::党争, "党争"},
    {Trial::浪费, "浪费"},
    {Trial::瓶颈, "瓶颈"},
    {Trial::发展困难, "发展困难"},
    {Trial::懒癌, "懒癌"},
    {Trial::文化审查, "文化审查"},
    {Trial::库存紧张, "库存紧张"},
    {Trial::无魔神论, "无魔神论"},
    {Trial::无氪玩家, "无氪玩家"},
    {Trial::土地公有, "土地公有"},
    {Trial::命运暴走, "命运暴走"},
});

}  // namespace

template <>
std::span<const Target> all<Target>() {
  // The span views an array with static storage, so it may be kept without copying the items.
  return targetNames.items;
}

std::string_view nameOf(Target item) { return targetNames.nameOf(item); }

template <>
std::span<const Duel> all<Duel>() {
  return duelNames.items;
}

std::string_view nameOf(Duel item) { return duelNames.nameOf(item); }

template <>
std::span<const Trial> all<Trial>() {
  return trialNames.items;
}

std::string_view nameOf(Trial item) { return trialNames.nameOf(item); }

}  // namespace kelvoran
