#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/player.h"

namespace kelvoran {

/// Plays one game at random and throws `PlayError` at the first thing that is wrong with it. The same seed plays the
/// same game.
class Monkey {
 public:
  /// `trace`, if any, is told of each action before it is taken.
  Monkey(std::uint32_t seed, std::ostream* trace);

  /// Loads one of the sample records, or begins a new game.
  void startOrdinary();
  /// Loads a record full of extreme values and fires every control, in reach or not.
  void startHostile();
  /// Does one thing that a player could do.
  void act();

  int actions() const { return actions_; }
  int savesChecked() const { return savesChecked_; }
  const std::string& lastAction() const { return lastAction_; }

 private:
  /// Tells of each file that takes its place.
  struct WatchedFiles final : DiskFiles {
    using DiskFiles::DiskFiles;
    void move(const Path& from, const Path& to) override {
      DiskFiles::move(from, to);
      onPlaced(to);
    }

    std::function<void(const Path&)> onPlaced;
  };

  void note(std::string action);
  void load(const GameDate& g);
  void fireEverything(const GameDate& g);

  void touch();
  void hold();
  void escape();
  void wait();
  void leave();
  void relaunch();
  void findTreasure();

  Control& anyReachable();
  void operate(Control& control);
  std::string anyText();
  int anyAbsence();

  void readBack(const Path& file);
  void checkSaves();
  void checkNames();
  void leaveDialogs();

  template <class Items>
  auto anyOf(const Items& items) {
    return items[random_->range(0, static_cast<int>(std::size(items)))];
  }
  bool oneIn(int chances) { return random_->range(0, chances) == 0; }

  std::unique_ptr<Random> random_;
  std::ostream* trace_;
  TemporaryFolder folder_;
  WatchedFiles files_;
  Player player_;
  /// A save that is not of the running game. Only a handler that goes on to switch to it may write one.
  std::optional<GameDate> foreignSave_;
  std::string lastAction_;
  int actions_ = 0;
  int savesChecked_ = 0;
};

}  // namespace kelvoran
