/*
 * Lays out two modal dialogs, one for expansion permits and one for automatic building. In both,
 * the toggles report to handlers of Permits or AutoBuild as they are tapped, and ExtensionOK or
 * AutoBuildOK runs only from the confirm button at the foot. Lands and buildings have handlers of
 * their own, and the automatic entries are spread over four sections.
 */
#include "governance/politics.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

// Land names use ExtensionSetChangeEX and building names ExtensionSetChange, so a land and a
// building with the same number do not clash. The title also gives the help topic, as in
// "公有用地help".
Control& landRow(Stage& ui, Land land, std::string_view title) {
  Permits& permits = ui.usePolitics.permits;
  Control& button =
      permits.lands[land].button.setText(title).alsoNamed(cat("ExtensionSetChangeEX(", number(land), ")"));
  button.onAction([&permits, land] { permits.ExtensionSetChangeEX(land); });
  return ui.itemRow(button, {ui.helpButton(cat(title, "help"))});
}

Control& fillSection(Stage& ui, Control& panel, AutoSection section, std::string_view title) {
  AutoBuild& dialog = ui.usePolitics.autoBuild;
  Control& rows = ui.grid(2);
  // Every call scans all entries and keeps those of its section, so an entry whose section is not
  // passed by layOutAutoBuild gets no row. The action holds a reference to the entry, which must
  // therefore stay where it is in dialog.entries.
  for (AutoBuild::Entry& entry : dialog.entries) {
    if (entry.section != section) continue;
    entry.toggle.onAction([&dialog, &entry] { dialog.AutoBuildSetChange(entry); });
    rows.add(ui.itemRow(entry.toggle, {entry.badge.fontSize(20).width(88).padding(6)}).spacing(2));
  }
  Control& select = ui.button(cat("AutoSetAuto(", number(section), ")"), "自动选择",
                              [&dialog, section] { dialog.AutoSetAuto(section); });
  // The panel comes from the caller and is returned, so a section can live in a fresh panel or in
  // one that AutoBuild owns.
  return panel.add({ui.row({ui.heading(title).stretch(), select.look(Look::quiet).width(180)}), rows});
}

}  // namespace

void layOutPermits(Stage& ui) {
  Permits& permits = ui.usePolitics.permits;
  Control& buildings = ui.grid(3);
  for (const Building building : expandableBuildings()) {
    buildings.add(permits.ExtensionButton[building]
                      .alsoNamed(cat("ExtensionSetChange(", number(building), ")"))
                      .onAction([&permits, building] { permits.ExtensionSetChange(building); }));
  }
  Control& confirm = ui.button("ExtensionOK", "确定", [&permits] { permits.ExtensionOK(); });
  ui.dialog(
      permits.ExtensionMenu, {.title = "扩建许可", .size = DialogSize::full, .modal = true, .confirm = &confirm},
      {
          ui.card({permits.ExtensionInf, ui.caption("确定后，本周目内不能收回")}),
          ui.list({landRow(ui, Land::公有用地, "公有用地"), landRow(ui, Land::万魔殿用地, "万魔殿用地"), buildings}),
      });
}

void layOutAutoBuild(Stage& ui) {
  AutoBuild& dialog = ui.usePolitics.autoBuild;
  Control& clear = ui.button("AutoBuildOff", "全部取消", [&dialog] { dialog.AutoBuildOff(); }).width(180);
  Control& confirm = ui.button("AutoBuildOK", "确定", [&dialog] { dialog.AutoBuildOK(); });
  // Only the text is set here; this function does not decide when the line is visible.
  dialog.AutoBuildTimeBug.setText("<color=red>发生过时间扭曲的周目无法自主建设</color>");
  // The last section fills AutoPandaemonium, a member of AutoBuild, which can thus reach that
  // section as a whole; the other three use panels that only the stage owns.
  ui.dialog(dialog.AutoBuildMenu, {.title = "自主建设", .size = DialogSize::full, .modal = true, .confirm = &confirm},
            {
                ui.card({ui.row({dialog.AutoBuildInf.stretch(), clear.look(Look::quiet)}), dialog.AutoBuildTimeBug}),
                ui.list({
                    fillSection(ui, ui.panel(), AutoSection::buildings, "生产"),
                    fillSection(ui, ui.panel(), AutoSection::powerUnits, "电能"),
                    fillSection(ui, ui.panel(), AutoSection::policies, "政策"),
                    fillSection(ui, dialog.AutoPandaemonium, AutoSection::temples, "万魔殿"),
                }),
            });
}

}  // namespace kelvoran
