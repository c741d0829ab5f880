#include "governance/parliament.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

Control& billRow(Stage& ui, BillButton& row) {
  Parliament& parliament = ui.useParliament;
  row.button.setText(nameOf(row.bill))
      .add({row.cost.look(Look::caption), row.level.width(88).align(Align::right)})
      .onAction([&parliament, bill = row.bill] { parliament.LvUp(bill); });
  return ui.itemRow(row.button, {ui.helpButton(topicOf(row.bill))});
}

Control& dailyTasks(Stage& ui) {
  Parliament& parliament = ui.useParliament;
  const auto task = [&](DailyTask id, Control& caption) -> Control& {
    return ui.row({parliament.taskMarks[id].size(40, 40), caption.stretch()});
  };
  const auto purchase = [&](DailyTask id, Control& caption) -> Control& {
    Control& buy = ui.button(cat("ChangeQ", number(id)), "兑换", [&parliament, id] { parliament.buySeat(id); });
    return task(id, caption).add(buy.look(Look::primary).width(120));
  };
  return ui.card({
      ui.row({parliament.MSGM.stretch(), parliament.MSGQ}),
      ui.caption("每项任务每天可以完成一次，获得1个众议院席位"),
      parliament.TimeBug.setText("<color=red>发生过时间扭曲的周目无法完成日常任务</color>"),
      task(DailyTask::watchAdvert, ui.text("1.使用资本主义之力")),
      task(DailyTask::exportSave, ui.text("2.复制存档文本")),
      purchase(DailyTask::payChakra, parliament.Q3Txt),
      purchase(DailyTask::payBadges, parliament.Q4Txt),
  });
}

}  // namespace

void layOutParliament(Stage& ui) {
  Parliament& parliament = ui.useParliament;
  Control& longTerm = ui.panel({ui.heading("长期议案")});
  Control& shortTerm = ui.panel({
      ui.row({ui.heading("短期议案").stretch(),
              ui.button("召开选举(1)", "召开选举", [&parliament] { parliament.proposeElection(); }).width(200)}),
      parliament.MSGs.setText("完成军事.侦查敌情后解锁短期议案").look(Look::caption),
  });
  for (BillButton& row : parliament.bills) {
    (std::holds_alternative<LongBill>(row.bill) ? longTerm : shortTerm).add(billRow(ui, row));
  }

  Control& confirm = ui.button("LvUpOk", "通过议案", [&parliament] { parliament.LvUpOk(); });
  ui.dialog(parliament.ParliamentMenu, {.title = "议会", .size = DialogSize::full, .modal = true, .confirm = &confirm},
            {ui.card({parliament.MSG}), ui.list({longTerm, shortTerm, ui.heading("日常任务"), dailyTasks(ui)})})
      .onShow([&parliament] { parliament.PointCheck(); });

  Control& elect = ui.button("召开选举(2)", "召开", [&parliament] { parliament.holdElection(); });
  ui.dialog(parliament.Election, {.title = "召开选举", .size = DialogSize::small, .modal = true, .confirm = &elect},
            {ui.card({parliament.ElectionTxt})});
}

}  // namespace kelvoran
