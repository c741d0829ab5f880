/*
 * Builds the whole scene by running the layout of every screen once on the same Stage.
 */
#include "scene/screens.h"

namespace kelvoran {

// Stage::tab appends to its list and opens only the first tab it is given, so no layout that adds
// a tab may move ahead of layOutProduction.
void layOutScreens(Stage& ui) {
  layOutMainScreen(ui);
  layOutEconomy(ui);
  layOutSituation(ui);
  layOutNews(ui);
  layOutMeadow(ui);
  layOutAdverts(ui);
  layOutStory(ui);
  layOutTutorial(ui);
  layOutSettings(ui);
  layOutPresets(ui);
  // The first tab is the one that is open at the start.
  layOutProduction(ui);
  layOutResearch(ui);
  layOutMilitary(ui);
  layOutInstallers(ui);
  layOutEngineering(ui);
  layOutPower(ui);
  layOutOverlord(ui);
  layOutEndings(ui);
  layOutTemples(ui);
  layOutEpic(ui);
  layOutPolitics(ui);
  layOutParliament(ui);
  layOutPermits(ui);
  layOutAutoBuild(ui);
  layOutReligion(ui);
  layOutChakra(ui);
  layOutKings(ui);
  layOutTarot(ui);
  layOutCrafting(ui);
  layOutMemories(ui);
  layOutNewRound(ui);
}

}  // namespace kelvoran
