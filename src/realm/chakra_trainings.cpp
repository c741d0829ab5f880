/*
 * Works out the prices, limits and visibility of what chakra buys, from the levels stored in
 * GameDate. Trainings follow short formulas, while masteries are rows of one table whose optional
 * function pointers add levels or hold the row back. A price of 0 means that there is no next
 * level to buy, not that it is free. Whether a mastery is revealed and whether the shared
 * allowance is spent are separate tests, which nextPrice() does not make.
 */
#include "realm/chakra_trainings.h"

#include <algorithm>
#include <array>

#include "core/state/numbers.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

using enum Mastery;
using enum WishCounter;

// Indexed by the current level. The fifth price is reached only once the wish in highestLevel()
// raises the limit from 4 to 5.
constexpr std::array chakraProductionPrices{50'000, 250'000, 1'000'000, 4'000'000, 12'000'000};

// The counter and the threshold are template arguments, so that each instance is a plain function
// whose address fits MasteryRow::revealed.
template <WishCounter counter, int times>
bool wished(const GameDate& g) {
  return g.ExpDB[counter] >= times;
}

template <Skill skill>
bool learnt(const GameDate& g) {
  return g.SExpLv[skill] > 0;
}

int fiveIfWidened(const GameDate& g) { return wished<地球愿望链, 3>(g) ? 5 : 0; }

/// From a level on, the price climbs by another step.
struct Steeper {
  // The default is never reached by a level that can still rise, so a row without a steeper part
  // keeps its first step throughout.
  int from = maxInt;
  int step = 0;
};

struct MasteryRow {
  Mastery id;
  /// Level n costs n steps.
  int step;
  Steeper steeper = {};
  // Upper bound on the price of a single level. With a step of 50'000 and a bound of 1'000'000,
  // the price stops rising at the 20th level.
  int dearest = maxInt;
  int levels = 0;
  // Levels added to `levels` by the state of the game; null adds none. It is asked anew each time,
  // so the limit moves with that state.
  int (*moreLevels)(const GameDate&) = nullptr;
  // Null means that the mastery is revealed from the start.
  bool (*revealed)(const GameDate&) = nullptr;
  bool sharesAllowance = false;
};

