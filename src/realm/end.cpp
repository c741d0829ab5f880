/*
 * Lets the player pick an ending, confirm it and read its story. SwithEnd() keeps the choice in
 * asked_ and opens the confirmation, and EndPlay() then records that choice and shows the story.
 * The screen is refreshed only while its menu is visible, and once more after an ending is
 * recorded.
 */
#include "realm/end.h"

#include "core/item_controls.h"
#include "core/state/game_date.h"
#include "help/help.h"
#include "realm/endings.h"

namespace kelvoran {

End::End(const Links& links) : Controller(links) {
  for (const Ending ending : all<Ending>()) {
    const std::string index = cat("[", number(ending), "]");
    ButtonEnd[ending].named(cat(nameOf(ending))).alsoNamed(cat("ButtonEnd", index)).setText(nameOf(ending));
    ButtonEndHelp[ending].named(cat(nameOf(ending), "help")).alsoNamed(cat("ButtonEndHelp", index));
    GameEnd[ending].named(cat("GameEnd", index)).hide();
  }
}

void End::update(float /*seconds*/) {
  if (ENDMenu.visible()) EndCheck();
}

void End::EndCheck() {
  T1.setVisible(!gameDate.endedThisRound());
  T2.setVisible(gameDate.endedThisRound());
  for (const Ending ending : all<Ending>()) {
    ButtonEnd[ending].setScheme(priceScheme(canChoose(gameDate, ending)));
    // Green marks an ending reached in any round, whereas the button above tells whether it can be
    // chosen now.
    ButtonEndHelp[ending].setScheme(gameDate.End[ending] ? Scheme::green : Scheme::white);
  }
}

void End::SwithEnd(Ending ending) {
  if (canChoose(gameDate, ending)) {
    End确认(ending);
  } else {
    useHelp.GetHelp("条件未达成");
  }
}

void End::EndPlay() {
  EndOK.hide();
  // A second confirmation in the same round stops here, so the cost of an ending is not taken
  // twice.
  if (!asked_ || gameDate.endedThisRound()) return;
  reach(gameDate, *asked_);
  EndCheck();
  showStory(*asked_);
}

void End::showStory(Ending ending) {
  for (const Ending each : all<Ending>()) GameEnd[each].setVisible(each == ending);
  storyScreen.rewind().show();
}

void End::End确认(Ending ending) {
  asked_ = ending;
  OKTxt.write("即将进入结局\n每一周目只能达成一种结局",
              when(ending == Ending::总之赶快结局, "\n<color='blue'>所选结局不会增加自由魔神像的最大等级</color>"),
              when(ending == Ending::分一半世界给勇者, "\n<color='blue'>完成本结局后，全部奇迹素材数量减半</color>"));
  // Hidden first, so that the panel is shown anew even if it was still open.
  EndOK.hide().show();
}

}  // namespace kelvoran
