#include "core/state/numbers.h"
#include "governance/restart.h"
#include "research/challenge_score.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

constexpr int costWidth = 150;

/// A button that bears its own name as its caption, and the "?" of the same name.
Control& explainedRow(Stage& ui, Control& button) {
  return ui.itemRow(button.setText(button.name()), {ui.helpButton(button.name() + "help")});
}

Control& offerRow(Stage& ui, Restart::Offer& offer) {
  return explainedRow(ui, offer.button.add({offer.level, offer.cost.align(Align::right).width(costWidth)}));
}

Control& experienceCard(Stage& ui) {
  Restart& restart = ui.useRestart;
  return ui
      .row({
          ui.panel({restart.NowExpTxt.look(Look::heading), ui.caption("用经验学习下面的技能\n效果永久保留")}).stretch(),
          restart.GetExpTXT.fontSize(18).stretch(),
          ui.panel({ui.helpButton("经验计算方法help"), ui.spacer()}),
      })
      .look(Look::card);
}

Control& perkList(Stage& ui) {
  Restart& restart = ui.useRestart;
  Control& list = ui.list();
  for (const Perk perk : all<Perk>()) {
    restart.perks[perk].button.alsoNamed(cat("DoExp", number(perk))).onAction([&restart, perk] {
      restart.DoExp(perk);
    });
    list.add(offerRow(ui, restart.perks[perk]));
  }
  return list;
}

/// A page opens below the perks and takes most of their room.
Control& page(Stage& ui, Control& menu, Control& summary, Control& list) {
  Control& close = ui.button("Fold", "收起", [&menu] { menu.hide(); }).look(Look::quiet);
  return menu.look(Look::card).stretch(4).add({ui.row({summary.stretch(), close.width(120)}), list});
}

Control& transcendencePage(Stage& ui) {
  Restart& restart = ui.useRestart;
  const auto switchStart = [&restart] { restart.从世界大战开始(); };
  restart.ButtonSChange.alsoNamed("SExpChange").add(ui.text("20经验换1超越")).onAction([&restart] {
    restart.exchange();
  });
  restart.ButtonStartPoint.alsoNamed("从世界大战开始")
      .setText(restart.ButtonStartPoint.name())
      .align(Align::left)
      .onAction(switchStart);
  Control& list = ui.list({
      explainedRow(ui, restart.ButtonSChange),
      ui.itemRow(restart.ButtonStartPoint, {restart.ButtonStartPointOn.width(touchSize).onAction(switchStart),
                                            ui.helpButton("从世界大战开始游戏help")}),
  });
  for (Restart::SkillOffer& offer : restart.skills) {
    offer.button.alsoNamed(cat("SExp", number(offer.skill), when(offer.tier > 0, "(", offer.tier - 1, ")")));
    offer.button.onAction([&restart, &offer] { restart.SExp(offer); });
    list.add(offerRow(ui, offer));
  }
  return page(ui, restart.SExpMenu, restart.NowSExpTxt.look(Look::heading), list);
}

Control& challengePage(Stage& ui) {
  Restart& restart = ui.useRestart;
  Control& list = ui.list();
  for (const Trial trial : all<Trial>()) {
    Restart::ChallengeChoice& choice = restart.challenges[trial];
    choice.button.alsoNamed(cat("DoChallenge(", number(trial), ")"))
        .add({ui.text(cat(scoreOf(trial), "分")), choice.state.align(Align::right).width(110)})
        .onAction([&restart, trial] { restart.DoChallenge(trial); });
    list.add(explainedRow(ui, choice.button));
  }
  Control& score = ui.panel({restart.ChallengeScoreNow, restart.ChallengeScoreBuff.look(Look::caption)}).spacing(0);
  return page(ui, restart.ChallengeMenu, score, list);
}

void perkScreen(Stage& ui) {
  Restart& restart = ui.useRestart;
  restart.SExpSelect.setText("超越").alsoNamed("SExpOpen").onAction([&restart] { restart.SExpOpen(); });
  restart.ChallengeSelect.setText("挑战模式").alsoNamed("ChallengeOpen").onAction([&restart] {
    restart.ChallengeOpen();
  });
  Control& pageBar = ui.row({
      restart.SExpSelect.stretch(),
      ui.itemRow(restart.ChallengeSelect, {ui.helpButton("挑战模式help")}).stretch(),
  });
  Control& confirm = ui.button("确认重置", "确认重置", [&restart] { restart.确认重置(); });
  ui.dialog(restart.ReStartMenu, {.title = "时之沙", .size = DialogSize::full, .modal = true, .confirm = &confirm},
            {experienceCard(ui), perkList(ui), transcendencePage(ui), challengePage(ui), pageBar});
}

void question(Stage& ui, Control& panel, std::string_view title, Control& text, Control& confirm) {
  ui.dialog(panel, {.title = title, .size = DialogSize::small, .modal = true, .confirm = &confirm}, {ui.card({text})});
}

Control& formRow(Stage& ui, Form form, std::string_view title, std::string_view effect) {
  ThreeForms& forms = ui.useRestart.forms;
  const auto stepper = [&](int step) -> Control& {
    const int code = 2 * number(form) - (step > 0 ? 1 : 0);
    return ui.stepButton(title, step, [&forms, form, step] { forms.Change三段变身(form, step); })
        .named(cat("Change三段变身(", code, ")"));
  };
  return ui
      .row({
          ui.panel({ui.text(cat(title, "（每级", pointsFor(form), "点）")), ui.caption(effect)}).spacing(0).stretch(),
          stepper(-1),
          forms.levels[form].align(Align::centre).width(72),
          stepper(1),
      })
      .look(Look::card);
}

void threeFormsDialog(Stage& ui) {
  ThreeForms& forms = ui.useRestart.forms;
  forms.ChangeOK.setText("确定").alsoNamed("Do三段变身").onAction([&forms] { forms.Do三段变身(); });
  forms.ChangeReset.write("重新分配（花费", ShowNum(ThreeForms::resetPrice), "查克拉）")
      .alsoNamed("重置三段变身")
      .onAction([&forms] { forms.重置三段变身(); });
  ui.dialog(
      forms.ChangeMenu, {.title = "三段变身", .modal = true, .confirm = &forms.ChangeOK},
      {ui.list({
          ui.row({forms.Change0.look(Look::heading).stretch(), ui.helpButton("设置三段变身help").named("ChangeHelp")}),
          formRow(ui, Form::第一形态, "第一形态", "每级使积蓄力量获得1秒的生产"),
          formRow(ui, Form::第二形态, "第二形态", "每级全局倍率及其衰减上限+50%"),
          formRow(ui, Form::第三形态, "第三形态", "每级查克拉产量+5%（至少+1）"),
          forms.ChangeReset,
          forms.ChangeResetTxt.setText("本周目已经重新分配过了").look(Look::caption).align(Align::centre),
      })});
}

}  // namespace

void layOutNewRound(Stage& ui) {
  Restart& restart = ui.useRestart;
  question(ui, restart.ReStartPanel, "世界大战", restart.ReStartPanelTxt,
           ui.button("Restart世界大战", "继续", [&restart] { restart.Restart世界大战(); }));
  perkScreen(ui);
  question(ui, restart.ReStartPanel2, "开始新的周目", restart.ReStartPanel2Txt,
           ui.button("DoNewGame", "确认", [&restart] { restart.DoNewGame(); }));
  threeFormsDialog(ui);
}

}  // namespace kelvoran
