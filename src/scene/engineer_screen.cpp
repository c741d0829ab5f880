/*
 * Builds the engineering tab and the dialog for putting in materials. The row functions share
 * projectRow for a card with its gauge and besideItsHelp for the "?" next to it, and differ in the
 * buttons that they add between. Engineer owns the cards and gauges and does the work; the
 * handlers just pass it a project, divisor, material or place. Tab and dialog both run NewDate
 * whenever they show.
 */
#include <functional>

#include "core/main_controller.h"
#include "realm/engineer.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

constexpr int smallType = 20;
constexpr int timeChamberNumber = 102;

// The values become the last digit of the names that actionName makes, so reordering them or
// changing the first one renames buttons.
enum class ProjectAction : std::uint8_t { help = 1, fifth, half, everything, automatic };

struct Share {
  ProjectAction action;
  int divisor;
  std::string_view label;
};

constexpr Share shares[] = {
    {ProjectAction::fifth, 5, "1/5"},
    {ProjectAction::half, 2, "1/2"},
    {ProjectAction::everything, 1, "全部"},
};

// Project and action are written one after the other, not added: half for project 3 gives
// SwitchEngineer(33), and everything for the time chamber, 102, gives SwitchEngineer(1024).
std::string actionName(int project, ProjectAction action) {
  return cat("SwitchEngineer(", project, number(action), ")");
}

Control& square(Control& button) { return button.width(touchSize).padding(4).fontSize(smallType); }

Control& gaugeOf(Stage& ui, ProjectGauge& gauge) {
  return ui.panel({gauge.Txt.fontSize(22), gauge.Val.fontSize(17).height(28).wideHeight(0)}).spacing(2);
}

Control& projectRow(Stage& ui, ProjectControls& controls) {
  return controls.row.look(Look::card).padding(8).spacing(6).add(gaugeOf(ui, controls.gauge).stretch());
}

// Each handler copies both invest and its share, because the buttons outlive this call and the
// function object that the caller passed in.
void addShares(Stage& ui, Control& row, int project, const std::function<void(int divisor)>& invest) {
  for (const Share& share : shares) {
    row.add(
        square(ui.button(actionName(project, share.action), share.label, [invest, share] { invest(share.divisor); })));
  }
}

Control& helpButton(Stage& ui, std::string_view name, int project) {
  // The handler keeps the view, not a copy of the text, so name must refer to text that lives as
  // long as the button, as a string literal does.
  return ui.helpButton(cat(name, "help"), [&engineer = ui.useEngineer, name] { engineer.explain(name); })
      .alsoNamed(actionName(project, ProjectAction::help));
}

/// The card with its "?" outside it, in the one column that every tab's "?" keep. It shows while the card does.
Control& besideItsHelp(Stage& ui, Control& card, Control& help) {
  return ui.row({card.stretch(), help}).shownWith(card);
}

Control& ordinaryRow(Stage& ui, Project project) {
  Engineer& engineer = ui.useEngineer;
  ProjectControls& controls = engineer.projects[project];
  Control& row = projectRow(ui, controls);
  // The project is bound here, so addShares deals with divisors alone. That lets the time chamber,
  // which has a number but is no Project, use the same three buttons with another handler.
  addShares(ui, row, number(project), [&engineer, project](int divisor) { engineer.investShare(project, divisor); });
  square(controls.Auto).setText("自动").alsoNamed(actionName(number(project), ProjectAction::automatic));
  controls.Auto.onAction([&engineer, project] { engineer.AutoEngineer(project); });
  return besideItsHelp(ui, row.add(controls.Auto), helpButton(ui, nameOf(project), number(project)));
}

Control& timeChamberRow(Stage& ui) {
  Engineer& engineer = ui.useEngineer;
  Control& row = projectRow(ui, engineer.EngineerEX2);
  addShares(ui, row, timeChamberNumber, [&engineer](int divisor) { engineer.精神时间屋(divisor); });
  return besideItsHelp(ui, row, helpButton(ui, "精神时间屋", timeChamberNumber));
}

Control& shoddyWorksRow(Stage& ui) {
  Engineer& engineer = ui.useEngineer;
  // This row has no share buttons, since the project is just switched. Its extra names carry 99
  // for the switch and 0 for the help, apart from the scheme of actionName.
  Control& row =
      projectRow(ui, engineer.EngineerEX3)
          .add(square(engineer.EngineerEX3.Auto).setText("自动").alsoNamed("豆腐渣工程(99)").onAction([&engineer] {
            engineer.switchShoddyWorks();
          }));
  return besideItsHelp(ui, row, ui.helpButton("豆腐渣工程help", [&engineer] {
                                    engineer.explainShoddyWorks();
                                  }).alsoNamed("豆腐渣工程(0)"));
}

