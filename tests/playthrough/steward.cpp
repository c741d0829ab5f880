/*
 * Works the game through a Player: decisions come from the record and the links, and changes come
 * from taps, waits and escapes. The public tap and wait clear away lessons before they return, so
 * the next step does not meet one. Purchases pass through pays, which runs the caller's hook and
 * then compares the purse before and after the tap. The longer chores are loops over open and buy
 * that stop when a control is missing or nothing was paid.
 */
#include "playthrough/steward.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/buildings/buildings.h"
#include "core/main_controller.h"
#include "governance/restart.h"
#include "interface/teach.h"
#include "research/catalogue.h"
#include "research/science.h"

namespace kelvoran {
namespace {

// Only these four holdings show that something was paid. A purchase charged to anything else would
// look refused and would end the loops in buyUp and invade.
auto purseOf(const GameDate& g) { return std::tuple(g.stock, g.MiracleA, g.EpicANum, g.AllFaith); }

bool endsRound(Tech tech) { return tech == Tech::世界大战 || tech == Tech::使用时之沙; }

}  // namespace

Steward::Steward(Player& player, Action beforePaying) : player_(player), beforePaying_(std::move(beforePaying)) {}

void Steward::tap(Control& control) {
  player_.tap(control);
  readLessons();
}

void Steward::tap(std::string_view name) {
  player_.tap(name);
  readLessons();
}

void Steward::wait(double seconds) {
  player_.wait(seconds);
  readLessons();
}

// Goes to player_ directly, since Steward::tap would call this method again. The loop ends only
// when the last page closes the menu.
void Steward::readLessons() {
  while (ui().useTeach.TeachMenu.visible()) player_.tap(ui().useTeach.NextButton);
}

bool Steward::open(Control& control) {
  if (!control.shown()) return false;
  tap(control);
  return true;
}

void Steward::closeDialogs() {
  // Escape is sent four times whatever is open, so a deeper pile of dialogs needs a higher number
  // here.
  constexpr int deepestPile = 4;
  for (int i = 0; i < deepestPile; ++i) player_.game().escape();
}

template <class Target>
bool Steward::pays(Target&& target) {
  // The hook may fill the purse, so it has to run before the snapshot; otherwise a top-up would
  // pass for a payment.
  if (beforePaying_) beforePaying_();
  const auto before = purseOf(g());
  tap(std::forward<Target>(target));
  return purseOf(g()) != before;
}

bool Steward::buy(Control& button) { return button.shown() && pays(button); }

bool Steward::buy(std::string_view name) { return pays(name); }

// Stops at the first tap that leaves the purse unchanged, or when the button goes out of sight.
// With `most` at zero nothing is tapped.
void Steward::buyUp(Control& button, int most) {
  while (most > 0 && buy(button)) --most;
}

void Steward::tameCreatures() {
  open(ui().useMain.MainSelect);
  for (const Taming& taming : tamings) {
    while (g().stock[power] < taming.powerCost) tap("积蓄力量");
    wait(0.6);
    tap(ui().useBuildings.tamingButtons[taming.creature]);
  }
  wait(0.6);
}

void Steward::research(const std::function<bool(Tech)>& wanted) {
  // The whole list is tried on both tabs; buy passes over the buttons that are not shown on the
  // open one.
  for (Control& tab : Children{ui().useMain.ScienceSelect, ui().useMain.TacticsSelect}) {
    if (!open(tab)) continue;
    for (const Tech tech : all<Tech>()) {
      // An empty `wanted` accepts all that the fixed exclusions leave, and must be tested first
      // because calling an empty std::function throws.
      if (!endsRound(tech) && tech != Tech::探索次元 && (!wanted || wanted(tech))) buy(ui().useScience.buttons[tech]);
      // The restored throne asks how to share out the three forms.
      open(ui().useRestart.forms.ChangeOK);
    }
  }
}

void Steward::invade(int pours) {
  if (!open(ui().useMain.TacticsSelect)) return;
  for (const Target target : all<Target>()) {
    const Control& card = ui().useScience.invasions.targets[target].card;
    // The control's name packs two numbers into one: target 3 gives 30 plus the number of pourAll.
    const std::string pourAll = cat("SwitchInvasion(", number(target) * 10 + number(InvasionAction::pourAll), ")");
    // The buy that takes a name does not look whether the control is in sight, so the card is
    // checked before each pour. The count starts afresh for each target.
    for (int left = pours; left > 0 && card.shown() && buy(pourAll);) --left;
  }
}

// The 4 is appended as a digit, not added: project 2 taps "SwitchEngineer(24)".
void Steward::invest(Project project) { buy(cat("SwitchEngineer(", number(project), "4)")); }

void Steward::beginNextRound() {
  tap("DoNewGame");
  tap("buttonContinue");
  wait(0.6);
}

std::string Steward::standstill() const {
  std::string text = cat("round ", g().PlayRound, ", 演算力 ", g().Calculate, ", 电力 ", g().ElectricPower, ", ",
                         g().Colony, " conquests, ", g().VSNo, " duels; on offer:");
  // State 0 marks what is on offer and not yet bought. Prices in anything but a Resource are left
  // out, as the cap and rate tables are indexed by Resource.
  for (const Tech tech : all<Tech>()) {
    if (g().state(tech) != 0) continue;
    text += cat("\n  ", nameOf(tech), " (", rowOf(tech).shortage, ")");
    for (const auto& [currency, amount] : rowOf(tech).price) {
      const Resource* resource = std::get_if<Resource>(&currency);
      if (!resource) continue;
      const Economy& economy = ui().useMain.economy;
      text +=
          cat(" ", amount, nameOf(currency), " of ", economy.Limit[*resource], " at ", economy.Plus[*resource], "/s");
    }
  }
  return text;
}

}  // namespace kelvoran
