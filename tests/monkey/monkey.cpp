/*
 * Plays the game at random and throws a PlayError as soon as something is wrong: a save that does
 * not load as the running game, a control that cannot be told from its namesakes, or a dialog that
 * cannot be left. A start puts a record in place, and act then takes one weighted action at a
 * time. Actions announce themselves through note, which also restarts the alarm against hanging.
 * Each save is read back as it is written and judged by checkSaves once the action is over. Chance
 * comes from the seeded random_, so a seed repeats its game.
 */
#include "monkey/monkey.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "core/main_controller.h"
#include "core/save/save.h"
#include "drive/names.h"
#include "drive/records.h"
#include "monkey/hostile_record.h"
#include "settings.h"

namespace kelvoran {
namespace {

constexpr double oneFrame = 1.0 / 60;
constexpr int hour = 3'600;
constexpr int day = 24 * hour;

/// An action that takes so many seconds has hung, and the alarm ends the program.
constexpr unsigned patience = 60;

/// The frontmost dialog or other panel that stands between the player and the game.
const Control* obstacleIn(const Control& control) {
  // A hidden control hides its whole subtree, so nothing below it can be in the way.
  if (!control.visible()) return nullptr;
  const Control* obstacle = control.isModal() || control.layout().look == Look::sheet ? &control : nullptr;
  for (const Control* child : control.children()) {
    // Children are searched in order and the last match wins, so an inner or later panel replaces
    // the one around or before it.
    if (const Control* inner = obstacleIn(*child)) obstacle = inner;
  }
  return obstacle;
}

// Names from the root down, joined by slashes; controls without a name are skipped and leave no
// doubled slash.
std::string pathOf(const Control& control) {
  const std::string outer = control.parent() ? pathOf(*control.parent()) : "";
  return cat(outer, when(!outer.empty() && !control.name().empty(), "/"), control.name());
}

}  // namespace

Monkey::Monkey(std::uint32_t seed, std::ostream* trace)
    : random_(seededRandom(seed)),
      trace_(trace),
      files_(folder_.path(), folder_.path() / "shared"),
      player_({.dataFolder = folder_.path(), .seed = seed, .files = &files_}) {
  // Hooked up once player_ exists, because readBack compares the file with the player's record.
  files_.onPlaced = [this](const Path& file) { readBack(file); };
}

void Monkey::startOrdinary() {
  // One game in eight begins from nothing. The late record is listed twice, so it is drawn for
  // half of the others.
  if (!oneIn(8)) load(anyOf(std::array{earlyRecord, middleRecord, lateRecord, lateRecord})());
}

// Firing every control alters or sweeps away the hostile values, so the same record is loaded
// again for the actions that follow.
void Monkey::startHostile() {
  const GameDate g = hostileRecord(oneIn(4) ? middleRecord() : lateRecord(), *random_);
  load(g);
  fireEverything(g);
  load(g);
}

void Monkey::act() {
  struct Habit {
    void (Monkey::*action)();
    int perThousand;
  };
  static constexpr Habit habits[] = {
      {&Monkey::touch, 918}, {&Monkey::escape, 30}, {&Monkey::wait, 20},    {&Monkey::findTreasure, 15},
      {&Monkey::hold, 10},   {&Monkey::leave, 3},   {&Monkey::relaunch, 1}, {&Monkey::leaveDialogs, 3},
  };
  int draw = random_->range(0, 1'000);
  const Habit* habit = habits;
  // The shares add up to 1,000 and must go on doing so, or the walk could run off the end of the
  // table. A draw of 930 passes touch, leaving 12, which is below 30 and picks escape.
  for (; draw >= habit->perThousand; ++habit) draw -= habit->perThousand;

  (this->*habit->action)();
  // Two taps may fall within one frame.
  if (oneIn(2)) player_.wait(oneFrame);
  checkSaves();
  if (oneIn(8)) checkNames();
  player_.device.logLines.clear();
}

// Called before the action itself, so that a crash or a hang can be traced to it. alarm replaces
// the one still pending, which gives each action its own sixty seconds.
void Monkey::note(std::string action) {
  ++actions_;
  lastAction_ = std::move(action);
  if (trace_) *trace_ << lastAction_ << '\n' << std::flush;
  alarm(patience);
}

void Monkey::load(const GameDate& g) {
  note("load the record");
  // Set before the store, since the file is read back as it is written and checkSaves would
  // otherwise report another game.
  player_.record() = g;
  player_.links().useSave.folder.store(g);
  checkSaves();
  player_.relaunch(0);
  player_.tap("buttonContinue");
  player_.wait(1.1);
}

// Operates each control that takes input, in random order and whether or not it is in reach,
// unlike touch.
void Monkey::fireEverything(const GameDate& g) {
  const auto fireable = [this] {
    std::vector<Control*> controls = allControls(player_.game().root());
    std::erase_if(controls, [](const Control* control) { return !control->takesInput(); });
    return controls;
  };
  std::vector<Control*> controls = fireable();
  std::vector<std::size_t> order;
  for (std::size_t index = 0; index < controls.size(); ++index) {
    // Each index goes into a random gap among those already placed, which makes every order
    // equally likely. Indices, unlike pointers, still serve after the controls are gathered anew.
    order.insert(order.begin() + random_->range(0, static_cast<int>(index) + 1), index);
  }

  for (const std::size_t index : order) {
    bool reloaded = false;
    player_.game().onReload([&reloaded] { reloaded = true; });
    operate(*controls.at(index));
    // The callback refers to the local flag, so it is removed before the flag goes out of scope.
    player_.game().onReload({});
    if (reloaded) {
      // A new round or a deleted game has swept the values away.
      load(g);
      controls = fireable();
    }
    if (oneIn(20)) findTreasure();
    if (oneIn(100)) wait();
    if (oneIn(1'000)) leave();
    checkSaves();
  }
}

void Monkey::touch() { operate(anyReachable()); }

void Monkey::hold() {
  Control& control = anyReachable();
  note(cat("hold ", control.name()));
  control.pointer(true);
  // A long press begins after half a second, so 0.2 stays a plain press and 0.6 becomes a long
  // one.
  player_.wait(oneIn(4) ? 0.2 : 0.6);
  control.pointer(false);
}

void Monkey::escape() {
  note("escape");
  player_.game().escape();
  player_.game().settle();
}

void Monkey::wait() {
  const float seconds = anyOf(std::array{0.1F, 0.1F, 0.3F, 0.5F, 0.5F, 1.0F, 1.0F, 5.5F});
  note(cat("wait ", seconds));
  player_.wait(seconds);
}

void Monkey::leave() {
  const int seconds = anyAbsence();
  note(cat("away ", seconds));
  player_.away(seconds);
}

void Monkey::relaunch() {
  const int seconds = anyAbsence();
  note(cat("relaunch ", seconds));
  player_.relaunch(seconds);
}

/// Left to its own income, a monkey could afford nothing.
void Monkey::findTreasure() {
  note("fill the stores");
  player_.record().stock = player_.links().useMain.economy.Limit;
}

Control& Monkey::anyReachable() {
  const std::vector<Control*> reachable = reachableControls(player_.game().root());
  // A player with nothing to tap is stuck, which counts as a fault.
  if (reachable.empty()) throw PlayError("nothing can be tapped");
  return *anyOf(reachable);
}

void Monkey::operate(Control& control) {
  if (control.kind() == Kind::input) {
    const std::string text = anyText();
    note(cat("type \"", text.substr(0, 20), "\" into ", control.name()));
    control.enter(text);
  } else if (control.kind() == Kind::slider || control.kind() == Kind::dropdown) {
    const auto [low, high] = control.range();
    // The upper end of range is exclusive, hence the 1 added so that the control's highest value
    // can be drawn.
    const auto value = static_cast<float>(random_->range(static_cast<int>(low), static_cast<int>(high) + 1));
    note(cat("set ", control.name(), " to ", value));
    control.enter(value);
  } else {
    note(cat("tap ", control.name()));
    control.tap();
  }
  checkSaves();
  player_.game().settle();
}

std::string Monkey::anyText() {
  // Offers the game's own exported text to its inputs, where random typing would hardly ever
  // produce a valid one.
  if (oneIn(3)) return player_.device.clipboard;
  if (oneIn(20)) return std::string(5'000, '9');
  constexpr std::string_view texts[] = {
      "",   " ",     "0",      "7",    "-1",          "2147483647", "-2147483648", "99999999999999999999", "1e9",
      "..", "a/b\\", "\xFF\n", "存档", "<color=red>", "{}Check",    "%s%n",        settings::deleteAnswer,
  };
  return std::string(anyOf(texts));
}

int Monkey::anyAbsence() {
  // Seldom backwards, since that stops the automation for the rest of the round.
  if (oneIn(10)) return -anyOf(std::array{5, 100, hour, 2 * day, 4'000 * day});
  return anyOf(std::array{0, 9, 30, 61, 200, 600, 600, hour, hour, 9 * hour, 400 * day});
}

void Monkey::readBack(const Path& file) {
  SaveFolder folder(player_.links().platform);
  // The hook reports other files too, such as presets; only the current save is checked here.
  if (file != folder.currentFile()) return;
  // Emptied first, so that the success message has to be the one line that loading writes.
  player_.device.logLines.clear();
  const std::optional<GameDate> loaded = folder.load(GameDate()).record;
  if (!loaded || player_.device.logLines != std::vector<std::string>{"存档校验成功"}) {
    throw PlayError("the save does not load");
  }
  // Not yet a fault: a save written in the middle of an action may run ahead of the record. It is
  // kept until checkSaves compares it with the record as the action left it.
  if (*loaded != player_.record()) foreignSave_ = loaded;
  ++savesChecked_;
}

void Monkey::checkSaves() {
  if (foreignSave_ && *foreignSave_ != player_.record()) throw PlayError("the save loads as another game");
  // Dropped after the check, since the game moves on and would soon differ from any older save.
  foreignSave_.reset();
}

void Monkey::checkNames() {
  const std::vector<Control*> reachable = reachableControls(player_.game().root());
  std::unordered_map<std::string_view, std::vector<Control*>> namesakes;
  for (Control* control : reachable) namesakes[control->name()].push_back(control);
  for (const Control* control : reachable) {
    const std::vector<Control*>& rivals = namesakes[control->name()];
    // A control sharing its name must still have a distinct one that finds exactly it among its
    // namesakes.
    if (control->name().empty() || controlsNamed(rivals, distinctName(*control, rivals)).size() != 1) {
      throw PlayError(cat("no name of its own: ", pathOf(*control)));
    }
  }
}

void Monkey::leaveDialogs() {
  note("leave every dialog");
  constexpr std::string_view waysOn[] = {"buttonNewGame", "buttonContinue", "NextButton", "AdvertClose"};
  Game& game = player_.game();
  // Closing one dialog may uncover or open another, so the search starts again from the root each
  // time, and 200 attempts are the limit.
  for (int attempts = 0; const Control* obstacle = obstacleIn(game.root()); ++attempts) {
    if (attempts == 200) throw PlayError(cat("cannot be left: ", pathOf(*obstacle)));
    game.escape();
    for (const std::string_view name : waysOn) {
      // What can be reached is looked up anew for each name, because the taps before may have
      // changed the screen.
      for (Control* control : controlsNamed(reachableControls(game.root()), name)) control->tap();
    }
    game.settle();
  }
}

}  // namespace kelvoran
