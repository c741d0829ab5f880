#pragma once

#include <cstddef>
#include <deque>

#include "core/controller.h"
#include "interface/lives.h"
#include "platform/control.h"

namespace kelvoran {

/// A joke in a window of its own: choose a creature and read its short life. It changes nothing in the game.
class MaseStory : public Controller {
 public:
  struct Line {
    Row Grid;
    Text Turn{"Turn"};
    Text EV{"EV"};
  };

  explicit MaseStory(const Links& links);

  void SelectType(const Life& life);
  /// Tells the next event.
  void StoryAppear();
  /// Back to the choice of creatures.
  void Relife();
  void ExitLife();

  Panel MainWindow{"MainWindow"};
  Text TitleTxt{"TitleTxt"};
  Panel TypeSelect{"TypeSelect"};
  List Father{"魔生经历事件"};
  /// Enough for the longest life; those not yet told are hidden.
  std::deque<Line> lines;
  Button NextButton{"NextButton"};
  Button RestartButton{"RestartButton"};

 private:
  void live(const Life* life);

  const Life* life_ = nullptr;
  /// The next turn to tell.
  std::size_t tempTurn = 0;
};

}  // namespace kelvoran
