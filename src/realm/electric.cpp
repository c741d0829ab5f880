/*
 * Runs the power tab, where units are bought, switched on and off, and sometimes built without the
 * player. Manual and automatic building meet in buy(), which takes the payment and switches the
 * new unit on. ElectricCheck() runs at intervals and after each use of a control; it redraws the
 * rows and buys at most one unit per automatic row. While the player is away it draws nothing and
 * looks only at the automatic rows.
 */
#include "realm/electric.h"

#include "core/main_controller.h"
#include "governance/politics.h"
#include "help/help.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace kelvoran {
namespace {

// Shifts the consumers' numbers by consumerRows, for the log line of an automatic purchase.
int panelId(PowerUnit unit) { return number(unit) + (isPlant(unit) ? 0 : consumerRows); }

}  // namespace

Electric::Electric(const Links& links) : Controller(links) {
  for (const PowerUnitRow& row : powerUnits()) {
    auto& [button, label] = buttonOf(row.id);
    const std::string field = cat(isPlant(row.id) ? "GetElectric" : "UseElectric", number(row.id));
    button.named(cat("button", field)).alsoNamed(cat(nameOf(row.id))).alsoNamed(cat("Name", field));
    button.setText(nameOf(row.id));
    label.named(cat(button.name(), "Lv"));
  }
}

void Electric::update(float seconds) {
  if (ETimeCheck.addThenTest(seconds)) ElectricCheck();
}

void Electric::build(PowerUnit unit) {
  noteAction(unit);
  // Refused here and not in buy(), which the automatic path calls too.
  if (gameDate.under(Trial::懒癌)) {
    useHelp.GetHelp(slothRefusal);
    return;
  }
  buy(unit);
  ElectricCheck();
}

void Electric::step(PowerUnit unit, int change) {
  noteAction(unit);
  Holding& units = unitsOf(gameDate, unit);
  // Only the bound on the side of the change is tested, before the step is taken, so steps of one
  // keep inUse between 0 and owned.
  if (change < 0 ? units.inUse > 0 : units.inUse < units.owned) units.inUse += change;
  ElectricCheck();
}

void Electric::explain(PowerUnit unit) {
  noteAction(unit);
  useHelp.SwitchHelp(cat(nameOf(unit), "help"));
  ElectricCheck();
}

void Electric::ElectricCheck() {
  for (const PowerUnitRow& row : powerUnits()) {
    const bool automatic = buildsItself(gameDate, row.id) && useMain.automationAllowed();
    if (useMain.Leave && !automatic) continue;
    const PowerUnitState state = stateOf(gameDate, row.id, useMain.economy.Limit);
    if (!useMain.Leave) EventAppear(row.id, state);
    // A row that could pay for three units therefore needs three passes, and each pass works out
    // the state afresh.
    if (automatic && state == PowerUnitState::affordable) ElectricAuto(row.id);
  }
  if (!useMain.Leave) usePolitics.autoBuild.refresh(AutoSection::powerUnits);
}

/// Only the consumers' controls hold up the automatic level-ups.
void Electric::noteAction(PowerUnit unit) {
  if (!isPlant(unit)) useMain.holdAutomation();
}

void Electric::buy(PowerUnit unit) {
  const PowerOffer offer = nextOffer(gameDate, unit);
  // A hidden or full row is passed over silently; only a lack of means is reported to the player.
  if (!isShown(gameDate, unit) || offer.full) return;
  if (!pay(gameDate, offer.price)) {
    useHelp.NoEnough(offer.shortage);
    return;
  }
  Holding& units = unitsOf(gameDate, unit);
  ++units.owned;
  gain(units.inUse, 1);
  useMain.LvUpAnime(buttonOf(unit).label);
}

void Electric::EventAppear(PowerUnit unit, PowerUnitState state) {
  // Only skips the drawing: a row that is already on screen is not taken off here.
  if (state == PowerUnitState::hidden) return;
  auto& [button, label] = buttonOf(unit);
  const Holding& units = unitsOf(gameDate, unit);
  button.setText(shownName(gameDate, unit)).show();
  button.setScheme(state == PowerUnitState::maxed ? Scheme::green : priceScheme(state == PowerUnitState::affordable));
  label.write("Lv", units.inUse, "/", units.owned);
}

/// The new unit stays off, so that the balance of power is as the player left it.
void Electric::ElectricAuto(PowerUnit unit) {
  buy(unit);
  int& inUse = unitsOf(gameDate, unit).inUse;
  // Takes back the switch-on made by buy(): 3 of 5 running becomes 4 of 6 there, and 3 of 6 here.
  if (inUse > 0) --inUse;
  platform.device.log(cat("自动电力", panelId(unit)));
}

}  // namespace kelvoran
