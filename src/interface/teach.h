#pragma once

#include <array>
#include <cstddef>

#include "core/controller.h"
#include "interface/lessons.h"
#include "platform/control.h"

namespace kelvoran {

/// The tutorial: the familiar explains each part of the game as it opens.
class Teach : public Controller {
 public:
  explicit Teach(const Links& links);

  void update(float seconds) override;

  /// Shows a lesson from its first page. Whether it is due in this round is for the caller to say.
  void open(Lesson lesson);
  /// Turns the page, or closes the lesson after its last.
  void next();
  /// The lesson shown, or last shown.
  Lesson lesson() const { return lesson_->id; }

  Stack TeachMenu{"TeachMenu"};
  Text TeachText{"TeachText"};
  Button NextButton{"NextButton"};
  /// The illustrations of the lessons from policies to miracles.
  std::array<Image, 6> Teachimg;
  /// Stands on the pages that have no illustration.
  Image familiar;
  /// The dialog from which any lesson can be read again.
  Panel TeachList{"TeachList"};

 private:
  void TeachCheck();
  void showPage();
  void illustrate(bool wanted);
  bool onLastPage() const;

  const LessonRow* lesson_;
  std::size_t page_ = 0;
};

}  // namespace kelvoran
