/*
 * Each timeout measures the time since the last frame, steps the game and then the window, and
 * restarts the timer for the moment the window next has something to draw. Input that the window
 * receives can only bring that moment forward. Both paths work on `due_`, and `lastDue_` keeps the
 * frame before it as the anchor of the grid.
 */
#include "desktop/frame_loop.h"

#include <QEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/window.h"
#include "platform/clock.h"
#include "scene/game.h"

namespace kelvoran {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr std::chrono::nanoseconds frameLength{1'000'000'000 / 60};
constexpr Seconds longestStall{10};
/// The steady clock stands still while the system sleeps, so the wall clock gains on it.
constexpr Seconds shortestSleep{1};

}  // namespace

FrameLoop::FrameLoop(Game& game, Window& window, const Clock& clock)
    : game_(game),
      window_(window),
      clock_(clock),
      lastFrame_(std::chrono::steady_clock::now()),
      due_(lastFrame_),
      lastDue_(lastFrame_),
      lastTicks_(clock.now().ticks) {
  window.setRoot(game.root());
  game.onReload([this] { window_.setRoot(game_.root()); });
  window.onEscape([this] { game_.escape(); });
  window.onProceed([this] { return game_.proceed(); });
  window.onClose([this] { return game_.requestClose(); });
  window.onGone([this] { game_.quitUnasked(); });
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { runFrame(); });
  timer_.start(0);
  window.installEventFilter(this);
}

// The callbacks hold `this`, so they are emptied before the loop goes.
FrameLoop::~FrameLoop() {
  window_.removeEventFilter(this);
  game_.onReload({});
  window_.onEscape({});
  window_.onProceed({});
  window_.onClose({});
  window_.onGone({});
}

void FrameLoop::runFrame() {
  const Instant now = std::chrono::steady_clock::now();
  const std::int64_t ticks = clock_.now().ticks;
  Seconds elapsed = now - std::exchange(lastFrame_, now);
  const Seconds onTheWall{static_cast<float>(ticks - std::exchange(lastTicks_, ticks)) / LocalTime::ticksPerSecond};

  game_.settle();
  // A wall clock set back makes the difference negative and does not count as sleep. After a real
  // gap the game is stepped by one frame, not by the time missed.
  if (elapsed > longestStall || onTheWall - elapsed > shortestSleep) {
    game_.resume();
    elapsed = frameLength;
  }
  const std::uint64_t refreshes = game_.refreshes();
  game_.frame(elapsed.count());
  if (game_.refreshes() != refreshes) window_.refreshed();
  // The frames between two redraws would draw nothing, so they are run as one.
  const Seconds wait{window_.advance(elapsed.count())};
  // A wait of 40 ms is 2.4 frames, so the next run is 3 frames on, at 50 ms; a wait of zero still
  // moves one frame.
  const auto frames = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(wait / frameLength)));

  const Instant done = std::chrono::steady_clock::now();
  lastDue_ = due_;
  // A late frame restarts the grid from now, so missed frames are not run in a burst.
  due_ = std::max(due_ + frames * frameLength, done);
  timer_.start(std::chrono::round<std::chrono::milliseconds>(due_ - done));
}

bool FrameLoop::eventFilter(QObject* watched, QEvent* event) {
  if (event->isPointerEvent() || event->isInputEvent()) {
    const Instant now = std::chrono::steady_clock::now();
    // At most one frame per grid step, however fast events come.
    const Instant sooner = std::max(lastDue_ + frameLength, now);
    if (sooner < due_) {
      due_ = sooner;
      timer_.start(std::chrono::round<std::chrono::milliseconds>(due_ - now));
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kelvoran
