#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>

namespace kelvoran {

class Clock;
class Game;
class Window;

/// Joins a game to a window and runs its frames on a grid of sixty a second, but wakes only on those at which the
/// window has something to draw, or as soon as the player does something, whether or not the window can be seen.
class FrameLoop : public QObject {
 public:
  FrameLoop(Game& game, Window& window, const Clock& clock);
  ~FrameLoop() override;
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

 private:
  using Instant = std::chrono::steady_clock::time_point;

  void runFrame();
  /// Brings the next frame forward to the next of the grid, as the player may have changed what is drawn.
  bool eventFilter(QObject* watched, QEvent* event) override;

  Game& game_;
  Window& window_;
  const Clock& clock_;
  QTimer timer_;
  Instant lastFrame_;
  Instant due_;
  Instant lastDue_;
  std::int64_t lastTicks_;
};

}  // namespace kelvoran
