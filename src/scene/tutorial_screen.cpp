#include <algorithm>
#include <array>
#include <string_view>

#include "interface/teach.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

struct Mention {
  Lesson lesson;
  std::string_view control;
};

/// The control that each lesson's words point the player to, by its name.
constexpr std::array<Mention, 16> pointedAt{{
    {Lesson::awakening, "积蓄力量"},
    {Lesson::slimes, "驯服史莱姆help"},
    {Lesson::bats, "饲养蝙蝠"},
    {Lesson::research, "ScienceSelect"},
    {Lesson::military, "TacticsSelect"},
    {Lesson::policies, "PoliticsSelect"},
    {Lesson::engineering, "EngineerSelect"},
    {Lesson::invasions, "TacticsSelect"},
    {Lesson::religion, "ReligionSelect"},
    {Lesson::electricity, "ElectricSelect"},
    {Lesson::miracles, "MiracleSelect"},
    {Lesson::newRound, "经验计算方法help"},
    {Lesson::calculation, "CalculateGrid"},
    {Lesson::honour, "honorGrid"},
    {Lesson::duels, "TacticsSelect"},
    {Lesson::epics, "EpicSelect"},
}};

/// The control of this name in the tree; of several, one that is shown.
const Control* findNamed(const Control& root, std::string_view name) {
  const Control* found = root.name() == name ? &root : nullptr;
  for (const Control* child : root.children()) {
    if (found && found->shown()) return found;
    const Control* inChild = findNamed(*child, name);
    if (inChild && (!found || inChild->shown())) found = inChild;
  }
  return found;
}

Control& lessonButton(Stage& ui, const LessonRow& lesson) {
  const int step = static_cast<int>(lesson.id);
  const auto open = [&teach = ui.useTeach, id = lesson.id] { teach.open(id); };
  return ui.button(cat("Teach", step), cat(step, ". ", lesson.title), open).alsoNamed(cat("Teach", step, "(1)"));
}

}  // namespace

void layOutTutorial(Stage& ui) {
  Teach& teach = ui.useTeach;
  // The familiar stands beside its name, so that the card is short enough to stand above the tab bar.
  Control& page = ui.panel({ui.row({teach.familiar.setPicture("familiar").size(128, 128),
                                    ui.text("使魔").look(Look::title).align(Align::left).stretch()})
                                .spacing(16)});
  for (Image& illustration : teach.Teachimg) page.add(illustration.size(560, 224));
  // Low on the screen, since an open help panel covers the upper half; high, where it would cover what it speaks of.
  // Its text scrolls where the card must yield room to what it speaks of, and each page starts at the top. A wide
  // window shows it over the middle column, as its dialogs.
  page.look(Look::sheet)
      .at(0.5F, 0.97F)
      .width(660)
      .column(Column::second)
      .add({
          ui.list({teach.TeachText}).look(Look::card).padding(20),
          ui.proceedsOnEnter(teach.NextButton.look(Look::primary).onAction([&teach, &page] {
            teach.next();
            page.rewind();
          })),
      });
  ui.tutorial.add(teach.TeachMenu.look(Look::scrim).modal().add(page).onShow([&ui, &page] {
    const auto* mention = std::ranges::find(pointedAt, ui.useTeach.lesson(), &Mention::lesson);
    page.keepInSight(mention == pointedAt.end() ? nullptr : findNamed(ui.root, mention->control));
  }));

  Control& index = ui.grid(2);
  for (const LessonRow& lesson : lessons()) index.add(lessonButton(ui, lesson));
  ui.dialog(teach.TeachList, {.title = "帮助", .size = DialogSize::full}, {ui.list({index})});
}

}  // namespace kelvoran
