/*
 * Gives the price, the cap and the visibility of epic structures, and adds up the 诗学 that
 * materials and structures are worth. Most structures follow a table row with a first price and a
 * fixed step, while 时间胶囊 takes its price from bands that repeat every hundred levels. Caps often
 * read the levels of other structures, so building one makes room for the next. All functions only
 * read GameDate, so whoever stores the sum from poetryOf has to call it again after levels or
 * stocks change.
 */
#include "realm/epic_structures.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "realm/epic_lines.h"

namespace kelvoran {
namespace {

using enum EpicLine;
using enum EpicStructure;

// A row must set cap, which structureCap calls without a test. A step of 0 keeps the price the
// same at every level.
struct StructureRow {
  EpicStructure id;
  std::optional<Tech> research = {};
  int (*cap)(const GameDate&);
  Price first = {};
  int step = 0;  ///< what each level adds to the price
};

// The rows have to follow the order of EpicStructure, as lookups go by position. 时间胶囊 has no price
// here because structurePrice turns to the bands first. Several caps form a chain: 质量投射器 and 空间电梯
// limit 殖民卫星, which in turn limits 穿梭站.
constexpr EnumArray<EpicStructure, StructureRow, 15> rows{{{
    {.id = 时间胶囊, .cap = [](const GameDate& g) { return capsuleIsEndless(g) ? maxInt : capsuleCycle; }},
    {.id = 运输船,
     .cap = [](const GameDate& g) { return g.NASALevel / 10; },
     .first = {{仙豆, 10}, {钛钢, 10}, {石墨烯, 10}, {燃料棒, 10}}},
    {.id = 猩红祭坛,
     .research = Tech::伪神学研究,
     .cap = [](const GameDate& g) { return g.Engineer[Project::魔经].level; },
     .first = {{仙豆, 20}, {愚者之石, 20}, {伪典, 20}}},
    {.id = 黑暗会,
     .research = Tech::新世界秩序,
     .cap = [](const GameDate& g) { return g.Engineer[Project::魔经].level; },
     .first = {{愚者之石, 20}, {伪典, 20}, {虚伪魔像, 20}}},
    {.id = 模拟仓,
     .research = Tech::环境模拟,
     .cap = [](const GameDate& g) { return g.SpaceStationLevel / 10; },
     .first = {{仙豆, 20}, {纳米管, 20}, {生态球, 20}}},
    {.id = 月面基地,
     .research = Tech::月面科研,
     .cap = [](const GameDate& g) { return std::min(g.EpicBLv[运输船], g.EpicBLv[模拟仓]); },
     .first = {{钛钢, 20}, {燃料棒, 20}, {生态球, 20}}},
    {.id = 阿纳海姆电子,
     .research = Tech::低重力炼钢,
     .cap = [](const GameDate& g) { return g.EpicBLv[月面基地]; },
     .first = {{纳米管, 20}, {虚伪魔像, 20}, {冈达尼姆合金, 20}}},
    {.id = 电子界,
     .research = Tech::区块链,
     .cap = [](const GameDate& g) { return g.Engineer[Project::光刻机].level; },
     .first = {{以太币, 50}}},
    {.id = 米氏反应堆,
     .research = Tech::改良聚变炉,
     .cap = [](const GameDate& g) { return g.IFieldLevel / 2; },
     .first = {{石墨烯, 20}, {燃料棒, 20}, {冈达尼姆合金, 20}}},
    {.id = 质量投射器,
     .research = Tech::投射运输,
     .cap = [](const GameDate& g) { return g.UseElectric[Consumer::超电磁炮].owned; },
     .first = {{钛钢, 20}, {纳米管, 20}, {生态球, 20}}},
    {.id = 量子计算机,
     .research = Tech::量子运算,
     .cap = [](const GameDate&) { return 10; },
     .first = {{以太币, 20}, {冈达尼姆合金, 20}, {量子位元, 20}},
     .step = 1},
    {.id = 空间电梯,
     .research = Tech::太空电梯,
     .cap = [](const GameDate& g) { return std::min(g.EpicBLv[模拟仓], 20); },
     .first = {{纳米管, 20}, {冈达尼姆合金, 20}}},
    {.id = 原初之种,
     .research = Tech::起源研究,
     .cap = [](const GameDate&) { return 10; },
     .first = {{夸克, 1}},
     .step = 1},
    {.id = 殖民卫星,
     .research = Tech::奥尼尔圆柱体,
     .cap = [](const GameDate& g) { return std::min(g.EpicBLv[质量投射器], g.EpicBLv[空间电梯]); },
     .first = {{仙豆, 30}, {生态球, 30}, {冈达尼姆合金, 30}}},
    {.id = 穿梭站,
     .research = Tech::航天民用化,
     .cap = [](const GameDate& g) { return g.EpicBLv[殖民卫星]; },
     .first = {{燃料棒, 30}, {纳米管, 30}, {量子位元, 30}}},
}}};

/// A run of levels of 时间胶囊, each of which costs one unit more than the last.
struct CapsuleBand {
  // Place within a cycle, 0 to 99, at which the band begins; it ends where the next one starts.
  int from;
  Price first;
  // Upper limit for the amount of each material, applied after all rises.
  int most = maxInt;
};

// Must stay sorted by from and begin at 0: capsulePrice searches it by halving and steps back one
// entry, which needs a band at or before every place.
constexpr CapsuleBand capsuleBands[] = {
    {.from = 0, .first = {{钛钢, 1}, {石墨烯, 1}}},
    {.from = 20, .first = {{纳米管, 10}, {愚者之石, 10}}},
    {.from = 30, .first = {{伪典, 15}, {虚伪魔像, 15}}},
    {.from = 40, .first = {{燃料棒, 15}, {生态球, 15}}},
    {.from = 50, .first = {{纳米管, 15}, {冈达尼姆合金, 15}}},
    {.from = 60, .first = {{仙豆, 20}, {以太币, 20}}},
    {.from = 70, .first = {{以太币, 20}, {量子位元, 20}}},
    {.from = 80, .first = {{冈达尼姆合金, 20}, {量子位元, 20}}},
    {.from = 90, .first = {{夸克, 10}}, .most = 30},
};

// Adds the same rise to every currency of the price. The sum is brought into int range before the
// limit is applied.
Price raised(const Price& first, Wide rise, int most = maxInt) {
  Price price;
  for (const Cost& cost : first) price.add({cost.currency, std::min(saturate(cost.amount + rise), most)});
  return price;
}

// The level must not be negative; structurePrice sees to that. Level 25 falls in the band from 20
// and costs 10 + 5 = 15 of each material. Level 125 is at the same place one cycle later and costs
// 30 more, 45 of each. Level 195 would come to 10 + 5 + 30 = 45 夸克, but that band stops at 30.
Price capsulePrice(int level) {
  const int place = level % capsuleCycle;
  // upper_bound finds the first band that starts after the place, so the one before it holds the
  // place. At place 20 it finds the band from 30 and steps back to the one from 20.
  const CapsuleBand& band = *std::prev(std::ranges::upper_bound(capsuleBands, place, {}, &CapsuleBand::from));
  return raised(band.first, place - band.from + 30 * (level / capsuleCycle), band.most);
}

}  // namespace

bool isShown(const GameDate& g, EpicStructure structure) {
  const std::optional<Tech>& research = rows[structure].research;
  return !research || g.done(*research);
}

// 量子计算机 at level 3 asks for 20 + 3 = 23 of each material for its fourth level.
Price structurePrice(const GameDate& g, EpicStructure structure) {
  const int level = std::max(g.EpicBLv[structure], 0);
  if (structure == 时间胶囊) return capsulePrice(level);
  return raised(rows[structure].first, Wide{rows[structure].step} * level);
}

// A cap computed from other levels is floored at 0, so callers never get a negative one.
int structureCap(const GameDate& g, EpicStructure structure) { return std::max(rows[structure].cap(g), 0); }

// 黑暗会 appears with 新世界秩序, which also opens 虚伪魔像, but its other two materials need 伪神学研究. 时间胶囊
// changes materials from band to band, so its current price is checked instead. std::get requires
// that its bands are paid in epic materials alone.
bool awaitsResearch(const GameDate& g, EpicStructure structure) {
  if (structure == 黑暗会) return !g.done(Tech::伪神学研究);
  return structure == 时间胶囊 && std::ranges::any_of(structurePrice(g, structure), [&](const Cost& cost) {
           return !isShown(g, std::get<EpicLine>(cost.currency));
         });
}

bool capsuleIsEndless(const GameDate& g) { return g.SExpLv[Skill::永恒的叙事诗] > 0; }

// 时间胶囊 and 原初之种 add nothing of their own to the sum.
Wide poetryOf(const GameDate& g) {
  // Stock of a line whose research is not done counts as 0, even if the realm holds some; levels
  // below does the same for structures.
  const auto units = [&](EpicLine line) -> Wide { return isShown(g, line) ? g.EpicANum[line] : 0; };
  const auto levels = [&](EpicStructure structure) -> Wide { return isShown(g, structure) ? g.EpicBLv[structure] : 0; };

  Wide poetry = 5 * units(夸克);
  for (const EpicLine line : {以太币, 仙豆, 钛钢, 石墨烯, 愚者之石, 伪典, 虚伪魔像, 生态球, 量子位元})
    poetry += units(line);
  for (const EpicLine line : {燃料棒, 纳米管, 冈达尼姆合金}) poetry += 2 * units(line);

  poetry += 50 * (levels(运输船) + levels(电子界));
  poetry += 60 * (levels(猩红祭坛) + levels(黑暗会));
  poetry += 80 * (levels(模拟仓) + levels(质量投射器));
  poetry += 100 * (levels(阿纳海姆电子) + levels(米氏反应堆));
  poetry += 120 * levels(殖民卫星) + 150 * levels(穿梭站);
  // Reaching level 10 raises the worth of all levels at once: level 9 gives 9 * 80 = 720, level 10
  // gives 10 * 120 = 1,200.
  poetry += (levels(量子计算机) < 10 ? 80 : 120) * levels(量子计算机);
  // These two count whether or not they have been researched.
  for (const EpicStructure structure : {月面基地, 空间电梯}) poetry += Wide{80} * std::max(g.EpicBLv[structure], 0);

  if (g.done(Tech::翻译软件)) poetry += Wide{2} * std::max(g.level(Artefact::老头滚动条), 0);
  if (g.done(Tech::登月计划)) poetry += std::max(g.level(Artefact::朗基奴斯枪), 0);
  return poetry;
}

}  // namespace kelvoran
