#pragma once

#include <cstdint>

#include "core/controller.h"
#include "core/economy/catch_up.h"
#include "core/economy/economy.h"
#include "core/economy/game_clock.h"
#include "core/economy/gathering.h"
#include "core/economy/production.h"
#include "core/economy/storage.h"
#include "core/interval.h"
#include "platform/control.h"

namespace kelvoran {

/// One line of the resource panel.
struct Counter {
  Row Grid;
  Text label;
  Text icon;
  Text Num;
  Text NumPlus;
};

/// What became of the play as the app ended: saved, or why not. A game that has ended already saved what it kept, or
/// the player chose to quit without it.
enum class Closing : std::uint8_t { saved, saveFailed, notWorthKeeping, notBegun, endedAlready };

/// The realm's heartbeat: the start panel, the per-frame chain, and the figures that every screen reads.
class Main : public Controller {
 public:
  explicit Main(const Links& links);

  void start() override;
  void update(float seconds) override;
  /// The app is back from the background.
  void resume();
  /// The app is about to end.
  Closing close();

  void NewGame();
  /// Moves what stands in the save's place out of the way, as the question said, and begins a new game.
  void NewGameAnyway();
  void ContinueGame();
  /// Reads the save again, once the player has mended what kept it from being read.
  void RetryLoad();
  /// Plays on with the older copy beside the one that cannot be read.
  void LoadOlderCopy();
  /// The player asks to quit, as the window's close button does. True where the play is saved and the app may end.
  /// While the save is written in the background the game stands still and says that it is saving, and the device is
  /// told to quit once it is written; where the save fails, the player is asked first.
  bool mayQuit();
  /// The window is gone, and no one is left to answer a question: the play is saved as `mayQuit` saves it, and the
  /// device is told to quit once that is written, whatever it came to; what a failed save lost goes to the log.
  void quitUnasked();
  /// The game waits for the save that quitting writes: nothing else moves on meanwhile, so that what is saved is what
  /// the player last saw.
  bool quitting() const { return SavingBox.visible(); }
  /// Run on each frame while it waits.
  void waitToQuit();
  void QuitAnyway();
  /// Continues from the backup of the old save format, which then takes the place of the current save.
  void ContinueGame2();
  void ScreenSleep();
  void Work996Change();
  /// Switches the resource rows between labels and icons, as the settings ask.
  void DateIconAppear();

  /// One production tick.
  void tick();
  /// The half-second refresh.
  void refresh();
  /// How many refreshes have run, so that a window can tell when the next has shown what follows a press.
  std::uint64_t refreshes() const { return refreshes_; }

  /// Replays the level-up flash on a control.
  void LvUpAnime(const Control& target);
  /// The same, but on the button of the control's tab while that is closed.
  void LvUpAnime(const Control& target, const Control& tab) { LvUpAnime(target.shown() ? target : tab); }
  /// The player has used a level-up control: automatic level-ups wait for five seconds.
  void holdAutomation() { LvUpTime = 0; }
  /// They need not wait any longer.
  void releaseAutomation();
  bool automationAllowed() const;

  Economy economy;
  GameClock clock{*this};
  Production production{*this};
  Storage storage{*this};
  Gathering gathering{*this};
  CatchUp catchUp{*this};

  /// Seconds since the player last used a level-up control.
  float LvUpTime = 0;
  /// Time away is being replayed: nothing is drawn, and incomes and caps stay as they are.
  bool Leave = false;
  /// Runs when the start panel has closed.
  Action onBegin;

  Panel StartPanel{"StartPanel"};
  Image StartTitle{"StartTitle"};
  Button buttonContinue{"buttonContinue"};
  Button buttonNewGame{"buttonNewGame"};
  Text SaveMSG{"SaveMSG"};
  Button OpenOldBackup{"OpenOldBackup"};
  Button buttonRetry{"RetryLoad"};
  Button buttonOlderCopy{"LoadOlderCopy"};
  Stack QuitQuestion{"QuitQuestion"};
  Stack SavingBox{"SavingBox"};
  Panel NewGameQuestion{"NewGameQuestion"};
  Text NewGameMSG{"NewGameMSG"};
  Text QuitMSG{"QuitMSG"};
  Text OldBackupMSG{"OldBackupMSG"};

  Stack STop{"STop"};
  Panel SBottom{"SBottom"};
  PerResource<Counter> counters;
  Counter ElectricPower;
  Counter Calculate;
  Counter CapitalismPower;

  Grid WhichMenu{"WhichMenu"};
  Button MainSelect{"MainSelect"};
  Button ScienceSelect{"ScienceSelect"};
  Button TacticsSelect{"TacticsSelect"};
  Button PoliticsSelect{"PoliticsSelect"};
  Button EngineerSelect{"EngineerSelect"};
  Button ReligionSelect{"ReligionSelect"};
  Button ElectricSelect{"ElectricSelect"};
  Button MiracleSelect{"MiracleSelect"};
  Button MemorySelect{"MemorySelect"};
  Button OverlordSelect{"OverlordSelect"};
  Button PandaemoniumSelect{"PandaemoniumSelect"};
  Button EpicSelect{"EpicSelect"};
  Panel MainMenu{"MainMenu"};

  Image LvUpImage{"LvUpImage"};

 private:
  void SaveCheck();
  void AutoSave(float seconds);
  /// True where the save for quitting is written and the app may end; otherwise it says that it is saving, or asks
  /// the player first where the save failed.
  bool quitOnceSaved();
  /// Credits the time away to a record that has just been loaded, and brings it up to date.
  void takeUpLoadedGame();
  void closeStartPanel();
  void beginLoadedGame();
  /// The security suite rates how long the launch took.
  void LoadTimeCheck();
  std::int64_t tenthsOfSecond() const;

  Interval BuildCheckTime{0.5F};
  std::uint64_t refreshes_ = 0;
  float AutoSaveTime = 0;
  /// In tenths of a second.
  std::int64_t StartTime = 0;
  bool IconAppear = false;
  /// The app has been told to end, with what was played saved or given up: ending saves nothing more.
  bool ended_ = false;
  bool unasked_ = false;
};

}  // namespace kelvoran
