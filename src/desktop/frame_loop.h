#pragma once

#include <QTimer>
#include <chrono>
#include <cstdint>

namespace kelvoran {

class Clock;
class Game;
class Window;

/// Joins a game to a window and runs sixty frames a second, whether or not the window can be seen.
class FrameLoop {
 public:
  FrameLoop(Game& game, Window& window, const Clock& clock);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

 private:
  using Instant = std::chrono::steady_clock::time_point;

  void runFrame();

  Game& game_;
  Window& window_;
  const Clock& clock_;
  QTimer timer_;
  Instant lastFrame_;
  Instant due_;
  std::int64_t lastTicks_;
};

}  // namespace kelvoran
