/*
 * Lays out the crafting tab, with its materials, artefacts and blade, the notice that counts
 * materials, and the dialog for strengthening the blade. The controls belong to `Miracle`; this
 * code arranges them, gives them their names and codes, and ties taps to its methods.
 * `MiracleCheck` runs when the tab is shown and after several of the taps, to bring the rows up to
 * date.
 */
#include "core/main_controller.h"
#include "governance/miracle.h"
#include "help/help.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

constexpr int actionWidth = 96;

/// The last digit of a control's code, which is its item's number times ten plus its action.
enum class Deed { explain = 1, make, automate };

// Item and action are joined as text: material 3 with `make` gives `SwitchMiracleA(32)`. That
// equals number times ten plus action only while an action has a single digit.
std::string code(Material material, Deed deed) { return cat("SwitchMiracleA(", number(material), number(deed), ")"); }

std::string code(Artefact artefact, Deed deed) { return cat("SwitchMiracleB(", number(artefact), number(deed), ")"); }

/// A row that starts with a name plate. Tapping the plate is as good as tapping the row's "?".
Control& plateRow(Stage& ui, Control& plate, Children actions, Control& help) {
  // The plate's handler keeps a reference to `help`, so that control must live as long as the
  // plate. It is added last and so follows the actions.
  return ui.itemRow(plate.onAction([&help] { help.tap(); }), actions).add(help);
}

Control& batchBar(Stage& ui) {
  Miracle& miracle = ui.useMiracle;
  // The return type is spelled out because a lambda would otherwise return a copy of the control.
  // `batch` is captured by value, as the parameter is gone by the time of a tap.
  const auto choice = [&miracle](Batch batch, std::string_view label) -> Control& {
    return miracle.AutoSet[batch]
        .setText(label)
        .alsoNamed(cat("SetAuto(", number(batch), ")"))
        .onAction([&miracle, batch] { miracle.SetAuto(batch); })
        .align(Align::centre)
        .width(actionWidth);
  };
  return ui.row({
      miracle.MiracleNumOn.setText("素材一览").alsoNamed("SetMiracle").onAction([&miracle] { miracle.SetMiracle(); }),
      ui.text("每次制作").align(Align::right).stretch(),
      choice(Batch::one, "+1"),
      choice(Batch::half, "1/2"),
      choice(Batch::all, "全部"),
      ui.helpButton("设置奇迹自动help"),
  });
}

Control& materialRow(Stage& ui, Material material) {
  Miracle& miracle = ui.useMiracle;
  Miracle::MaterialRow& row = miracle.materials[material];
  const std::string name(nameOf(material));
  row.craft.setText("制作").alsoNamed(name).alsoNamed(code(material, Deed::make)).onAction([&miracle, material] {
    miracle.craft(material);
    miracle.MiracleCheck();
  });
  row.automatic.setText("自动").alsoNamed(code(material, Deed::automate)).onAction([&miracle, material] {
    miracle.AutoOn(material);
  });
  // The handler owns a copy of the topic, since `name` ends with this function.
  Control& help = ui.helpButton(name + "help", [&ui, topic = name + "help"] {
    ui.useHelp.SwitchHelp(topic);
    ui.useMiracle.MiracleCheck();
  });
  return plateRow(ui, row.plate.setText(name).add(row.count),
                  {row.craft.width(actionWidth), row.automatic.width(actionWidth)},
                  help.alsoNamed(code(material, Deed::explain)));
}

/// The later artefacts' codes all buy, so their "?" has none and does not hold the automatic level-ups back.
Control& artefactHelp(Stage& ui, Artefact artefact) {
  const std::string topic = cat(nameOf(artefact), "help");
  if (artefact >= Artefact::EX咖喱棒) {
    // For these artefacts the code ending in 1 goes to the buying button, which also gets the one
    // ending in 2 from `artefactRow`.
    ui.useMiracle.artefacts[artefact].raise.alsoNamed(code(artefact, Deed::explain));
    return ui.helpButton(topic);
  }
  const auto explain = [&ui, topic] {
    ui.useMain.holdAutomation();
    ui.useHelp.SwitchHelp(topic);
    ui.useMiracle.MiracleCheck();
  };
  return ui.helpButton(topic, explain).alsoNamed(code(artefact, Deed::explain));
}

Control& artefactRow(Stage& ui, Artefact artefact) {
  Miracle& miracle = ui.useMiracle;
  Miracle::ArtefactRow& row = miracle.artefacts[artefact];
  const std::string name(nameOf(artefact));
  row.raise.setText("制作").alsoNamed(name).alsoNamed(code(artefact, Deed::make)).onAction([&miracle, artefact] {
    miracle.levelUp(artefact);
  });
  return plateRow(ui, row.plate.setText(name).add(row.level), {row.raise.width(actionWidth)},
                  artefactHelp(ui, artefact));
}

