/*
 * Holds the costs of the projects and the arithmetic of feeding them. A caller works out the next
 * level's cost, sizes an offer with `investedShare`, and passes both to `invest`, which moves the
 * stock and may complete one level. The cost depends on the level, so it has to be asked for again
 * after a level is completed. Two checks at the end compare levels across projects.
 */
#include "realm/projects.h"

#include <algorithm>

#include "core/state/numbers.h"

namespace kelvoran {
namespace {

// `rows[project]` finds a row by its place, so the order here must follow the numbering of
// `Project`, from 1 to 19. Rows that leave out `atLevelFive` have no such achievement.
constexpr EnumArray<Project, ProjectRow, 19, 1> rows{{{
    {.id = Project::脚手架, .fedWith = wood, .firstCost = 100'000, .atLevelFive = Achievement::脚手架Lv5},
    {.id = Project::军事演习, .fedWith = power, .firstCost = 200'000, .atLevelFive = Achievement::军事演习Lv5},
    {.id = Project::魔族日报, .fedWith = culture, .firstCost = 100'000, .atLevelFive = Achievement::魔族日报Lv5},
    {.id = Project::集装箱, .fedWith = iron, .firstCost = 100'000, .atLevelFive = Achievement::集装箱Lv5},
    {.id = Project::研究所, .fedWith = science, .firstCost = 200'000, .atLevelFive = Achievement::研究所Lv5},
    {.id = Project::纪念碑, .fedWith = stone, .firstCost = 100'000, .atLevelFive = Achievement::纪念碑Lv5},
    {.id = Project::魔经, .fedWith = soul, .firstCost = 20'000, .atLevelFive = Achievement::魔经Lv5},
    {.id = Project::魔导协会, .fedWith = mana, .firstCost = 200'000, .atLevelFive = Achievement::魔导协会Lv5},
    {.id = Project::炼金工房, .fedWith = masi, .firstCost = 100'000, .atLevelFive = Achievement::炼金工房Lv5},
    {.id = Project::农科院, .fedWith = food, .firstCost = 100'000, .atLevelFive = Achievement::农科院Lv5},
    {.id = Project::魔联储, .fedWith = gold, .firstCost = 50'000, .atLevelFive = Achievement::魔联储Lv5},
    {.id = Project::工业园区, .fedWith = productivity, .firstCost = 100'000, .atLevelFive = Achievement::工业园区Lv5},
    {.id = Project::光刻机, .fedWith = kr, .firstCost = 100'000, .atLevelFive = Achievement::光刻机Lv5},
    {.id = Project::化工基地, .fedWith = carbon, .firstCost = 100'000},
    {.id = Project::市政厅, .fedWith = honor, .firstCost = 50'000},
    {.id = Project::反应堆, .fedWith = radiation, .firstCost = 50'000},
    {.id = Project::超魔导锅炉, .fedWith = crystal, .firstCost = 50'000},
    {.id = Project::粒子发生器, .fedWith = photon, .firstCost = 50'000},
    {.id = Project::调停局, .fedWith = philosophy, .firstCost = 50'000},
}}};

/// What a level costs once the cost has stopped growing, and while the project is locked.
constexpr int topCost = 2'000'000'000;
constexpr int largestInvestment = 100'000'000;

// Widening before the shift keeps the doubling from overflowing an int. From 100,000, level 3
// costs 800,000 and level 14 costs 1,638,400,000; level 15 would double past the top cost and is
// cut to 2,000,000,000. The test on the level also keeps the shift count valid.
int doubled(int firstCost, int level) {
  if (level < 0 || level > 30) return topCost;
  return static_cast<int>(std::min<Wide>(Wide{firstCost} << level, topCost));
}

/// The projects from the first to `last`.
std::span<const Project> projectsUpTo(Project last) { return all<Project>().first(number(last)); }

}  // namespace

const ProjectRow& rowOf(Project project) { return rows[project]; }

std::optional<Project> projectFedWith(Resource resource) {
  for (const ProjectRow& row : rows) {
    if (row.fedWith == resource) return row.id;
  }
  return std::nullopt;
}

int levelCost(const GameDate& g, Project project) {
  return doubled(rows[project].firstCost, g.Engineer[project].level);
}

int pandoraCost(const GameDate& g) { return doubled(5'000, g.EngineerEX1.level); }

int timeChamberCost(const GameDate& g) {
  const int level = g.EngineerEX2.level;
  return level < 0 ? topCost : std::min(grownPrice(50'000, 1.5F, level), topCost);
}

int shoddyWorksCost(const GameDate& g) {
  const int level = g.EngineerEX3.level;
  // The growth is worked out from 1 and multiplied afterwards, so costs are whole multiples of
  // 200,000. Growing by half per level, level 22 comes to roughly 1.5 billion, while level 23
  // would pass the range of an int; hence the fixed cost beyond it.
  return level < 0 || level > 22 ? 1'500'000'000 : grownPrice(1, 1.5F, level) * 200'000;
}

bool isMaxed(const GameDate& g, Project project) {
  return g.Engineer[project].level >= (g.under(Trial::发展困难) ? 10 : topProjectLevel);
}

int investedShare(int stock, int divisor) {
  // Yields 0 for a divisor of zero or less, and also when the stock is smaller than the divisor.
  return stock > 0 && divisor > 0 ? std::min(stock / divisor, largestInvestment) : 0;
}

int amountTaken(const Progress& progress, int cost, int offer) {
  // The offer must not be negative, since `clamp` needs its bounds in order. If more is already
  // invested than the cost asks, nothing is taken.
  return saturate(std::clamp<Wide>(Wide{cost} - progress.invested, 0, offer));
}

bool invest(Progress& progress, int cost, int& stock, int offer) {
  // The offer must not exceed the stock, which is not checked here. With a cost of 200,000,
  // 150,000 invested and an offer of 80,000, just 50,000 leaves the stock; the level completes and
  // the count restarts at zero.
  const int taken = amountTaken(progress, cost, offer);
  gain(stock, -taken);
  progress.invested += taken;
  if (progress.invested < cost) return false;
  progress.invested = 0;
  gain(progress.level, 1);
  return true;
}

bool projectsBalanced(const GameDate& g) {
  const int level = g.Engineer[Project::超魔导锅炉].level;
  // All the levels are compared with that of 超魔导锅炉, the last in the range, so one project a level
  // ahead breaks the balance too.
  return level >= 10 && std::ranges::all_of(projectsUpTo(Project::超魔导锅炉),
                                            [&](Project project) { return g.Engineer[project].level == level; });
}

bool shoddyWorksTower(const GameDate& g) {
  // With 豆腐渣工程 at 20, no project in the range may stand above 12.
  const Wide highest = Wide{g.EngineerEX3.level} - 8;
  return std::ranges::all_of(projectsUpTo(Project::粒子发生器),
                             [&](Project project) { return g.Engineer[project].level <= highest; });
}

}  // namespace kelvoran
