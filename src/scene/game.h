#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/controller.h"
#include "core/state/game_date.h"
#include "platform/control.h"
#include "platform/platform.h"

namespace kelvoran {

enum class Closing : std::uint8_t;

/// The whole game without a window: the record, and a scene that is built anew on each reload.
class Game {
 public:
  explicit Game(const Platform& platform);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Runs one frame, `seconds` after the last.
  void frame(float seconds);
  /// The app is back from the background.
  void resume();
  /// The player asks to quit, as a window's close button does. True where the app may end now: what has been played is
  /// saved. Otherwise the player is asked first, and the device is told to quit once they choose to all the same.
  bool requestClose();
  /// The window is gone: the game saves as it does on `requestClose`, then tells the device to quit without asking.
  void quitUnasked();
  /// The app is about to end: what has happened since the last automatic save is saved too, where there is a game to
  /// keep; tells what became of it.
  Closing close();
  /// Closes the frontmost thing that can be closed.
  void escape();
  /// Presses what Enter goes to whatever has focus, such as the tutorial's next page; tells whether there was such.
  bool proceed();
  /// How many times the game has refreshed what it shows, as at its half-second look at what is built; it starts again
  /// with each reload.
  std::uint64_t refreshes() const;
  /// Reloads the scene if a handler has asked for it. Every control of the old scene is then gone.
  void settle();
  /// Told after each reload, so that a window can draw the new `root`.
  void onReload(std::function<void()> listener) { onReload_ = std::move(listener); }

  Control& root();
  GameDate& record() { return record_; }
  const Links& links() const;

 private:
  struct Scene;

  Platform platform_;
  GameDate record_;
  Session session_;
  std::unique_ptr<Scene> scene_;
  std::function<void()> onReload_;
};

}  // namespace kelvoran
