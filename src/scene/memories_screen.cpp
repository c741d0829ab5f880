#include "core/main_controller.h"
#include "governance/achievements.h"
#include "governance/memory.h"
#include "help/help.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

constexpr int entryFontSize = 20;
/// The entries of a wide window, whose text is larger, keep to one line in this many columns.
constexpr int wideEntryColumns = 2;

Control& entry(Control& button, Action action) {
  return button.fontSize(entryFontSize).align(Align::centre).onAction(std::move(action));
}

/// In the hall every entry is its own help button.
Control& entry(Stage& ui, Control& button, const std::string& topic) {
  return entry(button.alsoNamed(topic), [&help = ui.useHelp, topic] { help.SwitchHelp(topic); });
}

Control& statisticsCard(Stage& ui) {
  Statistics& statistics = ui.useMemory.statistics;
  Control& figures = ui.grid(2, {statistics.DateTxt1.fontSize(18), statistics.DateTxt2.fontSize(18)}).wideColumns(1);
  for (Text& counter : statistics.counters) figures.add(counter.fontSize(18));
  return ui.card({figures});
}

Control& summaryGrid(Stage& ui) {
  Memory& memory = ui.useMemory;
  Statistics& statistics = memory.statistics;
  Control& grid = ui.grid(3)
                      .wideColumns(wideEntryColumns)
                      .add({
                          entry(ui, statistics.ExpDate0, "经验计算方法help"),
                          entry(ui, statistics.SExpDateP, "兑换超越help"),
                          entry(ui, statistics.MaCodeDate, "剩余魔典help"),
                      });
  for (const Perk perk : all<Perk>()) {
    grid.add(entry(ui, statistics.perks[perk], perk == Perk::节约 ? "节约3help" : cat(nameOf(perk), "help")));
  }
  for (std::size_t i = 0; i < wishEntries.size(); ++i) {
    grid.add(entry(ui, statistics.wishes.at(i), std::string(wishEntries.at(i).topic)));
  }
  grid.add(entry(ui, statistics.ExpDBDate2, "统治世界的力量help"));
  // The lines of the later skills bear no name that the hall knows, so a tap on them explains nothing.
  for (const Skill skill : all<Skill>()) {
    Action explain = [&memory, skill] { memory.explain(skill); };
    grid.add(entry(statistics.skills[skill], skill < Skill::四天王出阵 ? std::move(explain) : Action{}));
  }
  return grid;
}

Control& achievementGrid(Stage& ui) {
  Control& grid = ui.grid(3).wideColumns(wideEntryColumns);
  for (const Achievement achievement : all<Achievement>()) {
    grid.add(entry(ui, ui.useMemory.achievements[achievement].setText(nameOf(achievement)), topicOf(achievement)));
  }
  return grid;
}

Control& gallery(Stage& ui) {
  Memory& memory = ui.useMemory;
  Control& grid = ui.grid(3).wideColumns(wideEntryColumns);
  for (const Ending ending : all<Ending>()) {
    Control& button = memory.buttonEnd[ending].alsoNamed(cat("ShowEnd(", number(ending), ")"));
    grid.add(entry(button, [&memory, ending] { memory.ShowEnd(ending); }));
  }
  return grid;
}

}  // namespace

void layOutMemories(Stage& ui) {
  Memory& memory = ui.useMemory;
  Control& list = ui.list({
      ui.heading("游戏记录"),
      statisticsCard(ui),
      memory.statistics.ExpTitle.setText("周目继承").look(Look::heading),
      summaryGrid(ui),
      ui.row({memory.AchievementNumTxt.look(Look::heading).stretch(),
              ui.helpButton("成就数help").named("成就数").alsoNamed("成就数help")}),
      achievementGrid(ui),
      ui.heading("结局"),
      gallery(ui),
      ui.button("屠人宝刀", "屠人宝刀，点击就送！", [&memory] { memory.屠人宝刀(); }).setScheme(Scheme::yellow),
  });
  ui.tab(ui.useMain.MemorySelect, memory.MemoryMenu, {list}).onShow([&memory] { memory.MemoryCheckIn(); });
  ui.popUps.add(ui.timed(memory.AchievementPanel, announcementSeconds)
                    .look(Look::notice)
                    .at(0.5F, 0.1F)
                    .keepsClear()
                    .add(memory.AchievementTxt.align(Align::centre)));
}

}  // namespace kelvoran
