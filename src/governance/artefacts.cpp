/*
 * Keeps the rules of the artefacts in one table and answers from it whether an artefact is
 * offered, how high it can rise and what its next level costs. The functions under the table look
 * up the row and read the game's state afresh at each call, so a new perk or finished trial counts
 * at once. Only `raiseLevel` changes the game: it asks `canRaise`, then takes the materials and
 * the grimoire, and adds the level last, because both charges are worked out from the level still
 * owned.
 */
#include "governance/artefacts.h"

#include <algorithm>
#include <optional>

#include "core/state/numbers.h"
#include "research/challenge_score.h"

namespace kelvoran {
namespace {

using enum Material;

// Compared with the level owned, not the one to be reached: the step from 24 to 25 takes no
// grimoire, the step from 25 to 26 is the first that can.
constexpr int firstLevelWithGrimoire = 25;

/// The cap of most artefacts.
int LvLimit(const GameDate& g) {
  // Every artefact under this cap can have one level before any bonus. The sum is held in `Wide`
  // and turned back into an int only at the end, so that large counters cannot overflow on the
  // way.
  Wide cap = Wide{1} + g.perks[Perk::精工] + g.ExpDB[WishCounter::宝具上限] + g.chakraBuff3[Mastery::宝具操作精通] +
             g.chakraBuff3[Mastery::宝具操作极限];
  if (g.EngineerEX1.level >= 2) ++cap;
  for (const Trial trial : {Trial::工作你就输了, Trial::强敌, Trial::发展困难, Trial::库存紧张, Trial::命运暴走}) {
    // A trial counts once however often it was finished, so the five add at most 5. With three of
    // them finished, `EngineerEX1` at level 2 and no other bonus, the cap is 1 + 1 + 3 = 5.
    if (g.ChallengeFinish[trial] >= 1) ++cap;
  }
  return saturate(cap);
}

/// The cap of those that raise a resource's global rate.
int LvLimit2(const GameDate& g) { return std::min(LvLimit(g), 20); }

// Takes the game only to fit the table's `cap` pointer. `canRaise` refuses such an artefact as
// soon as one level is owned.
int onlyOne(const GameDate& /*g*/) { return 1; }

// One above the common cap once the wish counter reaches 8, so a common cap of 30 becomes 31 here.
int thinBookCap(const GameDate& g) {
  return saturate(Wide{LvLimit(g)} + (g.ExpDB[WishCounter::纳美克愿望链二] >= 8 ? 1 : 0));
}

// The second level needs both the skill and a score of at least 100; the score is not worked out
// while the skill is missing.
int falseSandCap(const GameDate& g) { return g.SExpLv[Skill::挑战自我] >= 1 && ChallengeScore(g) >= 100 ? 2 : 1; }

// For rows that are listed from the start, with no research and no level owned.
bool always(const GameDate& /*g*/) { return true; }

// The number of wishes is a template argument because `offered` is a plain function pointer, which
// cannot carry a captured value. Each number used in the table makes a function of its own.
template <int wishes>
bool afterWishes(const GameDate& g) {
  return g.done(Tech::科技革命) && g.ExpDB[WishCounter::纳美克愿望链二] >= wishes;
}

// Runs as the table is built at compile time. `ofEach(5, {a, b})` asks for 5 of a and 5 of b.
constexpr Price ofEach(int amount, std::initializer_list<Material> materials) {
  Price price;
  for (const Material material : materials) price.add({material, amount});
  return price;
}

// What a row leaves out has a meaning: no `offered` means that research or an owned level decides,
// no `times` means that the price grows with the level, and no `cap` means `LvLimit`.
struct ArtefactRow {
  Artefact id{};
  /// Offers it; so does owning a level. Without one, the first level is a gift of the dragon.
  std::optional<Tech> research = {};
  /// Decides alone, where given.
  bool (*offered)(const GameDate&) = nullptr;
  // The price of the first level, where `times` is not given.
  Price base;
  /// What `base` is multiplied by, where that is not the level about to be reached.
  Wide (*times)(const GameDate&) = nullptr;
  int (*cap)(const GameDate&) = LvLimit;
  bool takesGrimoires = false;
};

// A row is found by its position, not by its `id`, so the rows must stand in the order of the
// enum; a new one put in the wrong place would shift the rules of those after it. The rows capped
// by `LvLimit2` stop at 20, short of the level where grimoires begin, and so do not set
// `takesGrimoires`.
constexpr EnumArray<Artefact, ArtefactRow, 47, 1> rows{{{
    {.id = Artefact::世界树之杖, .offered = always, .base = {{千年古木, 10}, {水晶球, 5}}, .cap = LvLimit2},
    {.id = Artefact::时之沙,
     .offered = always,
     .base = ofEach(1, {千年古木, 水晶球, 金刚砂, 禁书目录, 勇气旗帜, 暗黑物质, 大马士革钢, 贤者之石}),
     .times = [](const GameDate& g) -> Wide { return std::min(g.PlayRound, 99); },
     .cap = onlyOne},
    {.id = Artefact::一千零一夜,
     .research = Tech::天方夜谭,
     .base = ofEach(5, {禁书目录, 勇气旗帜, 暗黑物质}),
     .cap = LvLimit2},
    {.id = Artefact::洛基之书,
     .research = Tech::魔导工艺,
     .base = ofEach(5, {水晶球, 禁书目录, 贤者之石}),
     .cap = LvLimit2},
    {.id = Artefact::诸神黄昏,
     .research = Tech::魔导工艺,
     .base = ofEach(5, {金刚砂, 大马士革钢, 绯绯色金}),
     .cap = LvLimit2},
    {.id = Artefact::美杜莎之眼,
     .research = Tech::魔导工艺,
     .base = ofEach(5, {金刚砂, 暗黑物质, 贤者之石}),
     .cap = LvLimit2},
    {.id = Artefact::泰坦之锤,
     .research = Tech::魔导工艺,
     .base = ofEach(5, {勇气旗帜, 大马士革钢, 绯绯色金}),
     .cap = LvLimit2},
    {.id = Artefact::金坷垃,
     .research = Tech::魔导工艺,
     .base = ofEach(5, {千年古木, 禁书目录, 贤者之石}),
     .cap = LvLimit2},
    {.id = Artefact::主角背包,
     .research = Tech::收纳技术,
     .base = ofEach(5, {千年古木, 金刚砂, 禁书目录, 绯绯色金}),
     .takesGrimoires = true},
    {.id = Artefact::拉普拉斯之魔,
     .research = Tech::预知演算,
     .base = ofEach(5, {大马士革钢, 芯片, 精炼油}),
     .takesGrimoires = true},
    {.id = Artefact::小薄本,
     .research = Tech::同人志,
     .base = ofEach(5, {禁书目录, 暗黑物质, 贤者之石, 兵粮丸}),
     .cap = thinBookCap,
     .takesGrimoires = true},
    {.id = Artefact::天候棒,
     .research = Tech::沙尘暴,
     .base = ofEach(5, {暗黑物质, 大马士革钢, 殉葬品}),
     .cap = LvLimit2},
    {.id = Artefact::特斯拉线圈,
     .research = Tech::高压电,
     .base = ofEach(5, {水晶球, 金刚砂, 绯绯色金, 芯片, 殉葬品}),
     .takesGrimoires = true},
    {.id = Artefact::结晶增幅装置,
     .base = ofEach(5, {千年古木, 暗黑物质, 贤者之石, 兵粮丸, 殉葬品}),
     .takesGrimoires = true},
    {.id = Artefact::死亡笔记,
     .research = Tech::死神,
     .base = ofEach(5, {禁书目录, 贤者之石, 奥利哈康}),
     .cap = LvLimit2},
    {.id = Artefact::异界火种, .research = Tech::魔爆燃烧, .base = ofEach(20, {精炼油}), .takesGrimoires = true},
    {.id = Artefact::天阳至宁,
     .research = Tech::航天技术,
     .base = ofEach(5, {水晶球, 大马士革钢, 奥利哈康, SSR卡片}),
     .takesGrimoires = true},
    {.id = Artefact::名匠工器,
     .research = Tech::巴风特,
     .base = ofEach(10, {千年古木, 金刚砂, 绯绯色金, 未元物质, SSR卡片}),
     .takesGrimoires = true},
    {.id = Artefact::探测棒,
     .research = Tech::半衰期检测,
     .base = ofEach(5, {大马士革钢, 殉葬品, 奥利哈康}),
     .cap = LvLimit2},
    {.id = Artefact::BDBOX,
     .research = Tech::光盘,
     .base = ofEach(10, {禁书目录, 绯绯色金, 未元物质, SSR卡片}),
     .cap = LvLimit2},
    {.id = Artefact::回旋加速器, .base = ofEach(5, {金刚砂, 暗黑物质, 贤者之石, SSR卡片}), .takesGrimoires = true},
    {.id = Artefact::哈罗,
     .research = Tech::魔工智能,
     .base = ofEach(10, {水晶球, 绯绯色金, 芯片, 未元物质}),
     .takesGrimoires = true},
    {.id = Artefact::石油王之证,
     .research = Tech::地下探索,
     .base = ofEach(5, {绯绯色金, SSR卡片, 锎}),
     .cap = LvLimit2},
    {.id = Artefact::四魂之玉,
     .research = Tech::魑魅魍魉,
     .base = ofEach(5, {暗黑物质, 贤者之石, 殉葬品, 奥利哈康}),
     .takesGrimoires = true},
    {.id = Artefact::IBN5100,
     .research = Tech::近代化改造,
     .base = ofEach(5, {水晶球, 芯片, 未元物质, 锎}),
     .takesGrimoires = true},
    {.id = Artefact::诺基亚6110,
     .research = Tech::混沌理论,
     .base = ofEach(10, {金刚砂, 大马士革钢, 绯绯色金, 小徽章}),
     .takesGrimoires = true},
    {.id = Artefact::真实之眼,
     .research = Tech::次元调查,
     .base = ofEach(5, {水晶球, 暗黑物质, 贤者之石, 未元物质}),
     .takesGrimoires = true},
    {.id = Artefact::智慧果实,
     .research = Tech::现代视觉文化,
     .base = ofEach(5, {未元物质, 锎, 小徽章, 混沌体}),
     .times = [](const GameDate& g) { return Wide{g.MiracleB28Times} + 1; },
     .cap = onlyOne},
    {.id = Artefact::石假面,
     .research = Tech::种族变异,
     .base = ofEach(5, {金刚砂, 贤者之石, 殉葬品, 混沌体}),
     .takesGrimoires = true},
    {.id = Artefact::所罗门之匙,
     .research = Tech::所罗门契约,
     .base = ofEach(5, {禁书目录, 未元物质, SSR卡片, 小徽章}),
     .takesGrimoires = true},
    {.id = Artefact::快乐水, .research = Tech::垃圾食品, .base = ofEach(20, {兵粮丸})},
    {.id = Artefact::战术核显卡,
     .research = Tech::核显卡,
     .base = ofEach(10, {芯片, 精炼油, 锎, 小徽章}),
     .takesGrimoires = true},
    {.id = Artefact::七杀天凌,
     .research = Tech::妖刀锻造,
     .base = ofEach(10, {千年古木, 殉葬品, 未元物质, 混沌体}),
     .takesGrimoires = true},
    {.id = Artefact::伏尼契手稿,
     .research = Tech::密码学,
     .base = ofEach(10, {水晶球, 禁书目录, 暗黑物质, 悖论命题}),
     .takesGrimoires = true},
    {.id = Artefact::Note7,
     .research = Tech::自爆开关,
     .base = ofEach(10, {芯片, 精炼油, 锎, 小徽章}),
     .takesGrimoires = true},
    {.id = Artefact::旭日之心,
     .research = Tech::魔导器,
     .base = ofEach(10, {暗黑物质, 芯片, 未元物质, 混沌体}),
     .takesGrimoires = true},
    {.id = Artefact::人格面具,
     .research = Tech::义贼,
     .base = ofEach(10, {勇气旗帜, 殉葬品, SSR卡片, 悖论命题}),
     .takesGrimoires = true},
    {.id = Artefact::EX咖喱棒,
     .research = Tech::绑架公主,
     .base = ofEach(10, {千年古木, 勇气旗帜, 大马士革钢, 小徽章}),
     .takesGrimoires = true},
    {.id = Artefact::老头滚动条,
     .research = Tech::翻译软件,
     .base = ofEach(10, {千年古木, 禁书目录, 殉葬品, 悖论命题}),
     .takesGrimoires = true},
    {.id = Artefact::朗基奴斯枪,
     .research = Tech::月面开采,
     .base = ofEach(10, {千年古木, 大马士革钢, 未元物质, 混沌体}),
     .takesGrimoires = true},
    {.id = Artefact::卡表,
     .research = Tech::炒冷饭,
     .base = ofEach(10, {水晶球, 芯片, SSR卡片, 小徽章}),
     .takesGrimoires = true},
    {.id = Artefact::禁忌果实,
     .offered = afterWishes<4>,
     .base = ofEach(100, {悖论命题}),
     .times = [](const GameDate&) { return Wide{1}; },
     .cap = onlyOne},
    {.id = Artefact::周刊少年Vesk,
     .research = Tech::有生之年连载,
     .base = ofEach(10, {千年古木, 禁书目录, 勇气旗帜, 悖论命题}),
     .takesGrimoires = true},
    {.id = Artefact::伪时之沙,
     .offered = afterWishes<5>,
     .base = ofEach(1, {小徽章, 混沌体, 悖论命题}),
     .times = [](const GameDate& g) -> Wide { return g.PlayRound; },
     .cap = falseSandCap},
    {.id = Artefact::三神器,
     .research = Tech::LGBT,
     .base = ofEach(10, {暗黑物质, 贤者之石, 混沌体, 悖论命题}),
     .takesGrimoires = true},
    {.id = Artefact::高保真耳机,
     .research = Tech::HiFi,
     .base = ofEach(10, {殉葬品, 奥利哈康, SSR卡片, 小徽章}),
     .takesGrimoires = true},
    {.id = Artefact::恶魔之书,
     .offered = [](const GameDate& g) { return g.ExpDB[WishCounter::纳美克愿望链一] >= 7; },
     .base = ofEach(10, {禁书目录, 暗黑物质, 未元物质, 悖论命题}),
     .takesGrimoires = true},
}}};

}  // namespace

bool offered(const GameDate& g, Artefact artefact) {
  const ArtefactRow& row = rows[artefact];
  // Here neither research nor an owned level is looked at, so a row with this function drops off
  // the list whenever its condition fails.
  if (row.offered) return row.offered(g);
  return g.level(artefact) > 0 || (row.research && g.done(*row.research));
}

int capOf(const GameDate& g, Artefact artefact) { return rows[artefact].cap(g); }

Price priceOf(const GameDate& g, Artefact artefact) {
  const ArtefactRow& row = rows[artefact];
  // 一千零一夜 at level 4 asks 5 × 5 = 25 of each material. 时之沙 follows the round instead, up to 99 of
  // each, and 禁忌果实 stays at its base of 100.
  const Wide times = row.times ? row.times(g) : Wide{g.level(artefact)} + 1;
  Price price;
  // Multiplied in `Wide` and only then brought back to an int, so a high round or level cannot
  // wrap round to a small price.
  for (const Cost& cost : row.base) price.add({cost.currency, saturate(cost.amount * times)});
  return price;
}

// Looks at the level alone, so it can be true of an artefact that takes no grimoire, such as 快乐水;
// `takesGrimoire` adds the row's own flag.
bool isLateLevel(const GameDate& g, Artefact artefact) { return g.level(artefact) >= firstLevelWithGrimoire; }

bool takesGrimoire(const GameDate& g, Artefact artefact) {
  return rows[artefact].takesGrimoires && isLateLevel(g, artefact);
}

// Three levels give 15 watts, or 30 once 高温超导 is researched.
int wattsPerCoil(const GameDate& g) { return g.done(Tech::高温超导) ? 10 : 5; }

bool canRaise(const GameDate& g, Artefact artefact) {
  // A level already at or above the cap is refused. `MaCode` matters only where this step takes a
  // grimoire, so having none does not hold back the earlier levels. Whether the artefact is listed
  // is a separate question, answered by `offered`.
  return g.level(artefact) < capOf(g, artefact) && affordable(g, priceOf(g, artefact)) &&
         (g.MaCode > 0 || !takesGrimoire(g, artefact));
}

bool raiseLevel(GameDate& g, Artefact artefact) {
  if (!canRaise(g, artefact)) return false;
  // Must come before the level is added, as the price is read from it: at level 4 this charges for
  // level 5, and after the increment it would charge for level 6.
  pay(g, priceOf(g, artefact));
  // Also asked before the increment, or the step from 24 to 25 would already take a grimoire.
  if (takesGrimoire(g, artefact)) --g.MaCode;
  ++g.level(artefact);
  return true;
}

}  // namespace kelvoran
