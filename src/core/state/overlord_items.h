#pragma once

#include <span>
#include <string_view>

#include "core/state/enum_array.h"

namespace kelvoran {

/// The overlord's buildings, paid for in crafted materials.
enum class Facility {
  计算机 = 1,
  四天王,
  互联网,
  游戏主机,
  三百魔委员会,
  宇航局,
  GPS导航,
  自由魔神像,
  MIB,
  核子加工设施,
  树形图设计者,
  NERV,
  空间站,
  七十二柱魔神,
  社交平台,
  株式会社KC,
  小型动力炉,
  暗部,
  IF力场,
  心之怪盗团,
  缇洛制药,
  LoveLive,
  月面矿场,
  财团B,
  成为小说家吧,
  Channel2,
  星链卫星,
  空间望远镜,
  NicoNico,
  WhiteRoom,
  DecaDence,
  NewType聊天室,
  木口直播,
  开罗尔网络,
};
template <>
std::span<const Facility> all<Facility>();
std::string_view nameOf(Facility item);

/// What the dragon has granted for good. A 愿望链 counts the steps along a chain of different wishes.
enum class WishCounter {
  宝具上限 = 1,
  扩建许可,
  精神修炼,
  假期,
  自主建设,
  地球愿望链,
  万魔殿上限,
  万魔殿性能,
  拉拢议员,
  笼络民心,
  纳美克愿望链一,
  纳美克愿望链二,
};
template <>
std::span<const WishCounter> all<WishCounter>();
std::string_view nameOf(WishCounter item);

/// The chakra masteries.
enum class Mastery {
  仓管技术精通,
  爆裂魔法精通,
  猎杀勇者精通,
  博览会精通,
  寻找龙珠精通,
  宝具操作精通,
  房地产精通,
  自主建设精通,
  嘴炮精通,
  建造神殿精通,
  祭祀精通,
  工程整理精通,
  适应性精通,
  救济难民精通,
  宝具操作极限,
  轮回的极限,
  偷懒的极限,
  开会精通,
  政务精通,
  神话精通,
  危险修炼精通,
  吟诗的极限,
  程序员精通,
  调停精通,
  电子挖矿精通,
  睡觉精通,
  四天王精通,
  橡皮图章精通,
  谋划精通,
  做假账精通,
  预言精通,
};
template <>
std::span<const Mastery> all<Mastery>();
std::string_view nameOf(Mastery item);

/// The temples of the 万魔殿.
enum class Temple {
  肥胖陆行鸟神殿 = 1,
  巴哈姆特神殿,
  美杜莎神殿,
  利维坦神殿,
  洛基神殿,
  尼德霍格神殿,
  涅普提努神殿,
  阿库娅神殿,
  伊芙利特神殿,
  阿努比斯神殿,
  邪神saber神殿,
  迪奥神殿,
  哥斯拉神殿,
  拉哈尔神殿,
  葛沃兰德神殿,
  九尾狐神殿,
  咕咕鸡神殿,
  萨塔妮亚神殿,
  达玛神殿,
  迦希神殿,
  鬼舞辻无惨神殿,
  利姆鲁神殿,
  两面宿傩神殿,
  德拉克神殿,
  富江神殿,
  白鲸神殿,
  大兔神殿,
  黑蛇神殿,
  安兹乌尔恭神殿,
  邪神酱神殿,
  锅盖头神殿,
  赫鲁库神殿,
};
template <>
std::span<const Temple> all<Temple>();
std::string_view nameOf(Temple item);

/// The tarot cards.
enum class Card {
  愚者,
  魔术师,
  女祭司,
  皇后,
  皇帝,
  教皇,
  恋人,
  战车,
  力量,
  隐者,
  命运之轮,
  正义,
  倒吊人,
  死神,
  节制,
  恶魔,
  塔,
  星,
  月,
  太阳,
  审判,
  世界,
};
template <>
std::span<const Card> all<Card>();
std::string_view nameOf(Card item);

/// The 四天王, of whom there are five.
enum class King {
  邪眼魔女 = 1,
  无欲使徒,
  魔导白学家,
  绿色恶魔,
  Ω,
};
template <>
std::span<const King> all<King>();
std::string_view nameOf(King item);

/// Each king has a block of twenty numbers: two trainings, then six skills.
enum class KingSkill {
  魔力修炼 = 1,
  战力修炼,
  暴力法师,
  魔力生成,
  真核融术,
  梅拉盖亚,
  邪眼魔女_冻结的波动,
  工作汇报炼,
  信仰修炼 = 21,
  灵魂修炼,
  摄魂术,
  信仰生成,
  扎拉奇玛,
  魔教仪式,
  无欲使徒_冻结的波动,
  工作汇报神,
  科学修炼 = 41,
  魔石修炼,
  魔力供给,
  演算生成,
  元素分馏,
  禁断科学,
  魔导白学家_冻结的波动,
  工作汇报膜,
  文化修炼 = 61,
  碳素修炼,
  工业的血液,
  有机工业,
  偶像事务所,
  社员保障,
  绿色恶魔_冻结的波动,
  工作汇报营,
  铁修炼 = 81,
  生产力修炼,
  自律生产,
  电力生成,
  光束兵器,
  自爆的艺术,
  Ω_冻结的波动,
  工作汇报械,
};
template <>
std::span<const KingSkill> all<KingSkill>();
std::string_view nameOf(KingSkill item);

inline constexpr int kingSkillBlock = 20;

constexpr King kingOf(KingSkill skill) { return static_cast<King>((number(skill) - 1) / kingSkillBlock + 1); }

}  // namespace kelvoran
