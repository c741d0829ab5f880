/*
 * Lays out the production tab as one list: gathering first, then the tamings, a group of special
 * actions and the buildings. The rows go through explained, which pairs a button with its "?".
 * Apart from the gathering button, the buttons are members of Buildings and only get their
 * captions, names and handlers here.
 */
#include "core/buildings/buildings.h"
#include "core/main_controller.h"
#include "interface/ad_buff.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

/// A button and the "?" of the topic named after it.
Control& explained(Stage& ui, Control& button, std::string_view subject) {
  // itemRow ties the row to the button's visibility, so a hidden button takes its "?" with it.
  return ui.itemRow(button, {ui.helpButton(cat(subject, "help"))});
}

void addTamings(Stage& ui, Control& list) {
  Buildings& buildings = ui.useBuildings;
  for (const Taming& taming : tamings) {
    Control& button = buildings.tamingButtons[taming.creature].setText(taming.handler);
    button.onAction([&buildings, creature = taming.creature] { buildings.tame(creature); });
    list.add(explained(ui, button, taming.handler));
  }
}

void addActions(Stage& ui, Control& list) {
  Buildings& buildings = ui.useBuildings;
  buildings.MaxHideOn.setText("隐藏满级").add(buildings.MaxHideOnType).onAction([&buildings] {
    buildings.MaxHideChange();
  });
  buildings.buttonCapitalismPower.alsoNamed("use资本主义之力").onAction([&ui] { ui.useADbuff.use资本主义之力(); });
  buildings.bottonMadant.alsoNamed("玛丹特").alsoNamed("Check玛丹特").onAction([&ui] {
    ui.useMain.gathering.MadantPanel.show();
  });
  buildings.ButtonWork996On.onAction([&ui] { ui.useMain.Work996Change(); });
  // One to a line, so that their "?" stand in the one column that every tab's "?" keep.
  Control& actions = ui.panel().hide();
  actions.add({
      explained(ui, buildings.bottonMadant.setText("玛丹特"), "玛丹特"),
      explained(ui, buildings.buttonCapitalismPower.setText("资本主义之力"), "资本主义之力"),
      explained(ui, buildings.MaxHideOn, "隐藏满级"),
      explained(ui, buildings.ButtonWork996On.setText("加班"), "加班"),
  });
  // The panel starts hidden and comes up with the first of its rows to be shown, so the group
  // stays out of sight until then. The loop must follow the add above, or there would be no
  // children to hook. The capture refers to the panel itself, which the stage owns, so it outlives
  // this function.
  for (Control* action : actions.children()) action->onShow([&actions] { actions.show(); });
  list.add(actions);
}

void addBuildings(Stage& ui, Control& list) {
  Buildings& buildings = ui.useBuildings;
  for (const BuildingRow& row : buildingRows()) {
    Control& button = buildings.SwitchBuildButton(row.id).button;
    button.onAction([&buildings, building = row.id] { buildings.SwitchBuild(building); });
    // The handler's name leads to the help topic; the button's caption is not set here, unlike
    // those of the tamings.
    list.add(explained(ui, button, row.handler));
  }
}

}  // namespace

void layOutProduction(Stage& ui) {
  Control& list = ui.list();
  list.add(explained(ui, ui.button("积蓄力量", "积蓄力量", [&ui] { ui.useMain.gathering.积蓄力量(); }), "积蓄力量"));
  addTamings(ui, list);
  addActions(ui, list);
  addBuildings(ui, list);
  ui.tab(ui.useMain.MainSelect, ui.useMain.MainMenu, {list});
}

}  // namespace kelvoran
