#pragma once

#include <cstdint>

#include "core/controller.h"
#include "core/interval.h"

namespace kelvoran {

/// Keeps the record's time in step with the device's, and paces the production ticks.
class GameClock : private Links {
 public:
  explicit GameClock(const Links& links) : Links(links) {}

  /// Every frame. True when a production tick is due, which is at most once a frame.
  bool TimeCheck(float seconds);
  void restartSpeedCheck();

 private:
  void wallTick();
  void speedCheck();
  float tickInterval() const;

  /// Seconds towards the next production tick.
  float oneSecond = 0;
  Interval oneSecond3{1};
  /// Wall ticks since the last speed check.
  int oneSecond3A = 0;
  /// The device's clock at that check; 0 before the first.
  std::int64_t oneSecond3B = 0;
};

}  // namespace kelvoran
