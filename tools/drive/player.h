#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/simulation.h"
#include "platform/random.h"
#include "scene/game.h"

namespace kelvoran {

/// The player was asked for something that cannot be done.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayerOptions {
  /// Empty: a temporary folder.
  Path dataFolder = {};
  std::uint32_t seed = 1;
  /// Stands in for the disk, where a test needs one that fails.
  Files* files = nullptr;
};

/// Plays the real game, scene and all, on a simulated clock. It starts as at launch, on the start panel.
class Player {
 public:
  explicit Player(const PlayerOptions& options = {});

  /// As a player would: the control must be shown and behind nothing modal.
  void tap(std::string_view name) { tap(tappable(name)); }
  void tap(Control& control);
  /// Fires the control wherever it is.
  void press(std::string_view name);
  void hold(double seconds, std::string_view name);
  void enter(std::string_view text, std::string_view name);
  void enter(float value, std::string_view name);

  /// The control of this name; of several, the one that can be tapped now.
  Control& find(std::string_view name);
  /// The control that `tap` would tap, which must be within reach.
  Control& tappable(std::string_view name);
  bool canTap(std::string_view name);
  bool sees(std::string_view name) { return find(name).shown(); }
  /// A row or a panel reads as the first text in it.
  const std::string& text(std::string_view name);
  Scheme scheme(std::string_view name) { return find(name).scheme(); }
  /// The help panel's text; empty while it is closed.
  std::string message();
  /// The names of all that can be tapped now.
  std::vector<std::string> screen();

  void tick();
  void refresh();
  /// Runs the frames of so many seconds, each told after it has run.
  void wait(double seconds, const std::function<void(double)>& eachFrame = {});
  void away(double seconds);
  /// Ends the app without warning, moves the clock and launches again on the same folder.
  void relaunch(double seconds);
  /// Asks the game to quit, as the window's close button does. Where it may, it saves, ends, and is launched again on
  /// the same folder; otherwise the game asks the player first, or tells the device to quit once the save that it waits
  /// for is written, and false is returned.
  bool close();

  Game& game() { return *game_; }
  GameDate& record() { return game_->record(); }
  const Links& links() const { return game_->links(); }
  Files& files() const { return platform_.files; }

  SimulatedClock clock;
  SimulatedDevice device;
  SimulatedWeb web;
  SimulatedAudio audio;

 private:
  Control& findField(std::string_view name, bool takesText);
  /// Settles what a handler did; where the player chose to quit, the game ends and is launched again.
  void settle();
  void endAndRelaunch();

  std::optional<TemporaryFolder> temporaryFolder_;
  DiskFiles disk_;
  std::unique_ptr<Random> random_;
  Platform platform_;
  std::unique_ptr<Game> game_;
};

}  // namespace kelvoran
