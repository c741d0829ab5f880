#include "core/main_controller.h"
#include "governance/parliament.h"
#include "governance/politics.h"
#include "help/help.h"
#include "interface/setup.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

// Scripts also know a row's controls by a code: ten times the row's number, plus the action's.
constexpr int extraNumbers = 100;
constexpr int restScheduleNumber = 201;

/// An item's button, its two steps and its help, which all go to one handler.
template <class Handler>
Control& policyRow(Stage& ui, Button& button, std::string_view item, int rowNumber, Handler handle) {
  const auto run = [&](PolicyAction action) -> Action { return [handle, action] { handle(action); }; };
  const auto coded = [&](Control& control, PolicyAction action) -> Control& {
    return control.alsoNamed(cat("SwitchPolitics(", rowNumber * 10 + number(action), ")"))
        .alsoNamed(cat(item, "(", number(action), ")"));
  };
  using enum PolicyAction;
  button.setText(item).alsoNamed(std::string(item)).onAction(run(buy));
  return ui.itemRow(coded(button, buy), {
                                            coded(ui.stepButton(item, -1, run(lower)), lower),
                                            coded(ui.stepButton(item, +1, run(raise)), raise),
                                            coded(ui.helpButton(cat(item, "help"), run(help)), help),
                                        });
}

/// A figure cannot be bought, so a tap on it explains it.
Control& figureRow(Stage& ui, LevelButton& figure, std::string_view caption, const std::string& topic) {
  figure.button.setText(caption).onAction([&ui, topic] { ui.useHelp.SwitchHelp(topic); });
  return ui.itemRow(figure.button, {ui.helpButton(topic)});
}

Control& figures(Stage& ui) {
  Politics& politics = ui.usePolitics;
  politics.permitCount.button.setText("扩建许可")
      .alsoNamed("ExtensionOpen")
      .alsoNamed("扩建许可")
      .onAction([&politics] { politics.permits.ExtensionOpen(); });
  // One to a line, so that their "?" stand in the one column that every tab's "?" keep.
  return ui.panel({
      figureRow(ui, politics.colonies, "殖民地", "do殖民地help"),
      figureRow(ui, politics.tariff, "关税", "do关税help"),
      figureRow(ui, politics.chamber, "商会议员", "商会议员help"),
      figureRow(ui, politics.manaGathering, "魔力聚集", "do魔力聚集help"),
      figureRow(ui, politics.deduction, "战术推演", "do战术推演help"),
      figureRow(ui, politics.persuasion, "以理服人", "以理服人help"),
      ui.itemRow(politics.permitCount.button, {ui.helpButton("扩建许可help")}),
      figureRow(ui, politics.strike, "罢工游行", "罢工游行help"),
  });
}

Control& dialogButtons(Stage& ui) {
  Politics& politics = ui.usePolitics;
  Control& bonuses =
      ui.dialog(ui.panel().named("AllBuffMenu"), {.title = "全局加成"}, {ui.list({ui.card({ui.useHelp.AllBuffTxt})})});
  bonuses.onShow([&ui] { ui.useHelp.SwitchHelp("do全局加成help"); });
  return ui.row({
      politics.buttonParliament.setText("议会").stretch().onAction(
          [&ui] { ui.useParliament.ParliamentMenu.hide().show(); }),
      politics.buttonAllBuff.setText("全局加成").alsoNamed("do全局加成help").stretch().onAction([&bonuses] {
        bonuses.hide().show();
      }),
      politics.buttonLvSet.setText("分配方案").alsoNamed("OpenLvSet").stretch().onAction([&ui] {
        ui.useSetup.presets.OpenLvSet();
      }),
  });
}

}  // namespace

void layOutPolitics(Stage& ui) {
  Politics& politics = ui.usePolitics;
  Control& list = ui.list({dialogButtons(ui), figures(ui)});
  for (const Policy policy : all<Policy>()) {
    list.add(policyRow(ui, politics.policies[policy].button, nameOf(policy), number(policy),
                       [&politics, policy](PolicyAction action) { politics.SwitchPolitics(policy, action); }));
  }
  for (const PolicyExtra extra : all<PolicyExtra>()) {
    list.add(policyRow(ui, politics.extras[extra].button, nameOf(extra), extraNumbers + number(extra),
                       [&politics, extra](PolicyAction action) { politics.SwitchPolitics(extra, action); }));
  }
  list.add(policyRow(ui, politics.restSchedule.button, "调整作息", restScheduleNumber,
                     [&politics](PolicyAction action) { politics.调整作息(action); }));

  Control& kind = politics.dragonBallKind.button.setText("切换龙珠类型").alsoNamed("切换龙珠类型");
  list.add(ui.itemRow(kind.onAction([&politics] { politics.切换龙珠类型(); }), {ui.helpButton("切换龙珠类型help")}));

  ui.tab(ui.useMain.PoliticsSelect, politics.PoliticsMenu, {list}).onShow([&politics] { politics.refresh(); });
}

}  // namespace kelvoran