Control& pandoraRow(Stage& ui) {
  Engineer& engineer = ui.useEngineer;
  // The button puts in nothing by itself: it opens EX1Menu, where a material and an amount are
  // chosen and EX1buttonOK calls SetEX1OK.
  Control& row =
      projectRow(ui, engineer.EngineerEX1)
          .add(ui.opener("投入素材", engineer.EX1Menu).alsoNamed("潘多拉魔盒").fontSize(smallType).width(134));
  return besideItsHelp(ui, row, ui.helpButton("潘多拉魔盒help"));
}

Control& settings(Stage& ui) {
  Engineer& engineer = ui.useEngineer;
  // This helper runs only while settings does, so it may capture by reference. The handler that it
  // makes lives on with the button and therefore takes its own copy of divisor.
  const auto share = [&](Button& button, int divisor, std::string_view label) -> Control& {
    return button.setText(label).alsoNamed(cat("SetAuto(", divisor, ")")).stretch().onAction([&engineer, divisor] {
      engineer.SetAuto(divisor);
    });
  };
  engineer.AutoBegin.setText("解锁时开启自动").alsoNamed("SetAutoOnBegin").onAction([&engineer] {
    engineer.SetAutoOnBegin();
  });
  return ui.panel({
      ui.heading("自动投入"),
      ui.row({share(engineer.AutoSet5, 5, "投入1/5"), share(engineer.AutoSet2, 2, "投入1/2"),
              share(engineer.AutoSet1, 1, "投入全部"), ui.helpButton("设置工程自动help")}),
      ui.row({
          ui.button("SetAutoAll(true)", "全部开启", [&engineer] { engineer.SetAutoAll(true); }).stretch(2),
          ui.button("SetAutoAll(false)", "全部关闭", [&engineer] { engineer.SetAutoAll(false); }).stretch(2),
          engineer.AutoBegin.stretch(3),
      }),
  });
}

void layOutPandoraDialog(Stage& ui) {
  Engineer& engineer = ui.useEngineer;
  Control& materials = ui.grid(2);
  for (const Material material : all<Material>()) {
    Control& button = engineer.MiracleBox[material].setText(nameOf(material)).add(engineer.MiracleBoxNum[material]);
    button.alsoNamed(cat("SetEX1Type(", number(material), ")"));
    materials.add(button.onAction([&engineer, material] { engineer.SetEX1Type(material); }));
  }
  Control& amounts = ui.row();
  for (std::size_t place = 0; place < Engineer::pandoraAmounts.size(); ++place) {
    // Engineer is told the place, not the amount: the first button shows pandoraAmounts[0] and
    // calls SetEX1X(0). Reordering the array therefore changes what each place stands for.
    Control& button = engineer.MiracleBoxX[place].write(Engineer::pandoraAmounts[place]).padding(4).stretch();
    button.alsoNamed(cat("SetEX1X(", static_cast<int>(place), ")"));
    amounts.add(button.onAction([&engineer, place] { engineer.SetEX1X(place); }));
  }
  amounts.add(engineer.EX1buttonOK.setText("投入").alsoNamed("SetEX1OK").width(140).onAction([&engineer] {
    engineer.SetEX1OK();
  }));
  // Only the materials are in a list, so they scroll while the gauge above and the amounts with
  // their button below stay in sight.
  ui.dialog(engineer.EX1Menu, {.title = "投入奇迹素材"},
            {gaugeOf(ui, engineer.EX1Gauge).look(Look::card), ui.list({materials}), amounts})
      .onShow([&engineer] { engineer.NewDate(); });
}

}  // namespace

void layOutEngineering(Stage& ui) {
  Engineer& engineer = ui.useEngineer;
  Control& list = ui.list();
  // The ordinary projects come in the order of the enum; the special ones and the automatic
  // settings follow them.
  for (const Project project : all<Project>()) list.add(ordinaryRow(ui, project));
  list.add({timeChamberRow(ui), shoddyWorksRow(ui), pandoraRow(ui), settings(ui)});
  ui.tab(ui.useMain.EngineerSelect, engineer.EngineerMenu, {list}).onShow([&engineer] { engineer.NewDate(); });
  layOutPandoraDialog(ui);
}

}  // namespace kelvoran
