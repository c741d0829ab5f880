#pragma once

namespace kelvoran {

class Game;
class PlaceKeeper;

/// Where the toolkit or the system would end the game otherwise than as its close button does: no display to open on,
/// the display gone, a thread refused, memory run out. Each is told in the log as what it is, and the process ends
/// where it stands, so that nothing on the way out reads what an exit would already have destroyed: not the game's
/// lazily built tables, not Qt's own.
///
/// Call it before the application is made, on the thread that will run the game: Qt opens the display, and starts its
/// first threads, as it is made.
void watchTheToolkit();
/// The application stands: what Qt says is no longer a reason that it could not start.
void toolkitStarted();

/// Where the connection to the display breaks, Qt ends the process at once; the warning that it gives first is the last
/// moment at which everything still stands, so the game is saved there, once a write of the window's place that an
/// earlier quit began has landed, and the log says what became of the play. Both must outlive `letGoOfTheGame`.
void saveWhereTheDisplayGoes(Game& game, PlaceKeeper& keeper);
void letGoOfTheGame();

}  // namespace kelvoran
