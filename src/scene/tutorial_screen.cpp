#include "interface/teach.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

Control& lessonButton(Stage& ui, const LessonRow& lesson) {
  const int step = static_cast<int>(lesson.id);
  const auto open = [&teach = ui.useTeach, id = lesson.id] { teach.open(id); };
  return ui.button(cat("Teach", step), cat(step, ". ", lesson.title), open).alsoNamed(cat("Teach", step, "(1)"));
}

}  // namespace

void layOutTutorial(Stage& ui) {
  Teach& teach = ui.useTeach;
  Control& page = ui.panel({teach.familiar.setPicture("familiar").size(176, 176)});
  for (Image& illustration : teach.Teachimg) page.add(illustration.size(560, 224));
  // Low on the screen, since an open help panel covers the upper half.
  page.look(Look::sheet)
      .at(0.5F, 0.97F)
      .width(660)
      .add({
          ui.text("使魔").look(Look::title),
          ui.card({teach.TeachText}).padding(20),
          teach.NextButton.look(Look::primary).onAction([&teach] { teach.next(); }),
      });
  ui.tutorial.add(teach.TeachMenu.look(Look::scrim).modal().add(page));

  Control& index = ui.grid(2);
  for (const LessonRow& lesson : lessons()) index.add(lessonButton(ui, lesson));
  ui.dialog(teach.TeachList, {.title = "帮助", .size = DialogSize::full}, {ui.list({index})});
}

}  // namespace kelvoran
