#pragma once

#include <span>
#include <string_view>

#include "core/state/enum_array.h"

namespace kelvoran {

/// The places to invade.
enum class Target {
  侵攻人类村庄,
  侵攻渔村,
  侵攻冒险者城镇,
  侵攻工匠之城,
  侵攻工业都市,
  侵攻教廷之都,
  侵攻科技之都,
  解放欧洲,
  解放非洲,
  解放亚洲,
  解放大洋洲,
  解放南美洲,
  解放北美洲,
  解放亚特兰蒂斯,
  解放天空之城,
  解放南极,
  占领次元裂缝,
};
template <>
std::span<const Target> all<Target>();
std::string_view nameOf(Target item);

/// The ladder of heroes, in the order they are fought.
enum class Duel {
  魔法少女 = 1,
  五色战队,
  哥布林口手,
  吸血鬼猎人,
  高原魔女,
  光之战士,
  ああああ,
  慎重勇者,
  光头披风,
  对魔忍,
  调查兵团,
  魔科劣等生,
  鬼口队,
  骑士王,
  手机侠,
  骑空士,
  空白,
  爆肝工程师,
  贤者孙子,
  替身使者,
  咒术师,
  王下七武海,
  假面骑士,
  回复术士,
  盾之勇者,
  村民A,
  步行要塞,
  异世界舅舅,
  师匠,
  阴之实力者,
  血腥恶熊,
  葬送的魔法使,
  第七王子,
};
template <>
std::span<const Duel> all<Duel>();
std::string_view nameOf(Duel item);

/// The challenges: handicaps that a round may be played under.
enum class Trial {
  盗版横行 = 1,
  工作你就输了,
  战斗力只有5的渣渣,
  强敌,
  水土不服,
  党争,
  浪费,
  瓶颈,
  发展困难,
  懒癌,
  文化审查,
  库存紧张,
  无魔神论,
  无氪玩家,
  土地公有,
  命运暴走,
};
template <>
std::span<const Trial> all<Trial>();
std::string_view nameOf(Trial item);

}  // namespace kelvoran