Control& bladeRow(Stage& ui) {
  Miracle& miracle = ui.useMiracle;
  miracle.KnifeDo.setText("强化").alsoNamed("屠人宝刀").onAction([&miracle] { miracle.屠人宝刀(); });
  return plateRow(ui, miracle.buttonKnife.add(miracle.KnifeName.align(Align::left).stretch()),
                  {miracle.KnifeDo.width(actionWidth)}, ui.helpButton("屠人宝刀help"));
}

// Builds one card for each rank, then puts each step's button on the card of its rank. The cards
// must be in the list's order of ranks, while the steps may come in any order of ranks.
void bladeDialog(Stage& ui) {
  Miracle& miracle = ui.useMiracle;
  Control& ranks = ui.list();
  for (int rank = 1; rank <= topBladeRank; ++rank) {
    // Each card names the rank that its steps lead to, so card 1 names rank 2. The top rank has no
    // successor and gets the closing text.
    const std::string aim =
        rank < topBladeRank ? cat("完成以下全部步骤，强化为", bladeName(rank + 1)) : "已强化至最高阶段";
    ranks.add(miracle.KnifeRank.at(static_cast<std::size_t>(rank)).add({ui.heading(bladeName(rank)), ui.caption(aim)}));
  }
  int place = 0;
  for (const BladeStep& step : bladeSteps()) {
    // `KnifeStep` counts from 0 and `KnifeRank` from 1. `place` is raised only in the alias below,
    // so the first step has both button 0 and code 0.
    Control& button = miracle.KnifeStep.at(static_cast<std::size_t>(place));
    button.setText(describe(step)).alsoNamed(cat("屠人宝刀升级(", place++, ")"));
    // Captures the step by reference, so what `bladeSteps` hands out must outlive the dialog.
    button.onAction([&miracle, &step] { miracle.屠人宝刀升级(step); });
    miracle.KnifeRank.at(static_cast<std::size_t>(step.rank)).add(button);
  }
  ui.dialog(miracle.KnifeMenu, {.title = "强化屠人宝刀"}, {ranks});
}

}  // namespace

void layOutCrafting(Stage& ui) {
  Miracle& miracle = ui.useMiracle;
  Control& list = ui.list({ui.heading("奇迹素材")});
  for (const Material material : all<Material>()) list.add(materialRow(ui, material));
  list.add(ui.heading("奇迹宝具"));
  for (const Artefact artefact : all<Artefact>()) {
    list.add(artefactRow(ui, artefact));
    // This row belongs to no `Artefact`, so the loop slips it in behind its neighbour. It has a
    // plate and a help button but no action.
    if (artefact == Artefact::结晶增幅装置) {
      list.add(plateRow(ui, miracle.buttonMiracleEX1.setText("神龙给的内裤").align(Align::left), {},
                        ui.helpButton("神龙给的内裤help")));
    }
  }
  list.add(bladeRow(ui));

  ui.tab(ui.useMain.MiracleSelect, miracle.MiracleMenu, {batchBar(ui), list}).onShow([&miracle] {
    miracle.MiracleCheck();
  });
  // It keeps clear, so that the pop-ups in front of the meadow stand clear of it as of the warning.
  // Two columns of names and counts, each material always in the same one.
  Control& columns = ui.row().spacing(24);
  for (const bool odd : {true, false}) {
    Control& column = ui.panel().spacing(0);
    for (const Material material : all<Material>()) {
      // The first pass keeps materials 1, 3, 5 and so on, the second 2, 4, 6. Hence a material's
      // column depends on its number alone, not on what is in stock.
      if ((number(material) % 2 == 1) != odd) continue;
      Miracle::MaterialCount& line = miracle.counts[material];
      column.add(
          line.line.spacing(12).add({line.name.fontSize(17), line.count.fontSize(17).align(Align::right).stretch()}));
    }
    columns.add(column);
  }
  miracle.MiracleNum.look(Look::card)
      .at(1, 1)
      .padding(10)
      .spacing(0)
      .keepsClear()
      .add({columns, miracle.MiracleNumTxt.fontSize(17)});
  // Clear of the window's edges, as the other notices are.
  ui.notices.add(miracle.overlayLayer.padding(12).add(miracle.MiracleNum).shownWith(miracle.MiracleMenu));
  bladeDialog(ui);
}

}  // namespace kelvoran
