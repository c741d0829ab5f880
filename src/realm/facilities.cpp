/*
 * Decides when a facility is shown, how far it can be raised and what its next level costs. Each
 * facility has one row that names a research, a cap function, a price function and the currencies.
 * The price function yields a single amount, which is then asked of every currency in the row.
 * Caps and prices are worked out afresh from GameDate on each call, so they follow research and
 * other levels at once. The small functions ahead of the table are its building blocks, and the
 * public functions turn their Wide results into int.
 */
#include "realm/facilities.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/economy/levels.h"
#include "platform/text.h"
#include "realm/endings.h"

namespace kelvoran {
namespace {

// Takes the state only to match the signature that the rows expect.
template <int cap>
Wide fixed(const GameDate& /*g*/) {
  return cap;
}

// The item may be of any kind that level accepts, such as a project, a building or another
// facility. With each at 4, level 3 allows 12.
template <auto item, int each = 1>
Wide perLevelOf(const GameDate& g) {
  return each * level(g, item);
}

/// The highest of the caps whose research is done.
int highestRung(const GameDate& g, std::initializer_list<std::pair<Tech, int>> rungs) {
  // The cap is 10 with no research done. Taking the maximum means the rungs need no order and a
  // skipped one does not block a higher one: with only the rung of 40 done, the cap is 40.
  int cap = 10;
  for (const auto& [tech, rung] : rungs) {
    if (g.done(tech)) cap = std::max(cap, rung);
  }
  return cap;
}

// 光刻机 at 4, BDBOX at 3 and mastery at 10 allow 20 + 3 + 10 = 33, or 30 before 名作之壁.
Wide computerCap(const GameDate& g) {
  return 5 * storedLevel(g, Project::光刻机) + (g.done(Tech::名作之壁) ? g.level(Artefact::BDBOX) : 0) +
         level(g, Mastery::程序员精通);
}

// 喜加一 sets a floor of 61 and is not added on top: a generation of 60 becomes 61, while one of 70
// stays 70.
Wide consoleCap(const GameDate& g) { return std::max(consoleGeneration(g), g.done(Tech::喜加一) ? 61 : 0); }

// 星舰 raises the share of every level, so at level 8 the cap goes from 40 to 48.
Wide spaceAgencyCap(const GameDate& g) { return (g.done(Tech::星舰) ? 6 : 5) * level(g, Project::化工基地); }

Wide nuclearCap(const GameDate& g) {
  return storedLevel(g, Project::化工基地) + (g.done(Tech::核聚变理论) ? level(g, Project::超魔导锅炉) : 0);
}

// Only full fives of the mastery count: 14 adds 2.
Wide supercomputerCap(const GameDate& g) { return storedLevel(g, Project::光刻机) + level(g, Mastery::程序员精通) / 5; }

// The cap grows with other facilities, so raising 互联网, or 游戏主机 once 云玩家 is done, makes room here.
Wide socialNetworkCap(const GameDate& g) {
  return level(g, Facility::互联网) + (g.done(Tech::云玩家) ? level(g, Facility::游戏主机) : 0);
}

Wide cardCompanyCap(const GameDate& g) {
  return highestRung(
      g, {{Tech::黑暗游戏, 20}, {Tech::口胡之术, 30}, {Tech::骑乘决斗, 40}, {Tech::K语言, 50}, {Tech::动作决斗, 60}});
}

// Three projects count from the start, and 粒子发生器 joins them after 粒子动力.
Wide engineCap(const GameDate& g) {
  return storedLevel(g, Project::化工基地) + storedLevel(g, Project::反应堆) + storedLevel(g, Project::超魔导锅炉) +
         (g.done(Tech::粒子动力) ? storedLevel(g, Project::粒子发生器) : 0);
}

Wide conglomerateCap(const GameDate& g) {
  return level(g, Building::塑料厂) + level(g, Building::魔映动画厂) + level(g, Facility::游戏主机);
}

// The first level costs first and each later one step more. With 12 and 2, the fourth level costs
// 12 + 2 * 3 = 18.
template <int first, int step>
Wide rising(const GameDate& /*g*/, Wide next) {
  return first + step * (next - 1);
}

// The result never falls below least, however large the discount. A price already under least is
// lifted to it, so callers with a high least must keep cheap prices out.
Wide discounted(Wide price, Wide discount, Wide least = 1) { return std::max(price - discount, least); }

// The undiscounted price equals the number of the level. With a discount of 5, level 8 costs 3 and
// level 4 costs 1.
Wide foreseenPrice(const GameDate& g, Wide next) {
  return discounted(next, g.done(Tech::预知演算) ? level(g, Artefact::拉普拉斯之魔) : 0);
}

/// 人格面具 takes off only what a price has above this.
constexpr int maskedFloor = 41;

// Prices up to the floor must bypass discounted, which would otherwise lift a price of 10 to 41.
// With 人格面具 at 20, level 70 costs 50 and level 50 costs 41.
Wide maskedPrice(const GameDate& g, Wide next) {
  return next <= maskedFloor ? next : discounted(next, g.level(Artefact::人格面具), maskedFloor);
}

// The discount needs both researches; with only one of them done the full price stands.
Wide consolePrice(const GameDate& g, Wide next) {
  return discounted(next, g.done(Tech::攻略网站) && g.done(Tech::魔工智能) ? g.level(Artefact::哈罗) : 0);
}

// 哈罗 works at any level and can bring the price down to 1. 人格面具 joins in only above the masked
// floor, and then 41 is the least for both together. With 哈罗 at 10 and 人格面具 at 15, level 30 costs
// 20, level 60 costs 41 instead of 35, and level 80 costs 55.
Wide socialNetworkPrice(const GameDate& g, Wide next) {
  const Wide discount = g.done(Tech::云玩家) ? g.level(Artefact::哈罗) : 0;
  if (next <= maskedFloor || !g.done(Tech::网络水军)) return discounted(next, discount);
  return discounted(next, discount + g.level(Artefact::人格面具), maskedFloor);
}

// The price never drops below what the first level costs undiscounted. With a step of 2 and a
// discount of 5, level 7 costs 14 - 5 = 9 and level 3 costs 2.
template <int step>
Wide launchPrice(const GameDate& g, Wide next) {
  return discounted(step * next, level(g, Artefact::天阳至宁), step);
}

// The least is the default 1, so a level is never free.
Wide summoningPrice(const GameDate& g, Wide next) { return discounted(next, level(g, Artefact::所罗门之匙)); }

// Widening the first level makes the addition of the two run in Wide. With levels 3 and 6, the
// fourth level costs 20 - 9 = 11.
Wide supercomputerPrice(const GameDate& g, Wide next) {
  return discounted(5 * next, Wide{g.level(Artefact::哈罗)} + g.level(Artefact::天阳至宁), 5);
}

// The price rises by one every second level: levels 1 and 2 cost 1, levels 3 and 4 cost 2. From
// level 99 on it stays at 50.
Wide novelPrice(const GameDate& /*g*/, Wide next) { return std::min<Wide>((next + 1) / 2, 50); }

// A row must set both cap and price, since they are called without a test. A new price rule has to
// work from the number of the next level, which starts at 1 for a facility not yet built.
struct FacilityRow {
  Facility id;
  /// None: it is shown in a round that has reached an ending.
  std::optional<Tech> shownBy = {};
  // May return a negative or very large number; facilityCap brings it into range.
  Wide (*cap)(const GameDate&);
  /// Of the level `next`.
  Wide (*price)(const GameDate&, Wide next);
  // The full amount is due in each of these, not shared among them.
  std::vector<Currency> paidIn;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. It is a vector of rows that hold vectors, which is why it is not constexpr.
const FacilityRow& rowOf(Facility facility) {
  static const std::vector<FacilityRow> rows = {
      {.id = Facility::计算机,
       .shownBy = Tech::现代化,
       .cap = computerCap,
       .price = foreseenPrice,
       .paidIn = {Material::水晶球, Material::芯片}},
      {.id = Facility::四天王,
       .shownBy = Tech::高级干部,
       .cap = fixed<5>,
       .price = rising<1, 1>,
       .paidIn = {Material::勇气旗帜, Material::暗黑物质, Material::贤者之石}},
      {.id = Facility::互联网,
       .shownBy = Tech::网络,
       .cap = perLevelOf<Facility::计算机>,
       .price = foreseenPrice,
       .paidIn = {Material::禁书目录, Material::芯片}},
      {.id = Facility::游戏主机,
       .shownBy = Tech::电子游戏,
       .cap = consoleCap,
       .price = consolePrice,
       .paidIn = {Material::芯片, Material::奥利哈康}},
      {.id = Facility::三百魔委员会,
       .shownBy = Tech::幕后黑手,
       .cap = [](const GameDate& g) { return Wide{4} * g.ReligionLevel; },
       .price = foreseenPrice,
       .paidIn = {Material::绯绯色金, Material::殉葬品}},
      {.id = Facility::宇航局,
       .shownBy = Tech::航天技术,
       .cap = spaceAgencyCap,
       .price = launchPrice<1>,
       .paidIn = {Material::禁书目录, Material::精炼油}},
      {.id = Facility::GPS导航,
       .shownBy = Tech::卫星导航,
       .cap = perLevelOf<Facility::宇航局>,
       .price = launchPrice<1>,
       .paidIn = {Material::大马士革钢, Material::精炼油}},
      {.id = Facility::自由魔神像,
       .cap = [](const GameDate& g) { return Wide{earnedEndings(g)}; },
       .price = rising<500'000, 500'000>,
       .paidIn = {stone}},
      {.id = Facility::MIB,
       .shownBy = Tech::黑衣组织,
       .cap = perLevelOf<Project::纪念碑, 4>,
       .price = maskedPrice,
       .paidIn = {Material::勇气旗帜, Material::兵粮丸}},
      {.id = Facility::核子加工设施,
       .shownBy = Tech::核燃料,
       .cap = nuclearCap,
       .price = rising<1, 1>,
       .paidIn = {Material::贤者之石, Material::奥利哈康}},
      {.id = Facility::树形图设计者,
       .shownBy = Tech::超级计算机,
       .cap = supercomputerCap,
       .price = supercomputerPrice,
       .paidIn = {Material::水晶球, Material::绯绯色金, Material::芯片}},
      {.id = Facility::NERV,
       .shownBy = Tech::对策本部,
       .cap = perLevelOf<Project::市政厅, 5>,
       .price = maskedPrice,
       .paidIn = {Material::禁书目录, Material::绯绯色金, Material::SSR卡片}},
      {.id = Facility::空间站,
       .shownBy = Tech::轨道空间站,
       .cap = perLevelOf<Facility::宇航局>,
       .price = launchPrice<1>,
       .paidIn = {Material::大马士革钢, Material::精炼油, Material::兵粮丸}},
      {.id = Facility::七十二柱魔神,
       .shownBy = Tech::所罗门契约,
       .cap = fixed<72>,
       .price = summoningPrice,
       .paidIn = {Material::勇气旗帜, Material::暗黑物质}},
      {.id = Facility::社交平台,
       .shownBy = Tech::社交网站,
       .cap = socialNetworkCap,
       .price = socialNetworkPrice,
       .paidIn = {Material::禁书目录, Material::芯片}},
      {.id = Facility::株式会社KC,
       .shownBy = Tech::集换卡,
       .cap = cardCompanyCap,
       .price = rising<1, 1>,
       .paidIn = {Material::贤者之石, Material::SSR卡片}},
      {.id = Facility::小型动力炉,
       .shownBy = Tech::动力小型化,
       .cap = engineCap,
       .price = rising<1, 1>,
       .paidIn = {Material::精炼油, Material::锎, Material::混沌体}},
      {.id = Facility::暗部,
       .shownBy = Tech::潜入作战,
       .cap = perLevelOf<Facility::MIB>,
       .price = maskedPrice,
       .paidIn = {Material::勇气旗帜, Material::悖论命题}},
      {.id = Facility::IF力场,
       .shownBy = Tech::IField,
       .cap = perLevelOf<Project::粒子发生器, 2>,
       .price = rising<1, 1>,
       .paidIn = {Material::大马士革钢, Material::未元物质, Material::混沌体}},
      {.id = Facility::心之怪盗团,
       .shownBy = Tech::义贼,
       .cap = perLevelOf<Facility::MIB>,
       .price = maskedPrice,
       .paidIn = {Material::水晶球, Material::小徽章}},
      {.id = Facility::缇洛制药,
       .shownBy = Tech::电子药物,
       .cap = perLevelOf<Building::医科院>,
       .price = rising<1, 1>,
       .paidIn = {Material::禁书目录, Material::兵粮丸}},
      {.id = Facility::LoveLive,
       .shownBy = Tech::选秀活动,
       .cap = perLevelOf<Project::调停局, 5>,
       .price = rising<1, 1>,
       .paidIn = {Material::绯绯色金, Material::SSR卡片}},
      {.id = Facility::月面矿场,
       .shownBy = Tech::月面开采,
       .cap = perLevelOf<EpicStructure::月面基地, 5>,
       .price = rising<1, 1>,
       .paidIn = {Material::金刚砂, Material::大马士革钢, Material::锎}},
      {.id = Facility::财团B,
       .shownBy = Tech::跨媒体企划,
       .cap = conglomerateCap,
       .price = maskedPrice,
       .paidIn = {Material::勇气旗帜, Material::绯绯色金, Material::小徽章}},
      {.id = Facility::成为小说家吧,
       .shownBy = Tech::网络连载,
       .cap = perLevelOf<Project::魔族日报, 5>,
       .price = novelPrice,
       .paidIn = {EpicLine::以太币}},
      {.id = Facility::Channel2,
       .shownBy = Tech::网络社群,
       .cap = perLevelOf<Facility::互联网>,
       .price = rising<1, 1>,
       .paidIn = {Material::芯片, Material::悖论命题}},
      {.id = Facility::星链卫星,
       .shownBy = Tech::星链计划,
       .cap = perLevelOf<Facility::宇航局>,
       .price = launchPrice<2>,
       .paidIn = {Material::芯片, Material::大马士革钢, Material::精炼油}},
      {.id = Facility::空间望远镜,
       .shownBy = Tech::红外天文学,
       .cap = perLevelOf<Project::粒子发生器, 3>,
       .price = launchPrice<2>,
       .paidIn = {Material::水晶球, Material::大马士革钢, Material::奥利哈康}},
      {.id = Facility::NicoNico,
       .shownBy = Tech::弹幕文化,
       .cap = perLevelOf<Facility::Channel2>,
       .price = rising<2, 2>,
       .paidIn = {Material::禁书目录, Material::暗黑物质, Material::小徽章}},
      {.id = Facility::WhiteRoom,
       .shownBy = Tech::魔造天才,
       .cap = perLevelOf<Building::学校>,
       .price = rising<2, 2>,
       .paidIn = {Material::水晶球, Material::勇气旗帜, Material::悖论命题}},
      {.id = Facility::DecaDence,
       .shownBy = Tech::人类互动娱乐,
       .cap = [](const GameDate& g) { return owned(g, Policy::奴隶买卖); },
       .price = rising<12, 2>,
       .paidIn = {Material::金刚砂, Material::兵粮丸, Material::小徽章}},
      {.id = Facility::NewType聊天室,
       .shownBy = Tech::新魔族,
       .cap = perLevelOf<EpicStructure::模拟仓>,
       .price = rising<13, 3>,
       .paidIn = {Material::未元物质, Material::混沌体, Material::悖论命题}},
      {.id = Facility::木口直播,
       .shownBy = Tech::管魔,
       .cap = perLevelOf<Facility::NicoNico>,
       .price = rising<13, 3>,
       .paidIn = {Material::禁书目录, Material::小徽章}},
      {.id = Facility::开罗尔网络,
       .shownBy = Tech::英灵召唤,
       .cap = [](const GameDate& g) { return owned(g, Consumer::反重力实验室); },
       .price = rising<13, 3>,
       .paidIn = {Material::未元物质, Material::混沌体}},
  };
  // The search goes by id, so the rows may stand in any order. The result is dereferenced without
  // a check, so every Facility needs a row.
  return *std::ranges::find(rows, facility, &FacilityRow::id);
}

}  // namespace

// An enumerator cannot begin with a digit, so this title is given by hand.
std::string_view titleOf(Facility facility) { return facility == Facility::Channel2 ? "2ch" : nameOf(facility); }

// 自由魔神像 is the row without a research and thus depends on the endings instead.
bool isShown(const GameDate& g, Facility facility) {
  const std::optional<Tech> tech = rowOf(facility).shownBy;
  return tech ? g.done(*tech) : g.endedThisRound();
}

// Negative caps become 0 before the value is narrowed to int.
int facilityCap(const GameDate& g, Facility facility) { return saturate(positive(rowOf(facility).cap(g))); }

// A cap can depend on state that changes, so a level above the cap counts as maxed too.
bool isMaxed(const GameDate& g, Facility facility) { return g.level(facility) >= facilityCap(g, facility); }

// Kept apart from consoleCap so that callers can ask for the generation without the floor of 61.
int consoleGeneration(const GameDate& g) {
  return highestRung(g, {{Tech::攻略网站, 20},
                         {Tech::免费游戏, 30},
                         {Tech::还原神作, 40},
                         {Tech::光污染, 50},
                         {Tech::打折游戏, 60},
                         {Tech::炒冷饭, 70},
                         {Tech::魂学, 80},
                         {Tech::拟魔文化, 90},
                         {Tech::公式化模板, 100}});
}

// Passes the level to be bought, not the one held: at level 2 the price function receives 3. Large
// results stop at the int limit.
int facilityCost(const GameDate& g, Facility facility) {
  return saturate(rowOf(facility).price(g, level(g, facility) + 1));
}

// The amount is worked out once and used for every currency. 四天王 at level 2 costs 3 each of its
// three materials.
Price facilityPrice(const GameDate& g, Facility facility) {
  const int amount = facilityCost(g, facility);
  Price price;
  for (const Currency currency : rowOf(facility).paidIn) price.add({currency, amount});
  return price;
}

// The separator goes in front of each name but the first, for which names is still empty.
std::string shortageOf(Facility facility) {
  std::string names;
  for (const Currency currency : rowOf(facility).paidIn) names += cat(when(!names.empty(), "或"), nameOf(currency));
  return names + "不足";
}

}  // namespace kelvoran
