/*
 * Charges epic lines and kings' trainings against the incomes, and advances those that the
 * resulting incomes can carry. Both halves walk the same two tables, so a new entry is charged and
 * advanced alike. chargeUpkeep lowers the incomes it is given; advanceLinesAndKings reads the ones
 * stored in the economy and adds progress to the game state. Progress therefore depends on the
 * sign of an income, not on the size of a stock.
 */
#include "core/economy/upkeep.h"

#include <algorithm>

#include "core/economy/amounts.h"
#include "core/economy/economy.h"
#include "core/state/price.h"
#include "realm/epic_lines.h"
#include "realm/kings.h"

namespace kelvoran {
namespace {

/// What each running line consumes in a tick.
struct LineUpkeep {
  EpicLine line;
  Price inputs;
  // Checked only when the line advances: without power its inputs are charged all the same.
  bool needsPower = false;
};

constexpr LineUpkeep lineUpkeeps[] = {
    {.line = EpicLine::仙豆, .inputs = {{food, 300}}},
    {.line = EpicLine::钛钢, .inputs = {{iron, 200}, {masi, 50}}},
    {.line = EpicLine::石墨烯, .inputs = {{carbon, 200}}, .needsPower = true},
    {.line = EpicLine::燃料棒, .inputs = {{iron, 100}, {carbon, 100}, {radiation, 100}}},
    {.line = EpicLine::纳米管, .inputs = {{carbon, 300}}, .needsPower = true},
    {.line = EpicLine::愚者之石, .inputs = {{masi, 300}}},
    {.line = EpicLine::伪典, .inputs = {{culture, 200}, {faith, 200}}},
    {.line = EpicLine::虚伪魔像, .inputs = {{stone, 400}}},
    {.line = EpicLine::生态球, .inputs = {{wood, 300}, {crystal, 50}}},
    {.line = EpicLine::冈达尼姆合金, .inputs = {{iron, 300}, {kr, 50}}},
    {.line = EpicLine::量子位元, .inputs = {{science, 200}, {productivity, 200}}},
};

constexpr int nuclearForgingUpkeep = 50;

struct TrainingUpkeep {
  KingSkill training;
  Resource input;
};

constexpr int upkeepPerTrainingPoint = 100;

constexpr TrainingUpkeep trainingUpkeeps[] = {
    {KingSkill::魔力修炼, mana},           {KingSkill::战力修炼, power},   {KingSkill::信仰修炼, faith},
    {KingSkill::灵魂修炼, soul},           {KingSkill::科学修炼, science}, {KingSkill::魔石修炼, masi},
    {KingSkill::文化修炼, culture},        {KingSkill::碳素修炼, carbon},  {KingSkill::铁修炼, iron},
    {KingSkill::生产力修炼, productivity},
};

// Each input in the table must name a Resource, since std::get throws for any other kind of
// currency.
Resource resourceOf(const Cost& input) { return std::get<Resource>(input.currency); }

bool nuclearForged(const GameDate& g, EpicLine line) {
  return line == EpicLine::冈达尼姆合金 && level(g, ShortBill::核动力锻钢) > 0;
}

void chargeLine(const GameDate& g, const LineUpkeep& upkeep, Amounts& income) {
  // One empty input spares the line its whole charge. Two running 钛钢 lines cost 400 iron and 100
  // masi a tick, but nothing at all once either stock is down to zero.
  if (std::ranges::any_of(upkeep.inputs, [&](const Cost& input) { return held(g, input.currency) <= 0; })) return;
  const Wide running = inUse(g, upkeep.line);
  for (const Cost& input : upkeep.inputs) income[resourceOf(input)] -= running * input.amount;
  if (nuclearForged(g, upkeep.line)) income[radiation] -= running * nuclearForgingUpkeep;
}

bool supplied(const GameDate& g, const Economy& economy, const LineUpkeep& upkeep) {
  // An input whose income is exactly zero still carries the line; at -1 the line stops, however
  // much is in stock.
  if (upkeep.needsPower && !powered(g)) return false;
  if (nuclearForged(g, upkeep.line) && economy.Plus[radiation] < 0) return false;
  return std::ranges::all_of(upkeep.inputs, [&](const Cost& input) { return economy.Plus[resourceOf(input)] >= 0; });
}

}  // namespace

void chargeUpkeep(const GameDate& g, Amounts& income) {
  if (g.done(Tech::科技革命)) {
    for (const LineUpkeep& upkeep : lineUpkeeps) chargeLine(g, upkeep, income);
  }
  if (!kingsOpen(g)) return;
  // Unlike the lines, trainings are charged without a look at the stock: level 3 takes 300 a tick
  // from its resource.
  for (const auto& [training, input] : trainingUpkeeps) income[input] -= upkeepPerTrainingPoint * level(g, training);
}

void advanceLinesAndKings(GameDate& g, const Economy& economy, int ticks) {
  // 以太币 has no entry in the table, as it needs no inputs, only enough calculation; 夸克 is likewise
  // handled on its own below.
  if (computing(g)) gain(g.EpicARate[EpicLine::以太币], ticks * inUse(g, EpicLine::以太币));
  for (const LineUpkeep& upkeep : lineUpkeeps) {
    if (supplied(g, economy, upkeep)) gain(g.EpicARate[upkeep.line], ticks * inUse(g, upkeep.line));
  }
  if (g.done(Tech::大型强子对撞))
    gain(g.EpicARate[EpicLine::夸克], Wide{ticks} * quarkLines(g, g.UseElectric[Consumer::粒子对撞机].inUse));

  if (!kingsOpen(g)) return;
  for (const auto& [training, input] : trainingUpkeeps) {
    // The charge for this training is already in the income, so a fall below zero halts it until
    // the income recovers.
    if (economy.Plus[input] >= 0) gain(g.SitennouExp[kingOf(training)], ticks * level(g, training));
  }
}

}  // namespace kelvoran
