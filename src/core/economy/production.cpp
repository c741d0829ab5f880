/*
 * Works out the incomes and turns ticks into stock with them. Grow serves the basic resources,
 * Grow2 the late ones, and Grow3 hands epic lines and trainings to the upkeep code. The incomes
 * live in the economy that Main holds: they are refreshed and written to the counters before stock
 * is gained, except while Leave is set, when the stored figures serve as they stand. Within a tick
 * Grow has to come before Grow2, since both decide on the same warning.
 */
#include "core/economy/production.h"

#include <algorithm>

#include "core/economy/balances.h"
#include "core/economy/dragon_balls.h"
#include "core/economy/income.h"
#include "core/economy/upkeep.h"
#include "core/main_controller.h"
#include "governance/memory.h"
#include "help/help.h"
#include "platform/platform.h"
#include "research/science.h"

namespace kelvoran {
namespace {

constexpr int ticksBetweenSaferNews = 180;

void produce(GameDate& g, const Economy& economy, ResourceSet resources, int ticks) {
  // The product is formed in Wide, so that many ticks at a high income do not overflow an int on
  // the way to gain.
  for (const Resource resource : resources) gain(g.stock[resource], Wide{ticks} * economy.Plus[resource]);
}

void showIncomes(Main& main, ResourceSet resources) {
  for (const Resource resource : resources)
    main.counters[resource].NumPlus.write("+", main.economy.Plus[resource], " /s");
}

bool anyFalls(const Economy& economy, ResourceSet resources) {
  bool falls = false;
  for (const Resource resource : resources) falls = falls || economy.Plus[resource] < 0;
  return falls;
}

bool chakraKnown(const GameDate& g) { return g.done(Tech::精神之力) || g.done(Tech::文艺复兴); }

/// Gold is running out, and the refugees are no excuse.
bool mismanaged(const GameDate& g, const Economy& economy) {
  return g.done(Tech::文艺复兴) && economy.Plus[gold] < 0 && inUse(g, PolicyExtra::难民援助) == 0;
}

}  // namespace

Production::Production(const Links& links) : Links(links) {
  NegativeRemind.hide();
  DragonBallPanel.hide();
  DB7.hide();
}

void Production::Grow(int times) {
  // A negative count does nothing, not even spend the boost. Zero counts as one tick of income
  // through max: at an income of 40, Grow(0) and Grow(1) both hand 40 to gain, but only Grow(0)
  // can bring the achievement.
  if (times < 0) return;
  if (!useMain.Leave) updateBasic();
  produce(gameDate, useMain.economy, basicResources, std::max(times, 1));
  if (times == 0 && mismanaged(gameDate, useMain.economy)) useMemory.award(Achievement::经营不善);
  searchForBalls(earthBalls, times);
  spendBoost();
}

void Production::Grow2(int times) {
  if (!chakraKnown(gameDate)) {
    if (useMain.gathering.overloaded()) useMain.gathering.recover(1);
    return;
  }
  const int ticks = std::max(times, 1);
  useMain.counters[chakra].Grid.show();
  if (!useMain.Leave) updateLate(ticks);
  if (!useMain.catchUp.ADbuffG2) searchForBalls(namekBalls, ticks);
  produce(gameDate, useMain.economy, lateResources, ticks);
  useMain.gathering.recover(ticks);
}

void Production::Grow3(int times) { advanceLinesAndKings(gameDate, useMain.economy, times); }

void Production::ElectricCheck() {
  gameDate.ElectricPower = powerBalance(gameDate).total();
  useMain.ElectricPower.Num.write(gameDate.ElectricPower, " W");
}

void Production::CalculateCheck() {
  gameDate.Calculate = calculationBalance(gameDate).total();
  useMain.Calculate.Num.write(gameDate.Calculate, " ");
  DB7.setVisible(inUse(gameDate, Policy::寻找龙珠) > 0 && ballsHeld(gameDate) == fullSetOfBalls);
}

void Production::updateBasic() {
  updateBasicIncomes(gameDate, useMain.economy);
  showIncomes(useMain, basicResources);
  useScience.showPenalty();
  // Leftover stock is enough to show the row without the tech, and nothing here hides it again.
  if (gameDate.done(Tech::放射同位素) || gameDate.stock[radiation] > 0) useMain.counters[radiation].Grid.show();
  const bool losing = anyFalls(useMain.economy, basicResources) || !powered(gameDate) || !computing(gameDate);
  NegativeRemind.setVisible(gameDate.Set13 && losing);
}

// Calls updateLateIncomes directly, because updateLate would also raise AIPower and move the news
// counter on.
void Production::showIncomesNow() {
  updateBasic();
  if (!chakraKnown(gameDate)) return;
  updateLateIncomes(gameDate, useMain.economy);
  showIncomes(useMain, lateResources);
}

void Production::updateLate(int ticks) {
  if (gameDate.done(Tech::AI管理) && !coreCharged(gameDate)) {
    gameDate.AIPower = saturate(std::min<Wide>(Wide{gameDate.AIPower} + ticks, fullCharge));
  }
  updateLateIncomes(gameDate, useMain.economy);
  showIncomes(useMain, lateResources);
  // This may show the warning but not hide it: updateBasic has already set it for this tick, and
  // clearing it here would lose a shortage of basic resources.
  if (gameDate.Set13 && anyFalls(useMain.economy, {honor, photon, philosophy})) NegativeRemind.show();

  // The counter rises by one per call, whatever ticks is, and stands still while Safer is not
  // above zero.
  if (gameDate.Safer > 0 && ++SaferCount >= ticksBetweenSaferNews) {
    SaferCount = 0;
    useHelp.SaferNews();
  }
}

void Production::searchForBalls(int kind, int ticks) {
  if (!searchingFor(gameDate, kind) || !计算龙珠(gameDate, platform.random, ticks)) return;
  const std::string_view origin = kind == namekBalls ? "纳美克星" : "";
  const int held = ballsHeld(gameDate);
  DragonBallMSG.write("获得了一颗", origin, "龙珠（", held, "/7）",
                      when(held >= fullSetOfBalls, "\n可以在霸业选项卡召唤", origin, "神龙"));
  DragonBallPanel.hide().show();
}

void Production::spendBoost() {
  // Without boost WorkOver moves neither way. With it, each call takes one unit and writes what is
  // left, so 3 shows as 2; WorkOver then rises by one while Work996 is on, or falls towards zero
  // while it is off.
  if (gameDate.CapitalismPower < 1) return;
  useMain.CapitalismPower.Num.write("资本主义之力 ", --gameDate.CapitalismPower);
  if (gameDate.Work996 >= 1) gain(gameDate.WorkOver, 1);
  if (gameDate.Work996 == 0 && gameDate.WorkOver >= 1) --gameDate.WorkOver;
}

}  // namespace kelvoran
