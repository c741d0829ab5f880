#pragma once

#include <cstdint>

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

/// Credits a stretch of time all at once: the time that the player was away, or the reward of a hero hunt. It is
/// replayed in chunks, between which everything automatic takes its turn.
class CatchUp : private Links {
 public:
  explicit CatchUp(const Links& links);

  /// Credits the time since the record's clock last moved, or penalises a clock that was set back.
  void LeaveTime();
  /// The hunt's reward: some minutes of the late resources, or of epic progress where the player prefers that.
  void 计算猎杀勇者();

  /// The hunt's reward is being credited, which finds no dragon balls.
  bool ADbuffG2 = false;

  Text LeavePanel{"LeavePanel"};

 private:
  /// Moves the record's clock on, and gives the seconds that can be trusted: negative where it went back.
  std::int64_t readAbsence();
  void credit(std::int64_t absence);
  void announce(std::int64_t absence, int credited);
  void replay(int seconds);
  void runAutomation();
  void penalise(std::int64_t absence);
};

}  // namespace kelvoran
