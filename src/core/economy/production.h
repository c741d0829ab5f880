#pragma once

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

/// Turns ticks into stock, and keeps the two balances that production depends on.
class Production : private Links {
 public:
  explicit Production(const Links& links);

  /// Produces the basic resources of so many ticks, and uses up one tick of the boost. A tick of the clock is 0.
  void Grow(int times);
  /// The same for chakra, honour, photons and philosophy.
  void Grow2(int times);
  /// The same for the epic lines and the kings' experience.
  void Grow3(int times);

  void ElectricCheck();
  /// Writes every income as it stands, producing nothing, so that a round's first frame shows them.
  void showIncomesNow();
  void CalculateCheck();

  Text NegativeRemind{"NegativeRemind"};
  Panel DragonBallPanel{"DragonBallPanel"};
  Text DragonBallMSG{"DragonBallMSG"};
  /// Marks the 霸业 tab while the dragon can be summoned.
  Text DB7{"DB7"};

 private:
  void updateBasic();
  void updateLate(int ticks);
  void searchForBalls(int kind, int ticks);
  void spendBoost();

  /// Ticks since the security suite last advertised.
  int SaferCount = 0;
};

}  // namespace kelvoran
