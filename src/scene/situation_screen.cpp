/*
 * Lays out the situation dialog, in which a row of choices stands above a single text card. A
 * choice passes its Analysis to Situation, which owns the choice buttons and the text, while the
 * "?" goes to the help.
 */
#include "help/help.h"
#include "help/situation.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {

void layOutSituation(Stage& ui) {
  Situation& situation = ui.useSituation;
  // A choice answers to three names; for 电力 they are the bare label and the Do局势分析help call with
  // the label in quotes and without.
  const auto choice = [&situation](Analysis analysis, std::string_view label) -> Control& {
    return situation.buttonOf(analysis)
        .setText(label)
        .alsoNamed(cat(label))
        .alsoNamed(cat("Do局势分析help(\"", label, "\")"))
        .alsoNamed(cat("Do局势分析help(", label, ")"))
        .fontSize(22)
        .padding(4)
        .stretch()
        .onAction([&situation, analysis] { situation.Do局势分析help(analysis); });
  };
  // Element 1 serves as the help button, so it bypasses choice and is shown outright.
  Control& help = situation.SituationButton[1];
  help.alsoNamed("局势分析help").setText("?").look(Look::help).size(touchSize, touchSize).show();
  help.onAction([&ui] { ui.useHelp.SwitchHelp("局势分析help"); });
  situation.UnlockCButton.setText("显示未解锁查克拉").onAction([&situation] { situation.显示未解锁查克拉(); });

  ui.dialog(situation.SituationPanel, {.title = "局势分析"},
            {
                ui.row({choice(Analysis::电力, "电力"), choice(Analysis::演算力, "演算力"),
                        choice(Analysis::位面斥力, "位面斥力"), choice(Analysis::查克拉, "查克拉"),
                        choice(Analysis::经验, "经验"), help}),
                ui.list({situation.UnlockCButton, ui.card({situation.SituationTxt})}),
            });
}

}  // namespace kelvoran
