/*
 * Holds the display names of the overlord's buildings, wishes, masteries, temples, cards, kings
 * and king skills. Each enum gets one compile-time table, and both public functions for that enum
 * read from it: `all` exposes the items as a span, and `nameOf` finds an item by binary search and
 * returns the name at the same index. Rows have to follow the ascending numbers of the enum, since
 * nothing sorts or checks them.
 */
#include "core/state/overlord_items.h"

#include "core/state/name_table.h"

namespace kelvoran {
namespace {

// The numbers run from 1 to 34 without a gap, so the item at index i of the span has number i + 1:
// index 0 is 计算机 and index 33 is 开罗尔网络. Code that uses a number as an index must subtract 1.
constexpr auto facilityNames = nameTable<Facility>({
    {Facility::计算机, "计算机"},
    {Facility::四天王, "四天王"},
    {Facility::互联网, "互联网"},
    {Facility::游戏主机, "游戏主机"},
    {Facility::三百魔委员会, "三百魔委员会"},
    {Facility::宇航局, "宇航局"},
    {Facility::GPS导航, "GPS导航"},
    {Facility::自由魔神像, "自由魔神像"},
    {Facility::MIB, "MIB"},
    {Facility::核子加工设施, "核子加工设施"},
    {Facility::树形图设计者, "树形图设计者"},
    {Facility::NERV, "NERV"},
    {Facility::空间站, "空间站"},
    {Facility::七十二柱魔神, "七十二柱魔神"},
    {Facility::社交平台, "社交平台"},
    {Facility::株式会社KC, "株式会社KC"},
    {Facility::小型动力炉, "小型动力炉"},
    {Facility::暗部, "暗部"},
    {Facility::IF力场, "IF力场"},
    {Facility::心之怪盗团, "心之怪盗团"},
    {Facility::缇洛制药, "缇洛制药"},
    {Facility::LoveLive, "LoveLive"},
    {Facility::月面矿场, "月面矿场"},
    {Facility::财团B, "财团B"},
    {Facility::成为小说家吧, "成为小说家吧"},
    {Facility::Channel2, "Channel2"},
    {Facility::星链卫星, "星链卫星"},
    {Facility::空间望远镜, "空间望远镜"},
    {Facility::NicoNico, "NicoNico"},
    {Facility::WhiteRoom, "WhiteRoom"},
    {Facility::DecaDence, "DecaDence"},
    {Facility::NewType聊天室, "NewType聊天室"},
    {Facility::木口直播, "木口直播"},
    {Facility::开罗尔网络, "开罗尔网络"},
});

// A new wish needs its enumerator and its row in the same relative place. An enumerator without a
// row compiles, but listings skip it and its name is empty.
constexpr auto wishCounterNames = nameTable<WishCounter>({
    {WishCounter::宝具上限, "宝具上限"},
    {WishCounter::扩建许可, "扩建许可"},
    {WishCounter::精神修炼, "精神修炼"},
    {WishCounter::假期, "假期"},
    {WishCounter::自主建设, "自主建设"},
    {WishCounter::地球愿望链, "地球愿望链"},
    {WishCounter::万魔殿上限, "万魔殿上限"},
    {WishCounter::万魔殿性能, "万魔殿性能"},
    {WishCounter::拉拢议员, "拉拢议员"},
    {WishCounter::笼络民心, "笼络民心"},
    {WishCounter::纳美克愿望链一, "纳美克愿望链一"},
    {WishCounter::纳美克愿望链二, "纳美克愿望链二"},
});

// Two rows share each line, and the order that matters runs left to right, then down. Mastery
// counts from 0, so 仓管技术精通 is 0, 爆裂魔法精通 is 1 and the last, 预言精通, is 30. Here index and number
// agree.
constexpr auto masteryNames = nameTable<Mastery>({
    {Mastery::仓管技术精通, "仓管技术精通"}, {Mastery::爆裂魔法精通, "爆裂魔法精通"},
    {Mastery::猎杀勇者精通, "猎杀勇者精通"}, {Mastery::博览会精通, "博览会精通"},
    {Mastery::寻找龙珠精通, "寻找龙珠精通"}, {Mastery::宝具操作精通, "宝具操作精通"},
    {Mastery::房地产精通, "房地产精通"},     {Mastery::自主建设精通, "自主建设精通"},
    {Mastery::嘴炮精通, "嘴炮精通"},         {Mastery::建造神殿精通, "建造神殿精通"},
    {Mastery::祭祀精通, "祭祀精通"},         {Mastery::工程整理精通, "工程整理精通"},
    {Mastery::适应性精通, "适应性精通"},     {Mastery::救济难民精通, "救济难民精通"},
    {Mastery::宝具操作极限, "宝具操作极限"}, {Mastery::轮回的极限, "轮回的极限"},
    {Mastery::偷懒的极限, "偷懒的极限"},     {Mastery::开会精通, "开会精通"},
    {Mastery::政务精通, "政务精通"},         {Mastery::神话精通, "神话精通"},
    {Mastery::危险修炼精通, "危险修炼精通"}, {Mastery::吟诗的极限, "吟诗的极限"},
    {Mastery::程序员精通, "程序员精通"},     {Mastery::调停精通, "调停精通"},
    {Mastery::电子挖矿精通, "电子挖矿精通"}, {Mastery::睡觉精通, "睡觉精通"},
    {Mastery::四天王精通, "四天王精通"},     {Mastery::橡皮图章精通, "橡皮图章精通"},
    {Mastery::谋划精通, "谋划精通"},         {Mastery::做假账精通, "做假账精通"},
    {Mastery::预言精通, "预言精通"},
});

// If two neighbours such as 巴哈姆特神殿 (2) and 美杜莎神殿 (3) changed places, the table would still build,
// but the binary search could pass over one of them and return an empty name.
constexpr auto templeNames = nameTable<Temple>({
    {Temple::肥胖陆行鸟神殿, "肥胖陆行鸟神殿"},
    {Temple::巴哈姆特神殿, "巴哈姆特神殿"},
    {Temple::美杜莎神殿, "美杜莎神殿"},
    {Temple::利维坦神殿, "利维坦神殿"},
    {Temple::洛基神殿, "洛基神殿"},
    {Temple::尼德霍格神殿, "尼德霍格神殿"},
    {Temple::涅普提努神殿, "涅普提努神殿"},
    {Temple::阿库娅神殿, "阿库娅神殿"},
    {Temple::伊芙利特神殿, "伊芙利特神殿"},
    {Temple::阿努比斯神殿, "阿努比斯神殿"},
    {Temple::邪神saber神殿, "邪神saber神殿"},
    {Temple::迪奥神殿, "迪奥神殿"},
    {Temple::哥斯拉神殿, "哥斯拉神殿"},
    {Temple::拉哈尔神殿, "拉哈尔神殿"},
    {Temple::葛沃兰德神殿, "葛沃兰德神殿"},
    {Temple::九尾狐神殿, "九尾狐神殿"},
    {Temple::咕咕鸡神殿, "咕咕鸡神殿"},
    {Temple::萨塔妮亚神殿, "萨塔妮亚神殿"},
    {Temple::达玛神殿, "达玛神殿"},
    {Temple::迦希神殿, "迦希神殿"},
    {Temple::鬼舞辻无惨神殿, "鬼舞辻无惨神殿"},
    {Temple::利姆鲁神殿, "利姆鲁神殿"},
    {Temple::两面宿傩神殿, "两面宿傩神殿"},
    {Temple::德拉克神殿, "德拉克神殿"},
    {Temple::富江神殿, "富江神殿"},
    {Temple::白鲸神殿, "白鲸神殿"},
    {Temple::大兔神殿, "大兔神殿"},
    {Temple::黑蛇神殿, "黑蛇神殿"},
    {Temple::安兹乌尔恭神殿, "安兹乌尔恭神殿"},
    {Temple::邪神酱神殿, "邪神酱神殿"},
    {Temple::锅盖头神殿, "锅盖头神殿"},
    {Temple::赫鲁库神殿, "赫鲁库神殿"},
});

// Card counts from 0 for 愚者 to 21 for 世界, so a zero-initialised Card is 愚者 and does not mean "no
// card".
constexpr auto cardNames = nameTable<Card>({
    {Card::愚者, "愚者"},
    {Card::魔术师, "魔术师"},
    {Card::女祭司, "女祭司"},
    {Card::皇后, "皇后"},
    {Card::皇帝, "皇帝"},
    {Card::教皇, "教皇"},
    {Card::恋人, "恋人"},
    {Card::战车, "战车"},
    {Card::力量, "力量"},
    {Card::隐者, "隐者"},
    {Card::命运之轮, "命运之轮"},
    {Card::正义, "正义"},
    {Card::倒吊人, "倒吊人"},
    {Card::死神, "死神"},
    {Card::节制, "节制"},
    {Card::恶魔, "恶魔"},
    {Card::塔, "塔"},
    {Card::星, "星"},
    {Card::月, "月"},
    {Card::太阳, "太阳"},
    {Card::审判, "审判"},
    {Card::世界, "世界"},
});

// A king's number is also the number of his block of skills: `kingOf` works out (number - 1) / 20
// + 1, so skill 45 gives 44 / 20 + 1 = 3, 魔导白学家. Renumbering the kings would hand their skills to
// others unless the blocks moved too.
constexpr auto kingNames = nameTable<King>({
    {King::邪眼魔女, "邪眼魔女"},
    {King::无欲使徒, "无欲使徒"},
    {King::魔导白学家, "魔导白学家"},
    {King::绿色恶魔, "绿色恶魔"},
    {King::Ω, "Ω"},
});

// The numbers have gaps: each king uses the first eight of his twenty, so the rows run 1 to 8, 21
// to 28, 41 to 48, 61 to 68 and 81 to 88. The search copes with this because it compares values
// and does not index by number: for 9 it stops at 信仰修炼 (21), finds it different and returns an
// empty name. Labels may also differ from the enumerators, as identifiers can't hold the dot in
// 真·核融术.
constexpr auto kingSkillNames = nameTable<KingSkill>({
    {KingSkill::魔力修炼, "魔力修炼"},
    {KingSkill::战力修炼, "战力修炼"},
    {KingSkill::暴力法师, "暴力法师"},
    {KingSkill::魔力生成, "魔力生成"},
    {KingSkill::真核融术, "真·核融术"},
    {KingSkill::梅拉盖亚, "梅拉盖亚"},
    {KingSkill::邪眼魔女_冻结的波动, "冻结的波动"},
    {KingSkill::工作汇报炼, "工作汇报·炼"},
    {KingSkill::信仰修炼, "信仰修炼"},
    {KingSkill::灵魂修炼, "灵魂修炼"},
    {KingSkill::摄魂术, "摄魂术"},
    {KingSkill::信仰生成, "信仰生成"},
    {KingSkill::扎拉奇玛, "扎拉奇玛"},
    {KingSkill::魔教仪式, "魔教仪式"},
    {KingSkill::无欲使徒_冻结的波动, "冻结的波动"},
    {KingSkill::工作汇报神, "工作汇报·神"},
    {KingSkill::科学修炼, "科学修炼"},
    {KingSkill::魔石修炼, "魔石修炼"},
    {KingSkill::魔力供给, "魔力供给"},
    {KingSkill::演算生成, "演算生成"},
    {KingSkill::元素分馏, "元素分馏"},
    {KingSkill::禁断科学, "禁断科学"},
    {KingSkill::魔导白学家_冻结的波动, "冻结的波动"},
    {KingSkill::工作汇报膜, "工作汇报·膜"},
    {KingSkill::文化修炼, "文化修炼"},
    {KingSkill::碳素修炼, "碳素修炼"},
    {KingSkill::工业的血液, "工业的血液"},
    {KingSkill::有机工业, "有机工业"},
    {KingSkill::偶像事务所, "偶像事务所"},
    {KingSkill::社员保障, "社员保障"},
    {KingSkill::绿色恶魔_冻结的波动, "冻结的波动"},
    {KingSkill::工作汇报营, "工作汇报·营"},
    {KingSkill::铁修炼, "铁修炼"},
    {KingSkill::生产力修炼, "生产力修炼"},
    {KingSkill::自律生产, "自律生产"},
    {KingSkill::电力生成, "电力生成"},
    {KingSkill::光束兵器, "光束兵器"},
    {KingSkill::自爆的艺术, "自爆的艺术"},
    {KingSkill::Ω_冻结的波动, "冻结的波动"},
    {KingSkill::工作汇报械, "工作汇报·械"},
});

}  // namespace

template <>
std::span<const Facility> all<Facility>() {
  // The header declares this specialisation, so callers elsewhere link to this definition. The
  // span refers to the table itself, which lasts as long as the program.
  return facilityNames.items;
}

std::string_view nameOf(Facility item) { return facilityNames.nameOf(item); }

template <>
std::span<const WishCounter> all<WishCounter>() {
  return wishCounterNames.items;
}

std::string_view nameOf(WishCounter item) { return wishCounterNames.nameOf(item); }

template <>
std::span<const Mastery> all<Mastery>() {
  return masteryNames.items;
}

std::string_view nameOf(Mastery item) { return masteryNames.nameOf(item); }

template <>
std::span<const Temple> all<Temple>() {
  return templeNames.items;
}

std::string_view nameOf(Temple item) { return templeNames.nameOf(item); }

template <>
std::span<const Card> all<Card>() {
  return cardNames.items;
}

std::string_view nameOf(Card item) { return cardNames.nameOf(item); }

template <>
std::span<const King> all<King>() {
  return kingNames.items;
}

std::string_view nameOf(King item) { return kingNames.nameOf(item); }

template <>
std::span<const KingSkill> all<KingSkill>() {
  // The forty items lie side by side without the gaps in their numbers: index 8 holds 21, not 9.
  // Take the number from the item, not from its position.
  return kingSkillNames.items;
}

// Names are not unique here: 7, 27, 47, 67 and 87 all give 冻结的波动, so a name alone can't be turned
// back into a skill.
std::string_view nameOf(KingSkill item) { return kingSkillNames.nameOf(item); }

}  // namespace kelvoran
