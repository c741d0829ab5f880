#include "core/main_controller.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

void layOutMadant(Stage& ui) {
  Gathering& gathering = ui.useMain.gathering;
  Control& cast = ui.button("use玛丹特", "发动", [&gathering] {
    gathering.use玛丹特();
    gathering.MadantPanel.hide();
  });
  ui.dialog(gathering.MadantPanel, {.title = "玛丹特", .size = DialogSize::small, .confirm = &cast},
            {ui.card({gathering.MDTMSG.align(Align::centre)})})
      .onShow([&gathering] { gathering.Check玛丹特(); });
  gathering.Check玛丹特();
}

void layOutNotices(Stage& ui) {
  Main& main = ui.useMain;
  Production& production = main.production;
  production.DragonBallPanel.add(production.DragonBallMSG.align(Align::centre));
  // In the corner of its tab, so that the tab keeps its label on one line whether the dot shows or not.
  main.OverlordSelect.add(production.DB7.setText("🟠").fontSize(16).at(1, 0));
  // Clear of the warning and the hero that stand in the same meadow, and of each other.
  ui.popUps.add({
      main.gathering.ODMSG.look(Look::notice).align(Align::centre).at(0.5F, 0.3F).keepsClear(),
      ui.timed(production.DragonBallPanel, announcementSeconds).look(Look::notice).at(0.5F, 0.2F).keepsClear(),
      main.catchUp.LeavePanel.setText("正在计算离线收益…").look(Look::notice).at(0.5F, 0.5F).keepsClear(),
  });
}

}  // namespace

void layOutEconomy(Stage& ui) {
  ui.counters.named("ClickDate").onAction([&gathering = ui.useMain.gathering] { gathering.ClickDate(); });
  layOutMadant(ui);
  layOutNotices(ui);
}

}  // namespace kelvoran
