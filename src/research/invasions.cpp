/*
 * Conquers targets by pouring power into them, by hand or automatically. Each pour adds to the
 * target's own progress until the last one marks it conquered. InvasionCheck then settles what
 * this has earned and redraws the cards, so it has to follow any change to the record. At most one
 * target is on automatic investment, as the record holds a single number for it.
 */
#include "research/invasions.h"

#include "core/item_controls.h"
#include "help/help.h"
#include "research/fight_display.h"

namespace kelvoran {
namespace {

// Target numbers start at 0, so a negative value is needed for none.
constexpr int noTarget = -1;

Effect effectOn(const GameDate& g, Target target) { return effectIn(g, rowOf(target).band); }

}  // namespace

Invasions::Invasions(const Links& links) : Links(links) {
  for (const Target target : all<Target>()) {
    Controls& controls = targets[target];
    const std::string stem = cat("Invasion", number(target));
    controls.card.named(cat(target <= Target::侵攻工匠之城 ? "botton" : "button", stem))
        .alsoNamed(std::string(nameOf(target)))
        .hide();
    controls.progress.named(cat(stem, "Val")).alsoNamed(cat(stem, "Slider"));
    // Set just once, because whether a target has a band is fixed in its row.
    controls.verdict.named(cat(stem, "Hard")).setVisible(rowOf(target).band.has_value());
    controls.automatic.named(cat(stem, "Auto"));
  }
}

void Invasions::SwitchInvasion(Target target, InvasionAction action) {
  switch (action) {
    case InvasionAction::help: useHelp.SwitchHelp(topicOf(target)); break;
    case InvasionAction::pourFifth: DoPowerCost(target, 5); break;
    case InvasionAction::pourHalf: DoPowerCost(target, 2); break;
    case InvasionAction::pourAll: DoPowerCost(target, 1); break;
    case InvasionAction::switchAuto: AutoInvasion(target); break;
  }
  InvasionCheck();
}

void Invasions::DoPowerCostAuto() {
  // The stored number is checked before the cast; noTarget ends here too.
  if (gameDate.InvasionAuto < 0 || gameDate.InvasionAuto >= targetCount) return;
  const auto target = static_cast<Target>(gameDate.InvasionAuto);
  // The target was copied beforehand, so switching the automatic off does not change where this
  // last call goes.
  if (effectOn(gameDate, target) == Effect::none) gameDate.InvasionAuto = noTarget;
  DoPowerCost(target, gameDate.EngineerAutoSet);
  InvasionCheck();
}

// Settling comes first, so a target unlocked by a conquest appears in the same pass.
void Invasions::InvasionCheck() {
  settleConquests(gameDate);
  for (const Target target : all<Target>()) InvasionAppear(target);
}

void Invasions::DoPowerCost(Target target, int divisor) {
  GameDate& g = gameDate;
  // Only state 0 takes power: a negative state is locked, 1 is conquered.
  if (g.Invasion[target] != 0) return;
  int& progress = g.InvasionPower[target];
  const Pour poured = pour(g.stock[power], divisor, effectOn(g, target), Wide{rowOf(target).cost} - progress);
  g.stock[power] -= poured.spent;
  progress += poured.progress;
  if (!poured.finishes) return;
  g.Invasion[target] = 1;
  progress = 0;
  // Finishing any target ends the automatic investment, even if it was set on another one.
  g.InvasionAuto = noTarget;
}

// Switching off always works, but switching on is refused while a pour would have no effect.
// Choosing a second target replaces the first.
void Invasions::AutoInvasion(Target target) {
  if (gameDate.InvasionAuto == number(target)) {
    gameDate.InvasionAuto = noTarget;
  } else if (effectOn(gameDate, target) != Effect::none) {
    gameDate.InvasionAuto = number(target);
  }
}

void Invasions::InvasionAppear(Target target) {
  const GameDate& g = gameDate;
  const Conquest& row = rowOf(target);
  Controls& controls = targets[target];
  // Written before the early return, so the verdict is refreshed on hidden cards as well.
  if (row.band) showBand(controls.verdict, g, *row.band);
  if (!controls.card.setVisible(g.Invasion[target] == 0).visible()) return;

  const int progress = g.InvasionPower[target];
  controls.progress.write("战力 ", progress, " / ", row.cost, " ").setValue(barFill(progress, row.cost));
  controls.automatic.setScheme(switchScheme(g.InvasionAuto == number(target)));
}

}  // namespace kelvoran
