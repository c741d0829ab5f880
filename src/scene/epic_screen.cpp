/*
 * Builds the epic tab from two enums: a card for each material line, then a row for each
 * structure. The build buttons belong to Epic, and their handlers pass the line or structure back
 * to the matching overload of build. Opening the tab runs refresh.
 */
#include "core/main_controller.h"
#include "realm/epic.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

Control& lineCard(Stage& ui, EpicLine line) {
  Epic& epic = ui.useEpic;
  auto& [build, units, progress] = epic.lines[line];
  Control& row = ui.row({build.button.stretch().onAction([&epic, line] { epic.build(line); })});
  // 夸克 gets no step buttons. Every other line gets two, the first passing -1 to step and the
  // second 1.
  if (line != EpicLine::夸克) {
    for (const int change : {-1, 1}) {
      row.add(ui.stepButton(nameOf(line), change, [&epic, line, change] { epic.step(line, change); }));
    }
  }
  // Its "?" stands outside the card, in the one column that every tab's "?" keep.
  Control& card =
      ui.card({row,
               ui.row({progress.fontSize(18).height(28).stretch(), units.fontSize(22).align(Align::right).width(208)})})
          .padding(8)
          .spacing(6);
  // Card and "?" follow the build button's visibility, so showing or hiding that one control does
  // it for the whole line.
  return ui.row({card.stretch(), ui.helpButton(cat(nameOf(line), "help"))}).shownWith(build.button);
}

Control& structureRow(Stage& ui, EpicStructure structure) {
  Epic& epic = ui.useEpic;
  Control& button = epic.structures[structure].button.onAction([&epic, structure] { epic.build(structure); });
  return ui.itemRow(button, {ui.helpButton(cat(nameOf(structure), "help"))});
}

}  // namespace

void layOutEpic(Stage& ui) {
  Epic& epic = ui.useEpic;
  Control& list = ui.list({
      ui.row({ui.text("诗学"), epic.MilepostTxt.stretch(), ui.helpButton("史诗里程碑help")}),
      ui.heading("史诗材料"),
  });
  for (const EpicLine line : all<EpicLine>()) list.add(lineCard(ui, line));
  list.add(ui.heading("史诗设施"));
  for (const EpicStructure structure : all<EpicStructure>()) list.add(structureRow(ui, structure));
  ui.tab(ui.useMain.EpicSelect, epic.EpicMenu, {list}).onShow([&epic] { epic.refresh(); });
}

}  // namespace kelvoran
