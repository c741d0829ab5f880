/*
 * Lays out the temples' tab and the small dialog about the level limit. Pandaemonium owns the
 * controls and handles each tap, while opening the tab runs PandaemoniumCheck.
 */
#include "core/main_controller.h"
#include "realm/pandaemonium.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

Control& templeRow(Stage& ui, Temple temple) {
  Pandaemonium& hall = ui.usePandaemonium;
  Control& lower = hall.LvDownButton[temple].setText("−").width(touchSize);
  // The button answers to two names: one by number, such as DoLvDown(3), and one made of the
  // temple's name and "-1".
  lower.alsoNamed(cat("DoLvDown(", number(temple), ")")).alsoNamed(cat(nameOf(temple), "-1"));
  lower.onAction([&hall, temple] { hall.DoLvDown(temple); });
  Control& raise = hall.temples[temple].button.onAction([&hall, temple] { hall.levelUp(temple); });
  return ui.itemRow(raise, {lower, ui.helpButton(cat(nameOf(temple), "help"))});
}

}  // namespace

void layOutTemples(Stage& ui) {
  Pandaemonium& hall = ui.usePandaemonium;
  // The totals stand beside the list and not in it, so they stay in sight while the temples
  // scroll.
  Control& totals = ui.row({
      ui.button("合计等级上限", "合计等级", [&hall] { hall.合计等级上限(); })
          .look(Look::quiet)
          .stretch()
          .add(hall.totalLv),
      hall.lvDownSwitch.setText("降级").alsoNamed("降级按钮").width(136).onAction([&hall] { hall.降级按钮(); }),
  });
  Control& list = ui.list();
  for (const Temple temple : all<Temple>()) list.add(templeRow(ui, temple));
  ui.tab(ui.useMain.PandaemoniumSelect, hall.PandaemoniumMenu, {totals, list}).onShow([&hall] {
    hall.PandaemoniumCheck();
  });
  ui.dialog(hall.MaxLvMSG, {.title = "等级上限", .size = DialogSize::small}, {ui.card({hall.MaxLvMSG_t})});
}

}  // namespace kelvoran
