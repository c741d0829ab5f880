/*
 * Builds the kings' dialog, with a tab and a page for each king, and the question asked before a
 * reset of SP. A page holds two training rows and then the king's skills. Sitennou owns the tabs,
 * pages and skill controls and acts on the presses, while taps on a row's face go to Help. Opening
 * and closing run through MenuOpen and MenuClose.
 */
#include "help/help.h"
#include "help/topics/topics.h"
#include "realm/kings.h"
#include "realm/overlord.h"
#include "realm/sitennou.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

constexpr std::string_view trainingTopic = "S四天王修炼help";

/// The face of a row buys nothing; a tap on it explains the row.
Control& face(Stage& ui, KingSkill skill, std::string topic) {
  // The handler owns its topic as a string, since callers pass temporaries that are gone by the
  // time of a tap.
  return ui.useSitennou.skills[skill].row.onAction([&ui, topic = std::move(topic)] { ui.useHelp.SwitchHelp(topic); });
}

Control& trainingRow(Stage& ui, King king, KingSlot slot) {
  Sitennou& kings = ui.useSitennou;
  const KingSkill training = skillOf(king, slot);
  Control& row = ui.itemRow(face(ui, training, std::string(trainingTopic)), {});
  // Numbers the step buttons through all kings, four to each, counting up before use. King 1 gets
  // 1 and 2 for the first training and 3 and 4 for the second; king 2 starts at 4 * 1 + 0, so at
  // 5. Odd numbers step down and even ones up.
  int action = 4 * (number(king) - 1) + (slot == KingSlot::firstTraining ? 0 : 2);
  for (const int step : {-1, 1}) {
    row.add(ui.stepButton(trainingName(training), step, [&kings, training, step] {
                kings.SetGrow(training, step);
              }).alsoNamed(cat("SetGrow(", ++action, ")")));
  }
  // All training rows open the same topic, so the button is named after its own training to tell
  // the rows apart.
  return row.add(ui.helpButton(std::string(trainingTopic)).named(cat(nameOf(training), "help")));
}

Control& skillRow(Stage& ui, const KingSkillRow& skill) {
  Sitennou& kings = ui.useSitennou;
  Sitennou::SkillControls& controls = kings.skills[skill.id];
  const std::string topic = skillTopicName(skill.id);
  // The handler keeps a reference to the skill's row, so the rows that skillsOf yields must
  // outlive these controls.
  controls.learn.width(140).onAction([&kings, &skill] { kings.LvupButton(skill); });
  return ui.itemRow(face(ui, skill.id, topic).add(controls.price.fontSize(20)), {controls.learn, ui.helpButton(topic)});
}

Control& kingPage(Stage& ui, King king) {
  Sitennou& kings = ui.useSitennou;
  Sitennou::Page& page = kings.pages[king];
  page.panel.add({
      ui.card({page.info, page.experience.fontSize(20).height(32)}),
      ui.row({ui.heading("修炼").stretch(), ui.helpButton(std::string(trainingTopic))}),
      trainingRow(ui, king, KingSlot::firstTraining),
      trainingRow(ui, king, KingSlot::secondTraining),
      ui.heading("技能"),
  });
  for (const KingSkillRow& skill : skillsOf(king)) page.panel.add(skillRow(ui, skill));
  // This only opens the question for the king; the reset itself waits for ReSetButton.
  return page.panel.add(ui.button(cat("SPReSetOpen(", number(king), ")"), "重置SP", [&kings, king] {
                            kings.SPReSetOpen(king);
                          }).look(Look::quiet));
}

}  // namespace

void layOutKings(Stage& ui) {
  Sitennou& kings = ui.useSitennou;
  // Close together and with little padding, so that the longest name keeps to one line in a wide window's dialog, and
  // on two lines of tabs where the dialog is narrower still.
  Control& tabs = ui.grid(5).spacing(4).fitsColumns();
  Control& help = ui.helpButton("四天王说明help").named("SitennouHelp").alsoNamed("四天王说明help");
  Control& list = ui.list(
      {ui.row({kings.SitenImg.size(128, 128), ui.caption("四天王有五名，这是常识。").stretch(), ui.panel({help})})});
  for (const King king : all<King>()) {
    // Tab and page come from the same entry of kings.pages, and ShowPage gets the king, so the
    // order of tabs can change without mixing up pages.
    Control& tab = kings.pages[king].tab.setText(nameOf(king)).look(Look::tab).fontSize(22).padding(2);
    tabs.add(tab.onAction([&kings, king] { kings.ShowPage(king); }));
    list.add(kingPage(ui, king));
  }
  list.add(kings.T6.add(ui.card({ui.text("第五名四天王还躺在图纸上。\n研发科学.魔工智能后，Ω才会启动。")})));
  ui.dialog(kings.SitennouMenu, {.title = "四天王", .onClose = [&kings] { kings.MenuClose(); }}, {tabs, list});
  ui.useOverlord.SitennouGrow.alsoNamed("OpenSitennouMenu").alsoNamed("MenuOpen").onAction([&kings] {
    kings.MenuOpen();
  });

  // SPReSetOK is given no king, so Sitennou has to know from SPReSetOpen whose SP is meant.
  kings.ReSetButton.setText("重置").onAction([&kings] { kings.SPReSetOK(); });
  ui.dialog(kings.ReSet, {.title = "重置SP", .size = DialogSize::small, .confirm = &kings.ReSetButton},
            {ui.card({kings.resetQuestion})});
}

}  // namespace kelvoran
