/*
 * Lays out the research tab and the overview dialog that opens from it. The tab lists a row for
 * each tech that is no milestone, followed by a few buttons. The dialog sorts techs, targets and
 * duels into two pages of entries, and a tap on an entry goes to the help rather than to Science.
 * Both bring their contents up to date through a hook that runs when they are shown.
 */
#include "core/main_controller.h"
#include "governance/politics.h"
#include "help/help.h"
#include "research/catalogue.h"
#include "research/science.h"
#include "research/science_list.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tech_row.h"

namespace kelvoran {
namespace {

constexpr int overviewColumns = 3;

/// A tap on an entry opens its topic, which is the only way to read up on a finished item.
Control& entry(Stage& ui, Control& button, std::string_view title, const std::string& topic) {
  // The action keeps its own copy of topic, since the argument may be a temporary that ends with
  // the call.
  return button.setText(title).alsoNamed(topic).height(touchSize).onAction(
      [&ui, topic] { ui.useHelp.SwitchHelp(topic); });
}

void fillOverviewPages(Stage& ui) {
  ScienceList& overview = ui.useScienceList;
  Control& research = ui.grid(overviewColumns).fitsColumns();
  Control& milestones = ui.grid(overviewColumns).fitsColumns();
  Control& targets = ui.grid(overviewColumns).fitsColumns();
  Control& duels = ui.grid(overviewColumns).fitsColumns();
  for (const Tech tech : all<Tech>()) {
    // Just the overview leaves this tech out by name; the loop in layOutResearch filters by
    // isMilestone alone.
    if (tech == Tech::使用时之沙) continue;
    (isMilestone(tech) ? milestones : research).add(entry(ui, overview.ShowTech[tech], titleOf(tech), topicOf(tech)));
  }
  for (const Target target : all<Target>()) {
    targets.add(entry(ui, overview.ShowInvasion[target], nameOf(target), topicOf(target)));
  }
  for (const Duel duel : all<Duel>()) duels.add(entry(ui, overview.ShowVS[duel], nameOf(duel), topicOf(duel)));

  overview.Page1.add(research);
  // Milestones share the second page with targets and duels, so each grid needs a heading there,
  // while the first page holds a single grid and has none.
  overview.Page2.add({ui.heading("军事项目"), milestones, ui.heading("侵攻"), targets, ui.heading("对决"), duels});
}

Control& overviewDialog(Stage& ui) {
  ScienceList& overview = ui.useScienceList;
  const auto pageButton = [&overview](Control& button, std::string_view label, ScienceList::Page page) -> Control& {
    return button.setText(label).alsoNamed(cat("ShowPage(", number(page), ")")).stretch().onAction([&overview, page] {
      // Both pages are children of one list and share its scroll position, which is why a switch
      // has to reset it.
      overview.ShowPage(page);
      // Each page opens at its own top, not where the other was scrolled to.
      overview.list.rewind();
    });
  };
  fillOverviewPages(ui);
  // dialog returns the panel it was given, so the hook sits on overview.dialog itself, and
  // layOutResearch can hand the result straight to opener.
  return ui
      .dialog(overview.dialog, {.title = "科技一览"},
              {
                  ui.row({
                      pageButton(overview.Page1button, "科学", ScienceList::Page::research),
                      pageButton(overview.Page2button, "军事", ScienceList::Page::military),
                      ui.button("ScrollToTop", "顶部", [&overview] { overview.ScrollToTop(); }).look(Look::quiet),
                      ui.button("ScrollToBottom", "底部", [&overview] { overview.ScrollToBottom(); }).look(Look::quiet),
                  }),
                  overview.list.stretch().add({overview.Page1, overview.Page2}),
              })
      .onShow([&overview] { overview.ShowScienceList(); });
}

}  // namespace

void layOutResearch(Stage& ui) {
  Science& research = ui.useScience;
  // Above the buttons that are left, once every row of research has gone, so that the list does not look as if it had
  // failed to show.
  Control& rows = ui.list({research.AllResearched.setText("所有科技都已研究完成，在科技一览中可以查看每一项")
                               .look(Look::card)
                               .align(Align::centre)});
  for (const Tech tech : all<Tech>()) {
    if (!isMilestone(tech)) rows.add(techRow(ui, tech));
  }
  // These follow the loop so that they stand below the research rows. The opener first gets a name
  // made of "Open" and the dialog's name, which named then replaces with "ShowScienceList".
  rows.add({
      ui.itemRow(research.ChakraButton.setText("精神修炼"), {ui.helpButton("精神修炼help")}),
      ui.itemRow(
          research.AutoBuildButton.setText("自主建设").alsoNamed("AutoBuildOpen").alsoNamed("自主建设").onAction([&ui] {
            ui.usePolitics.autoBuild.AutoBuildOpen();
          }),
          {ui.helpButton("自主建设help")}),
      ui.opener("科技一览", overviewDialog(ui)).named("ShowScienceList").alsoNamed("科技一览").look(Look::quiet),
  });
  ui.tab(ui.useMain.ScienceSelect, research.ScienceMenu, {rows}).onShow([&research] { research.refresh(); });
}

}  // namespace kelvoran
