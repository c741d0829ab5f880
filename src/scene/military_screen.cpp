#include "core/main_controller.h"
#include "governance/restart.h"
#include "help/help.h"
#include "help/situation.h"
#include "interface/ad_buff.h"
#include "research/science.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tech_row.h"

namespace kelvoran {
namespace {

constexpr int duelLabelWidth = 130;

/// Gives a button its action, and the action's name unless it has one of its own.
Control& bindAction(Control& button, std::string_view label, std::string actionName, Action action) {
  if (button.name().empty()) {
    button.named(std::move(actionName));
  } else {
    button.alsoNamed(std::move(actionName));
  }
  return button.setText(label).onAction(std::move(action));
}

Control& invasionCard(Stage& ui, Target target) {
  Invasions& invasions = ui.useScience.invasions;
  Invasions::Controls& controls = invasions.targets[target];
  const auto bound = [&](Control& button, std::string_view label, InvasionAction action) -> Control& {
    return bindAction(button, label, cat("SwitchInvasion(", number(target) * 10 + number(action), ")"),
                      [&invasions, target, action] { invasions.SwitchInvasion(target, action); });
  };
  // Its "?" stands outside the card, in the one column that every tab's "?" keep.
  Control& help = bound(ui.helpButton(topicOf(target)), "?", InvasionAction::help);
  controls.card.look(Look::card)
      .add({
          ui.panel({ui.heading(nameOf(target)), controls.verdict.look(Look::caption)}).spacing(0),
          controls.progress,
          ui.grid(4,
                  {
                      bound(ui.make(Kind::button), "1/5", InvasionAction::pourFifth),
                      bound(ui.make(Kind::button), "1/2", InvasionAction::pourHalf),
                      bound(ui.make(Kind::button), "全部", InvasionAction::pourAll),
                      bound(controls.automatic, "自动", InvasionAction::switchAuto),
                  }),
      });
  return ui.row({controls.card.stretch(), help}).shownWith(controls.card);
}

Control& duelCard(Stage& ui) {
  Duels& duels = ui.useScience.duels;
  const auto bound = [&](Control& button, std::string_view label, DuelAction action) -> Control& {
    return bindAction(button, label, cat("DoVS(", number(action), ")"), [&duels, action] { duels.DoVS(action); });
  };
  const auto share = [&](std::string_view label, DuelAction action) -> Control& {
    return bound(ui.make(Kind::button), label, action).stretch();
  };
  return duels.VSGroup.look(Look::card)
      .add({
          ui.row({
              ui.panel({duels.VSButtonTXT.look(Look::heading), duels.VSHard.look(Look::caption)}).spacing(0).stretch(),
              bound(ui.helpButton("讲道理help"), "规则", DuelAction::rules).width(100),
              bound(duels.helpButton, "?", DuelAction::help).look(Look::help).size(touchSize, touchSize),
          }),
          duels.VSVal,
          duels.VSp.add({
              ui.text("武力攻击").width(duelLabelWidth),
              share("1/5", DuelAction::forceFifth),
              share("1/2", DuelAction::forceHalf),
              share("全部", DuelAction::forceAll),
              bound(duels.VSAuto1, "自动", DuelAction::switchForce).stretch(),
          }),
          duels.VSc.add({
              ui.text("讲道理").width(duelLabelWidth),
              share("1/5", DuelAction::reasonFifth),
              share("1/2", DuelAction::reasonHalf),
              share("全部", DuelAction::reasonAll),
              bound(duels.VSAuto2, "自动", DuelAction::switchReason).stretch(),
          }),
          bound(duels.VSr, "撤退", DuelAction::retreat),
      });
}

void crossingDialog(Stage& ui) {
  Science& military = ui.useScience;
  Control& confirm = ui.button("探索次元", "探索次元", [&military] { military.探索次元(); });
  ui.dialog(
      military.T25P, {.title = "次元超越", .size = DialogSize::small, .confirm = &confirm},
      {ui.text(
          "裂缝的另一边一切都是未知，非常危险。\n\n进入其他次元后，全局生产会因<color='red'>位面斥力</color>大幅下降，本周目内无法撤回。确定要出发吗？")});
}

void challengeDialogs(Stage& ui) {
  Challenges& challenges = ui.useScience.challenges;
  Control& rows = ui.list({challenges.noChallenge.setText("本周目没有进行中的挑战").align(Align::centre)});
  for (const Trial trial : all<Trial>()) {
    rows.add(challenges.ChallengeList[trial]
                 .look(Look::card)
                 .add({
                     ui.text(nameOf(trial)).stretch(),
                     challenges.ChallengeWin[trial],
                     ui.button(cat("ChallengeStop(", number(trial), ")"), "退出",
                               [&challenges, trial] { challenges.ChallengeStop(trial); }),
                     ui.helpButton(cat(nameOf(trial), "help")).named(cat("ChallengeHelp[", number(trial), "]")),
                 }));
  }
  ui.dialog(challenges.ChallengeMenu, {.title = "挑战模式"}, {challenges.ChallengeScoreNow, rows});
  ui.dialog(
      challenges.ChallengeStopMenu,
      {.title = "退出挑战", .size = DialogSize::small, .confirm = &challenges.ChallengeStopButton.setText("确定退出")},
      {challenges.ChallengeStopTxt, ui.caption("退出后负面效果立即结束，本周目不再获得它的挑战分")});
}

void addSideRows(Stage& ui, Control& rows) {
  Science& military = ui.useScience;
  const auto explains = [&ui](Control& button, std::string_view topic) -> Control& {
    return button.onAction([&ui, topic] { ui.useHelp.SwitchHelp(topic); });
  };
  bindAction(military.buttonADOn, "AD", "ADSet", [&ui] { ui.useADbuff.ADSet(); }).width(80);
  bindAction(military.ButtonSituation, "局势分析", "Do局势分析help(菜单)", [&ui] { ui.useSituation.open(); })
      .alsoNamed("Do局势分析help(\"菜单\")")
      .alsoNamed("菜单")
      .alsoNamed("局势分析");
  bindAction(military.ButtonChallenge, "挑战模式", "ChallengeOpen",
             [&military] { military.challenges.ChallengeOpen(); });
  rows.add({
      ui.itemRow(explains(military.buttonTacticsEX2, "猎杀勇者help").setText("猎杀勇者"),
                 {military.buttonADOn, ui.helpButton("猎杀勇者help")}),
      ui.itemRow(
          military.ThreeChangesButton.alsoNamed("设置三段变身").onAction([&ui] { ui.useRestart.设置三段变身(); }),
          {ui.helpButton("设置三段变身help")}),
      ui.itemRow(military.buttonTacticsEND.setText("选择结局"), {ui.helpButton("选择结局help")}),
      ui.itemRow(military.buttonTacticsEND2.setText("已完成结局").setScheme(Scheme::green),
                 {ui.helpButton("已完成结局help")}),
      ui.itemRow(military.ButtonSituation, {ui.helpButton("局势分析help")}),
      ui.itemRow(military.ButtonChallenge, {ui.helpButton("挑战模式help").named("ChallengeModeHelp")}),
  });
}

}  // namespace

void layOutMilitary(Stage& ui) {
  Science& military = ui.useScience;
  Control& rows = ui.list({
      military.HumanAttackButton.look(Look::card).add(military.HumanAttackTxt.look(Look::caption).stretch()),
      ui.row({military.DimensionAttack.look(Look::card).add(military.DimensionAttackTxt.look(Look::caption)).stretch(),
              ui.helpButton("位面斥力help")})
          .shownWith(military.DimensionAttack),
      duelCard(ui),
  });
  for (const Tech tech : all<Tech>()) {
    if (isMilestone(tech)) rows.add(techRow(ui, tech));
  }
  for (const Target target : all<Target>()) rows.add(invasionCard(ui, target));
  addSideRows(ui, rows);
  ui.tab(ui.useMain.TacticsSelect, military.TacticsMenu, {rows}).onShow([&military] { military.refresh(); });
  crossingDialog(ui);
  challengeDialogs(ui);
}

}  // namespace kelvoran
