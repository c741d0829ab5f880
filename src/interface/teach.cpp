/*
 * Watches the record each frame for the next opening lesson that is due, and turns its pages. A
 * counter in the record says how far the player has come: reaching the last page of an opening
 * lesson raises it, which lets the check go on to the next. A lesson opened by another caller
 * takes the same path.
 */
#include "interface/teach.h"

#include <algorithm>

#include "core/main_controller.h"
#include "core/state/game_date.h"

namespace kelvoran {
namespace {

constexpr int firstIllustrated = static_cast<int>(Lesson::policies);

}  // namespace

Teach::Teach(const Links& links) : Controller(links), lesson_(&lessons().front()) {
  TeachMenu.hide();
  // The pictures stand in the order of the lessons, so counting along gives each the number of its
  // lesson.
  for (int step = firstIllustrated; Image & image : Teachimg) {
    image.named(cat("Teachimg", step)).setPicture(cat("tutorial/", step)).hide();
    ++step;
  }
}

void Teach::update(float /*seconds*/) {
  // Under the start panel the record is not yet the player's.
  if (!useMain.StartPanel.visible() && !TeachMenu.visible()) TeachCheck();
}

void Teach::TeachCheck() {
  const GameDate& g = gameDate;
  if (g.TeachNum == 0) {
    open(Lesson::awakening);
  } else if (g.TeachNum == 1 && g.stock[power] >= 10) {
    open(Lesson::slimes);
  } else if (g.TeachNum == 2 && g.BatLevel >= 0) {
    open(Lesson::bats);
  } else if (g.TeachNum == 3 && g.MajoLevel > 0) {
    open(Lesson::research);
  }
}

void Teach::open(Lesson lesson) {
  // The lesson must have a row, since the result of the search is dereferenced as it is.
  lesson_ = &*std::ranges::find(lessons(), lesson, &LessonRow::id);
  page_ = 0;
  showPage();
  TeachMenu.show();
}

void Teach::next() {
  if (onLastPage()) {
    illustrate(false);
    TeachMenu.hide();
  } else {
    ++page_;
    showPage();
  }
}

void Teach::showPage() {
  TeachText.setText(lesson_->pages[page_]);
  NextButton.setText(onLastPage() ? "知道了" : "下一页");
  illustrate(page_ == 0);
  // Whoever leaves before the last page of an opening lesson gets it again.
  if (onLastPage() && lesson_->id <= Lesson::research) {
    // The larger of the two, so that rereading an early lesson does not set the counter back.
    gameDate.TeachNum = std::max(gameDate.TeachNum, static_cast<int>(lesson_->id));
  }
}

void Teach::illustrate(bool wanted) {
  for (int step = firstIllustrated; Image & image : Teachimg) {
    image.setVisible(wanted && step == static_cast<int>(lesson_->id));
    ++step;
  }
  familiar.setVisible(std::ranges::none_of(Teachimg, &Control::visible));
}

bool Teach::onLastPage() const { return page_ + 1 == lesson_->pages.size(); }

}  // namespace kelvoran
