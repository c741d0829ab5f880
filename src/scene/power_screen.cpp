/*
 * Builds the power tab as a single list in which the plants stand under one heading and the
 * consumers under another. Both kinds pass through unitRow as a PowerUnit, which binds the buttons
 * of a row to the shared Electric object. Showing the tab runs ElectricCheck.
 */
#include "core/main_controller.h"
#include "realm/electric.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

enum class UnitAction : std::uint8_t { build = 1, help, off, on };

// The unit's number and the action's digit are joined without a separator: help (2) on a plant
// numbered 3 gives "SwitchGetElectric(32)".
std::string actionName(PowerUnit unit, UnitAction action) {
  return cat(isPlant(unit) ? "SwitchGetElectric(" : "SwitchUseElectric(", number(unit), number(action), ")");
}

Control& helpButton(Stage& ui, PowerUnit unit) {
  const std::string topic = cat(nameOf(unit), "help");
  // The help of the last two plants refreshes nothing.
  if (isPlant(unit) && unit >= PowerUnit{Plant::辐射接收器}) return ui.helpButton(topic);
  return ui.helpButton(topic, [&electric = ui.useElectric, unit] { electric.explain(unit); })
      .alsoNamed(actionName(unit, UnitAction::help));
}

Control& unitRow(Stage& ui, PowerUnit unit) {
  Electric& electric = ui.useElectric;
  // This lambda may borrow the locals, as it runs only inside unitRow. The stored action must copy
  // unit and change, which are gone by the time of a tap.
  const auto step = [&](int change, UnitAction action) -> Control& {
    return ui.stepButton(nameOf(unit), change, [&electric, unit, change] { electric.step(unit, change); })
        .alsoNamed(actionName(unit, action));
  };
  Control& build = electric.buttonOf(unit).button;
  build.alsoNamed(actionName(unit, UnitAction::build)).onAction([&electric, unit] { electric.build(unit); });
  return ui.itemRow(build, {step(-1, UnitAction::off), step(1, UnitAction::on), helpButton(ui, unit)});
}

}  // namespace

void layOutPower(Stage& ui) {
  Electric& electric = ui.useElectric;
  Control& list = ui.list({ui.heading("发电")});
  for (const Plant plant : all<Plant>()) list.add(unitRow(ui, plant));
  list.add(ui.heading("用电"));
  for (const Consumer consumer : all<Consumer>()) list.add(unitRow(ui, consumer));
  ui.tab(ui.useMain.ElectricSelect, electric.ElectricMenu, {list}).onShow([&electric] { electric.ElectricCheck(); });
}

}  // namespace kelvoran
