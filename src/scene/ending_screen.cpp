/*
 * Builds the ending chooser, its confirmation box and the story screen. One loop over Ending gives
 * each ending a row in the chooser and a page in the story list. Pressing a row calls SwithEnd,
 * and the button of the confirmation box calls EndPlay. The chooser opens from either of two
 * buttons of Science and runs EndCheck whenever it shows.
 */
#include "governance/achievements.h"
#include "help/help.h"
#include "realm/end.h"
#include "realm/endings.h"
#include "research/science.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

Control& endingRow(Stage& ui, Ending ending) {
  End& end = ui.useEnd;
  // The handler holds the button by reference, which stays valid after the return because the
  // button is an element of End, not a local. It asks for the topic by the button's own name at
  // the press.
  Control& help = end.ButtonEndHelp[ending].setText("?").look(Look::help).size(touchSize, touchSize);
  help.onAction([&ui, &help] { ui.useHelp.SwitchHelp(help.name()); });
  return ui.itemRow(end.ButtonEnd[ending].onAction([&end, ending] { end.SwithEnd(ending); }), {help});
}

Control& storyPage(Stage& ui, Ending ending) {
  // Looked up by ending, so the pictures must keep the order of the enum; a new ending needs its
  // picture at the matching place.
  constexpr EnumArray<Ending, std::string_view, 9, 1> pictures{
      {"creatures/slime", "creatures/crow", "familiar", "creatures/witch", "creatures/goblin", "creatures/ghost",
       "creatures/doll", "hero", "creatures/dragon"}};
  return ui.useEnd.GameEnd[ending].add({
      ui.image(pictures[ending]).size(200, 200),
      ui.text(galleryTitle(ending)).look(Look::banner).align(Align::centre),
      ui.card({ui.text(storyOf(ending))}).padding(28).width(readableWidth),
      ui.caption(cat("— 结局", number(ending), " · 完 —")).align(Align::centre),
  });
}

}  // namespace

void layOutEndings(Stage& ui) {
  End& end = ui.useEnd;
  Control& choices = ui.list({
      end.T1.setText("每周目只能选择一种结局，之后游戏仍会继续").look(Look::caption),
      end.T2.setText("本周目已完成结局，其他的结局留待下一周目").look(Look::caption).hide(),
  });
  Control& stories = ui.list();
  for (const Ending ending : all<Ending>()) {
    choices.add(endingRow(ui, ending));
    stories.add(storyPage(ui, ending));
  }
  ui.dialog(end.ENDMenu, {.title = "选择结局"}, {choices}).onShow([&end] { end.EndCheck(); });
  const Action open = [&end] { end.ENDMenu.show(); };
  ui.useScience.buttonTacticsEND.alsoNamed("选择结局").alsoNamed("OpenENDMenu").onAction(open);
  ui.useScience.buttonTacticsEND2.alsoNamed("已完成结局").onAction(open);

  end.EndOKButton.setText("确定").onAction([&end] { end.EndPlay(); });
  ui.dialog(end.EndOK, {.title = "进入结局", .size = DialogSize::small, .confirm = &end.EndOKButton},
            {ui.card({end.OKTxt})});
  ui.dialog(end.storyScreen, {.title = "结局", .size = DialogSize::screen}, {stories});
}

}  // namespace kelvoran
