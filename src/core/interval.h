#pragma once

namespace kelvoran {

/// Paces a periodic check by the frames' time. The excess over a period is dropped.
class Interval {
 public:
  explicit Interval(float period) : period_(period) {}

  /// Tests the time gathered by the earlier frames, then adds this frame's.
  bool testThenAdd(float seconds) {
    const bool due = take();
    gathered_ += seconds;
    return due;
  }

  /// Adds this frame's time, then tests.
  bool addThenTest(float seconds) {
    gathered_ += seconds;
    return take();
  }

 private:
  bool take() {
    if (gathered_ < period_) return false;
    gathered_ = 0;
    return true;
  }

  float period_;
  float gathered_ = 0;
};

}  // namespace kelvoran