// Rows are found by position, so a new mastery needs its row at the place of its enumerator.
constexpr EnumArray<Mastery, MasteryRow, 31> masteries{{{
    {.id = 仓管技术精通, .step = 20'000, .levels = 9},
    {.id = 爆裂魔法精通, .step = 1'000, .levels = 100},
    {.id = 猎杀勇者精通, .step = 5'000, .levels = 100},
    {.id = 博览会精通, .step = 1'000, .levels = 100},
    {.id = 寻找龙珠精通,
     .step = 50'000,
     .steeper = {.from = 15, .step = 100'000},
     .levels = 15,
     .moreLevels =
         [](const GameDate& g) { return (wished<地球愿望链, 3>(g) ? 15 : 0) + (wished<地球愿望链, 8>(g) ? 15 : 0); },
     .revealed = wished<精神修炼, 1>},
    {.id = 宝具操作精通, .step = 200'000, .levels = 5, .revealed = wished<精神修炼, 1>},
    {.id = 房地产精通,
     .step = 200'000,
     .steeper = {.from = 5, .step = 300'000},
     .levels = 5,
     .moreLevels = fiveIfWidened,
     .revealed = wished<精神修炼, 1>},
    {.id = 自主建设精通,
     .step = 300'000,
     .levels = 5,
     .moreLevels = fiveIfWidened,
     .revealed = [](const GameDate& g) { return g.done(Tech::地区政府); }},
    {.id = 嘴炮精通, .step = 1'000, .levels = 100},
    {.id = 建造神殿精通, .step = 200'000, .levels = 10},
    {.id = 祭祀精通, .step = 100'000, .levels = 10},
    {.id = 工程整理精通, .step = 300'000, .levels = 9, .revealed = wished<地球愿望链, 2>},
    {.id = 适应性精通,
     .step = 50'000,
     .dearest = 1'000'000,
     .levels = 50,
     .moreLevels = [](const GameDate& g) { return saturate(Wide{25} * std::max(g.SExpLv[Skill::适应性], 0)); }},
    {.id = 救济难民精通, .step = 5'000, .levels = 100},
    {.id = 宝具操作极限, .step = 1'000'000, .levels = 5, .revealed = wished<地球愿望链, 4>, .sharesAllowance = true},
    {.id = 轮回的极限, .step = 1'000'000, .levels = 5, .revealed = wished<地球愿望链, 4>, .sharesAllowance = true},
    {.id = 偷懒的极限, .step = 1'000'000, .levels = 5, .revealed = wished<地球愿望链, 4>, .sharesAllowance = true},
    {.id = 开会精通, .step = 10'000, .levels = 100},
    {.id = 政务精通, .step = 500'000, .levels = 9},
    {.id = 神话精通, .step = 1'000'000, .levels = 5, .revealed = learnt<Skill::神话学>},
    {.id = 危险修炼精通,
     .step = 1'000'000,
     .moreLevels = [](const GameDate& g) { return g.EngineerEX2.level; },
     .revealed = learnt<Skill::超越极限>},
    {.id = 吟诗的极限, .step = 1'500'000, .levels = 5, .revealed = learnt<Skill::超越极限>, .sharesAllowance = true},
    {.id = 程序员精通, .step = 500'000, .dearest = 2'500'000, .levels = 20, .revealed = wished<纳美克愿望链二, 1>},
    {.id = 调停精通, .step = 1'500'000, .levels = 5, .revealed = wished<纳美克愿望链二, 2>},
    {.id = 电子挖矿精通, .step = 10'000, .levels = 100, .revealed = wished<纳美克愿望链一, 3>},
    {.id = 睡觉精通, .step = 5'000, .levels = 100, .revealed = wished<纳美克愿望链一, 4>},
    {.id = 四天王精通, .step = 1'000'000, .levels = 10, .revealed = learnt<Skill::四天王出阵>},
    {.id = 橡皮图章精通, .step = 10'000, .levels = 100, .revealed = wished<纳美克愿望链一, 5>},
    {.id = 谋划精通,
     .step = 1'000'000,
     .levels = 10,
     .revealed = [](const GameDate& g) { return g.perks[Perk::谋略] >= 10; }},
    {.id = 做假账精通, .step = 500'000, .levels = 20, .revealed = wished<纳美克愿望链二, 6>},
    {.id = 预言精通, .step = 2'000'000, .levels = 5, .revealed = learnt<Skill::预知未来>},
}}};
// Stops the build when a row stands out of order, which would otherwise give one mastery the price
// and limit of another.
static_assert(std::ranges::is_sorted(masteries.elements, {}, &MasteryRow::id));

/// Starts again from a lower price at level 10.
int chakraCapPrice(int level) {
  // The tenth level, bought at level 9, costs 10'000, and the next one 5'000 * (10 - 9) = 5'000.
  // The price then climbs to 450'000 at level 99 and stays at 500'000 from level 100.
  if (level < 10) return 1'000 * (level + 1);
  return level < 100 ? 5'000 * (level - 9) : 500'000;
}

}  // namespace

std::string nameOf(Training training, Resource resource) {
  if (training == Training::cap) return cat(nameOf(resource), "上限");
  return cat(nameOf(resource), resource == chakra ? "生产" : "全局");
}

// Returns a reference into the game state, so that the caller can raise the level through it.
// Chakra's own levels are reached through accessors and not through the two buff arrays.
int& trainingLevel(GameDate& g, Training training, Resource resource) {
  if (resource == chakra) return training == Training::production ? g.chakraIncomeLevel() : g.chakraCapLevel();
  return training == Training::production ? g.chakraBuff1[resource] : g.chakraBuff2[resource];
}

int highestLevel(const GameDate& g, Training training, Resource resource) {
  // The wish doubles the limit of caps for every resource, but on the production side it adds a
  // level for chakra alone.
  const bool extended = wished<纳美克愿望链二, 7>(g);
  if (training == Training::cap) return extended ? 200 : 100;
  if (resource == chakra) return extended ? 5 : 4;
  return 100;
}

int nextPrice(const GameDate& g, Training training, Resource resource, int level) {
  // Has to come before the lookup below, as a level past the table would make at() throw.
  if (level < 0 || level >= highestLevel(g, training, resource)) return 0;
  if (resource != chakra) return (training == Training::production ? 1'000 : 5'000) * (level + 1);
  return training == Training::production ? chakraProductionPrices.at(level) : chakraCapPrice(level);
}

bool isRevealed(const GameDate& g, Mastery mastery) {
  const auto revealed = masteries[mastery].revealed;
  return !revealed || revealed(g);
}

int highestLevel(const GameDate& g, Mastery mastery) {
  const MasteryRow& row = masteries[mastery];
  // Added up in the wide type, so that a very large bonus ends at the int limit and does not
  // overflow.
  return saturate(Wide{row.levels} + (row.moreLevels ? row.moreLevels(g) : 0));
}

int nextPrice(const GameDate& g, Mastery mastery) {
  const MasteryRow& row = masteries[mastery];
  const int level = g.chakraBuff3[mastery];
  if (level < 0 || level >= highestLevel(g, mastery)) return 0;
  // The steeper step multiplies the whole level number, not just the part past `from`. For 寻找龙珠精通
  // level 15 costs 15 * 50'000 = 750'000, and level 16 costs 16 * 100'000 = 1'600'000.
  const Wide step = level < row.steeper.from ? row.step : row.steeper.step;
  return std::min(saturate(step * (level + 1)), row.dearest);
}

bool sharesAllowance(Mastery mastery) { return masteries[mastery].sharesAllowance; }

bool allowanceSpent(const GameDate& g) {
  const auto& levels = g.chakraBuff3;
  // The level of EngineerEX2 is the grant, and each level held in these three masteries uses up
  // one of it.
  Wide left = Wide{g.EngineerEX2.level} - levels[宝具操作极限] - levels[轮回的极限] - levels[偷懒的极限];
  // Only with the skill do these two count, one adding to the allowance and the other drawing on
  // it. A grant of 6 with 5 levels used leaves 1; 2 more granted and 3 more used bring it to 0,
  // which is spent.
  if (learnt<Skill::超越极限>(g)) left += Wide{levels[危险修炼精通]} - levels[吟诗的极限];
  return left <= 0;
}

}  // namespace kelvoran
