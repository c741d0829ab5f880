/*
 * Drives the game frame by frame and guards the ways into and out of a record. Each update passes
 * through the clock, a production tick when one is due, the clamping of stocks, the slower refresh
 * of caps and balances, and the autosave. The start panel doubles as state: while it is visible no
 * game has begun, so closing and quitting save nothing. Quitting may take many frames, with
 * SavingBox marking the wait and ended_ marking that the last save is settled.
 */
#include "core/main_controller.h"

#include <utility>

#include "core/buildings/buildings.h"
#include "core/save/migration.h"
#include "core/save/save.h"
#include "core/state/game_date.h"
#include "help/help.h"
#include "interface/ad_buff.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "realm/epic.h"
#include "realm/sitennou.h"

namespace kelvoran {
namespace {

/// Seconds that automatic level-ups wait after the player's own.
constexpr float automationDelay = 5;

constexpr std::string_view powerLabel = "电力";
constexpr std::string_view calculationLabel = "演算力";

/// Nothing is saved until the bat is tamed.
bool worthKeeping(const GameDate& g) { return g.BatLevel >= 0; }

// The label text is rewritten on each call, so the red markup of a failing save goes as soon as a
// plain label is passed in.
void showIcon(Counter& counter, std::string_view label, bool icon) {
  counter.label.setText(icon ? "" : label).setVisible(!icon);
  counter.icon.setVisible(icon);
}

/// The share of demons who took longer to launch the game, in per cent.
int launchRank(float seconds) {
  // The first match wins, so the limits must stay in ascending order. Anything slower than the
  // last one ranks 1.
  constexpr std::pair<float, int> ranks[] = {{2, 99}, {3, 90}, {5, 60}, {8, 30}, {10, 10}};
  for (const auto& [within, rank] : ranks) {
    if (seconds <= within) return rank;
  }
  return 1;
}

}  // namespace

Main::Main(const Links& links) : Controller(links) {
  // The icon numbers follow the order of the setUp calls, resources first and then the three extra
  // counters, so reordering them renames the icons.
  int icons = 0;
  const auto setUp = [&icons](Counter& counter, std::string_view key, std::string_view label) {
    counter.Grid.named(cat(key, "Grid")).hide();
    counter.Num.named(cat(key, "Num"));
    counter.NumPlus.named(cat(key, "NumPlus"));
    counter.icon.named(cat("DateIcon[", icons++, "]")).alsoNamed(cat(key, "Icon"));
    showIcon(counter, label, false);
  };
  for (const Resource resource : all<Resource>()) setUp(counters[resource], keyOf(resource), nameOf(resource));
  setUp(ElectricPower, "ElectricPower", powerLabel);
  setUp(Calculate, "Calculate", calculationLabel);
  setUp(CapitalismPower, "CapitalismPower", "加速");
  for (const Resource resource : {mana, power, food}) counters[resource].Grid.show();
}

void Main::start() {
  ScreenSleep();
  StartTime = tenthsOfSecond();
  // Comes before SaveCheck, which asks for the notice of an unreadable save to choose its buttons.
  useSave.lookForUnreadableSave();
  SaveCheck();
}

void Main::update(float seconds) {
  SaveCheck();
  const bool tickDue = clock.TimeCheck(seconds);
  LvUpTime += seconds;
  gathering.update(seconds);
  if (tickDue) tick();
  // Runs on every frame, after the tick, so that what was just produced is cut back to the caps
  // before the frame ends.
  storage.DateCheck();
  // This frame's time counts only from the next test on. With frames of 0.3 seconds the tests see
  // 0, 0.3 and 0.6, so the third frame refreshes and the count starts again from its own 0.3.
  if (BuildCheckTime.testThenAdd(seconds)) refresh();
  AutoSave(seconds);
}

void Main::resume() {
  if (useADbuff.ADend) useADbuff.广告结束UI操作();
  catchUp.LeaveTime();
}

Closing Main::close() {
  if (ended_) return Closing::endedAlready;
  if (StartPanel.visible()) return Closing::notBegun;
  if (!worthKeeping(gameDate)) return Closing::notWorthKeeping;
  useSave.saveAndWait();
  return useSave.saveFailing() ? Closing::saveFailed : Closing::saved;
}

void Main::NewGame() {
  // What stands in the save's place is moved out of the way only once the player has read what that means.
  if (useSave.offersNewGame()) {
    NewGameMSG.setText(useSave.newGameQuestion());
    NewGameQuestion.show();
    return;
  }
  closeStartPanel();
}

void Main::NewGameAnyway() {
  NewGameQuestion.hide();
  // If the old save cannot be moved, the start panel stays open and its buttons are chosen anew;
  // no new game begins.
  if (!useSave.setAsideForNewGame()) {
    SaveCheck();
    return;
  }
  closeStartPanel();
  useSave.tellLoadNotice();
}

void Main::ContinueGame() {
  if (!useSave.LoadGameNew()) {
    SaveCheck();
    return;
  }
  beginLoadedGame();
}

void Main::RetryLoad() {
  useSave.lookForUnreadableSave();
  // Loads at once only if the notice has gone and a save is there; otherwise the panel shows what
  // the new look has found.
  if (useSave.unreadableNotice().empty() && useSave.SaveExists()) {
    ContinueGame();
  } else {
    SaveCheck();
  }
}

void Main::LoadOlderCopy() {
  if (!useSave.loadOlderCopy()) {
    SaveCheck();
    return;
  }
  beginLoadedGame();
}

void Main::beginLoadedGame() {
  takeUpLoadedGame();
  LoadTimeCheck();
  closeStartPanel();
  useSave.tellLoadNotice();
  // A record that cannot be saved here shows it from the first frame.
  if (useSave.saveFailing()) DateIconAppear();
}

// True at once where there is nothing to save or the end is already settled. Otherwise the first
// call starts the save, and later calls made while SavingBox is up only ask whether it is done.
bool Main::mayQuit() {
  if (StartPanel.visible() || !worthKeeping(gameDate)) return true;
  if (ended_) return true;
  // Asked again while it saves, it goes on waiting for the same save.
  if (!SavingBox.visible()) {
    useSave.saveForQuitting();
    if (session.onQuitting) session.onQuitting();
  }
  return quitOnceSaved();
}

bool Main::quitOnceSaved() {
  if (!useSave.savedForQuitting()) {
    SavingBox.show();
    return false;
  }
  // Hiding the box also turns quitting() false. If the question below is then left standing,
  // another mayQuit starts a fresh save.
  SavingBox.hide();
  const std::string loss = useSave.lossOnQuitting();
  // The assignment doubles as the return value. From here on AutoSave writes nothing and close
  // reports endedAlready.
  if (loss.empty()) return ended_ = true;
  if (unasked_) {
    platform.device.warn(loss);
    return ended_ = true;
  }
  QuitMSG.setText(loss);
  QuitQuestion.show();
  return false;
}

void Main::quitUnasked() {
  // Set before mayQuit, because quitOnceSaved reads it to log a loss instead of asking. If the
  // save is still being written, mayQuit returns false and waitToQuit finishes the job.
  unasked_ = true;
  QuitQuestion.hide();
  if (mayQuit()) platform.device.quit();
}

void Main::waitToQuit() {
  if (quitOnceSaved()) platform.device.quit();
}

void Main::ContinueGame2() {
  if (!useSave.loadOldBackup()) {
    OldBackupMSG.setText("存档校验失败");
    return;
  }
  takeUpLoadedGame();
  closeStartPanel();
}

void Main::QuitAnyway() {
  QuitQuestion.hide();
  // Set before the device is told to quit, so that close does not save after all.
  ended_ = true;
  platform.device.quit();
}

void Main::ScreenSleep() { platform.device.keepScreenAwake(gameDate.Set11); }

void Main::Work996Change() { gameDate.Work996 = gameDate.Work996 == 0 ? 1 : 0; }

void Main::DateIconAppear() {
  if (useSave.saveFailing()) {
    // A failing save overrides Set10. Since the flag is reset here, the alternating mode starts
    // again with icons once saving works.
    IconAppear = false;
    for (const Resource resource : all<Resource>()) {
      showIcon(counters[resource], cat("<color=red>", nameOf(resource), "</color>"), false);
    }
    showIcon(ElectricPower, cat("<color=red>", powerLabel, "</color>"), false);
    showIcon(Calculate, cat("<color=red>", calculationLabel, "</color>"), false);
    return;
  }
  switch (gameDate.Set10) {
    // AutoSave calls this after each save, so in this mode the rows swap between labels and icons
    // at that pace.
    case 0: IconAppear = !IconAppear; break;
    case 1: IconAppear = false; break;
    case 2: IconAppear = true; break;
    default: return;
  }
  for (const Resource resource : all<Resource>()) showIcon(counters[resource], nameOf(resource), IconAppear);
  showIcon(ElectricPower, powerLabel, IconAppear);
  showIcon(Calculate, calculationLabel, IconAppear);
}

void Main::tick() {
  production.Grow(0);
  production.Grow2(0);
  // Grow3 multiplies by its count as given, so it needs 1 here; the 0 that Grow and Grow2 read as
  // one tick would advance nothing.
  if (gameDate.done(Tech::科技革命) || gameDate.SExpLv[Skill::四天王出阵] > 0) production.Grow3(1);
  if (useEpic.EpicMenu.visible()) {
    useEpic.EpicCheck();
    useEpic.EpicGrow();
  }
  if (useSitennou.SitennouMenu.visible()) useSitennou.ShowEXP();
}

void Main::refresh() {
  ++refreshes_;
  // The first call also lets DateCheck begin, which does nothing until caps have been stored.
  storage.DateLimit();
  production.ElectricCheck();
  production.CalculateCheck();
  useBuildings.BuildCheck();
}

void Main::LvUpAnime(const Control& target) {
  if (!Leave && target.shown()) LvUpImage.hide().placeOver(target).show();
}

void Main::releaseAutomation() { LvUpTime = automationDelay + 1; }

// LvUpTime starts at 0, so automation also waits five seconds after the launch. Any timebug other
// than 0 blocks it however long the wait.
bool Main::automationAllowed() const { return LvUpTime >= automationDelay && gameDate.timebug == 0; }

// Called every frame, so the buttons follow the save's state while the panel is open. A readable
// save offers to continue, an unreadable one to retry, and no save a new game.
void Main::SaveCheck() {
  if (!StartPanel.visible()) return;
  // Neither way forward is offered over a save that cannot be read, lest it be written over.
  const std::string unreadable = useSave.unreadableNotice();
  const std::string& nothingLoaded = useSave.nothingLoaded();
  const bool saved = useSave.SaveExists() && nothingLoaded.empty();
  const bool readable = unreadable.empty();
  buttonContinue.setVisible(saved && readable);
  buttonNewGame.setVisible((!saved && readable) || useSave.offersNewGame());
  buttonRetry.setVisible(!readable);
  buttonOlderCopy.setVisible(!readable && useSave.offersOlderCopy());
  OpenOldBackup.setVisible(useSave.folder.holdsOldBackup() && readable);
  if (!readable) {
    SaveMSG.setText(unreadable);
  } else if (!nothingLoaded.empty()) {
    SaveMSG.setText(nothingLoaded);
  } else {
    SaveMSG.setText(saved ? "没有新游戏按钮不是BUG，是怕你误点" : "");
  }
  SaveMSG.setVisible(!SaveMSG.text().empty());
}

// The time goes on growing while the bat is untamed, so the first save comes as soon as the record
// is worth keeping, not five seconds later.
void Main::AutoSave(float seconds) {
  // Once the app is told to end, what it saved as the player quit is the last save.
  if (AutoSaveTime >= 5 && worthKeeping(gameDate) && !ended_) {
    useSave.SaveGameNew();
    AutoSaveTime = 0;
    DateIconAppear();
  }
  AutoSaveTime += seconds;
}

void Main::takeUpLoadedGame() {
  // Time away is credited first, so that the refresh works out caps and balances from the state it
  // leaves.
  catchUp.LeaveTime();
  refresh();
  if (const std::string notice = EXPReturn(gameDate); !notice.empty()) useHelp.GetHelp(notice);
}

void Main::closeStartPanel() {
  // Hidden before onBegin runs, so whatever that starts already finds the game begun.
  StartPanel.hide();
  onBegin();
  // Every row shows its figures from the first frame, not only once the first tick and refresh have come.
  storage.showFromTheStart();
  production.showIncomesNow();
}

void Main::LoadTimeCheck() {
  if (gameDate.Safer <= 0) return;
  // 42 tenths become 4.2 seconds, which misses the limits of 2 and 3, falls within 5 and so ranks
  // 60.
  const float seconds = static_cast<float>(tenthsOfSecond() - StartTime) / 10;
  useHelp.GetSafer(cat("您开游戏花了", seconds, "秒，超过了", launchRank(seconds), "%的魔族"));
}

std::int64_t Main::tenthsOfSecond() const { return platform.clock.now().ticks / (LocalTime::ticksPerSecond / 10); }

}  // namespace kelvoran
