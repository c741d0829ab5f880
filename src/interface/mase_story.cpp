/*
 * Tells a chosen life one event at a time, on rows that are built once and afterwards only filled,
 * shown and hidden. SelectType resets the window through live and then tells the first event; each
 * further StoryAppear tells one more, with tempTurn as both the row and the event to come.
 */
#include "interface/mase_story.h"

namespace kelvoran {

MaseStory::MaseStory(const Links& links) : Controller(links) {
  for (const Life& life : lives()) {
    // Grows the rows to the longest life: after one of 3 events, one of 5 adds rows 3 and 4.
    while (lines.size() < life.events.size()) {
      const auto turn = std::ssize(lines);
      Line& line = lines.emplace_back();
      line.Grid.named(cat("Line", turn));
      line.Turn.write("Turn\n", turn);
    }
  }
  Relife();
}

void MaseStory::SelectType(const Life& life) {
  live(&life);
  StoryAppear();
}

void MaseStory::StoryAppear() {
  if (!life_ || tempTurn == life_->events.size()) return;
  Line& line = lines[tempTurn];
  line.EV.setText(life_->events[tempTurn]);
  line.Grid.show();
  Father.scrollToEnd();
  ++tempTurn;
  // Gone after the last event; live hides it too, so this line alone brings it back.
  NextButton.setVisible(tempTurn < life_->events.size());
}

void MaseStory::Relife() { live(nullptr); }

void MaseStory::ExitLife() {
  Relife();
  MainWindow.hide();
}

void MaseStory::live(const Life* life) {
  life_ = life;
  tempTurn = 0;
  TitleTxt.write("我的重置", life ? life->creature : "魔", "生");
  TypeSelect.setVisible(life == nullptr);
  RestartButton.setVisible(life != nullptr);
  NextButton.hide();
  for (Line& line : lines) line.Grid.hide();
}

}  // namespace kelvoran
