/*
 * Declares the layout function of every screen, together with layOutScreens, which runs them all.
 */
#pragma once

namespace kelvoran {

// The functions take Stage by reference only, so its name is enough here; a source file that uses
// its members includes stage.h.
class Stage;

/// Lays out the whole scene and binds its controls to their handlers.
void layOutScreens(Stage& ui);

// Each screen, from its own file.
void layOutMainScreen(Stage& ui);
// The order of these declarations has no effect; the calls in layOutScreens decide how tabs follow
// each other.
void layOutNews(Stage& ui);
void layOutMeadow(Stage& ui);
void layOutAdverts(Stage& ui);
void layOutStory(Stage& ui);
void layOutTutorial(Stage& ui);
void layOutSettings(Stage& ui);
void layOutPresets(Stage& ui);
void layOutProduction(Stage& ui);
void layOutResearch(Stage& ui);
void layOutMilitary(Stage& ui);
void layOutInstallers(Stage& ui);
void layOutEngineering(Stage& ui);
void layOutPower(Stage& ui);
void layOutOverlord(Stage& ui);
void layOutEndings(Stage& ui);
void layOutTemples(Stage& ui);
void layOutEpic(Stage& ui);
void layOutChakra(Stage& ui);
void layOutKings(Stage& ui);
void layOutTarot(Stage& ui);
void layOutCrafting(Stage& ui);
void layOutMemories(Stage& ui);
void layOutNewRound(Stage& ui);
void layOutEconomy(Stage& ui);
void layOutSituation(Stage& ui);
void layOutPolitics(Stage& ui);
void layOutParliament(Stage& ui);
// This one and layOutAutoBuild share slot_dialogs.cpp.
void layOutPermits(Stage& ui);
void layOutAutoBuild(Stage& ui);
void layOutReligion(Stage& ui);

}  // namespace kelvoran
