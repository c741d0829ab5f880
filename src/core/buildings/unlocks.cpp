/*
 * Reveals the resource counters and menu tabs whose conditions the realm's state meets. The state
 * is only read; what changes is the visibility of controls in Main. A condition that no longer
 * holds leaves its control as it was, so running showUnlocks twice on the same state gives the
 * same screen.
 */
#include "core/buildings/unlocks.h"

#include "core/main_controller.h"
#include "core/state/game_date.h"

namespace kelvoran {
namespace {

// Does nothing when unearned: several calls may name the same control, as with WhichMenu, and
// hiding here would let a later unmet condition undo an earlier met one.
void showWhen(bool earned, Children controls) {
  if (!earned) return;
  for (Control& control : controls) control.show();
}

void showCounters(const GameDate& g, Main& main) {
  const auto counter = [&](Resource resource, bool earned) { showWhen(earned, {main.counters[resource].Grid}); };
  counter(wood, g.GoblinLevel >= 1);
  counter(science, g.MajoLevel >= 1);
  counter(stone, g.done(Tech::采矿));
  counter(iron, g.done(Tech::治铁));
  counter(gold, g.MouseLevel >= 1);
  counter(masi, g.done(Tech::魔石勘探));
  counter(culture, g.done(Tech::魔王城夺还));
  counter(kr, g.done(Tech::高贵金属));
  // Stock alone is enough here, and spending it back to 0 leaves the counter on screen.
  counter(soul, g.done(Tech::牢房) || g.stock[soul] >= 1);
  counter(productivity, g.done(Tech::劳工));
  counter(faith, g.done(Tech::宗教));
  counter(crystal, g.done(Tech::魔力结晶) || g.stock[crystal] >= 1);
  counter(carbon, g.done(Tech::碳元素) || g.stock[carbon] >= 1);
  counter(honor, g.done(Tech::文艺复兴) || g.stock[honor] >= 1);
  counter(photon, g.done(Tech::波粒二象性));
  counter(philosophy, g.done(Tech::唯心主义));
  showWhen(g.done(Tech::电力), {main.ElectricPower.Grid});
  showWhen(g.done(Tech::侦查敌情) || g.Calculate != 0, {main.Calculate.Grid});
  main.CapitalismPower.Grid.setVisible(g.CapitalismPower > 0);
}

void showTabs(const GameDate& g, Main& main) {
  showWhen(g.PlayRound > 1, {main.WhichMenu, main.MiracleSelect, main.MemorySelect});
  showWhen(g.MajoLevel >= 1, {main.WhichMenu, main.ScienceSelect});
  showWhen(g.done(Tech::战略), {main.TacticsSelect});
  showWhen(g.done(Tech::魔王城夺还), {main.PoliticsSelect, main.MemorySelect});
  showWhen(g.done(Tech::工程师), {main.EngineerSelect});
  showWhen(g.done(Tech::宗教), {main.ReligionSelect});
  showWhen(g.done(Tech::电力), {main.ElectricSelect});
  showWhen(g.done(Tech::神迹), {main.MiracleSelect});
  showWhen(g.done(Tech::现代化), {main.OverlordSelect});
  showWhen(g.done(Tech::神明崇拜), {main.PandaemoniumSelect});
  showWhen(g.done(Tech::科技革命), {main.EpicSelect});
}

}  // namespace

void showUnlocks(const GameDate& g, Main& main) {
  showCounters(g, main);
  showTabs(g, main);
}

}  // namespace kelvoran
