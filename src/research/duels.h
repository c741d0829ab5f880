#pragma once

#include "core/controller.h"
#include "core/state/military_items.h"
#include "core/state/resource.h"
#include "platform/control.h"

namespace kelvoran {

/// Force is paid in power, reasoning in culture.
enum class DuelAction {
  help = 1,
  rules,
  forceFifth,
  forceHalf,
  forceAll,
  reasonFifth,
  reasonHalf,
  reasonAll,
  switchForce,
  switchReason,
  automaticForce,
  automaticReason,
  retreat,
};

/// The ladder of heroes beyond the dimension's rift, fought one at a time.
class Duels : Links {
 public:
  explicit Duels(const Links& links);

  void DoVS(DuelAction action);
  /// Power or culture stands at its cap: feeds it to the duel, if that is switched on.
  void investAutomatically(Resource resource);
  /// Shows the duel that is open, and unlocks what leads up to the next.
  void VSCheck();

  Panel VSGroup{"VSGroup"};
  Text VSButtonTXT{"VSButtonTXT"};
  /// Bears the name of the present opponent's topic, once one has been shown.
  Button helpButton{"VSHelp"};
  Bar VSVal{"VSVal"};
  Text VSHard{"VSHard"};
  Row VSp{"VSp"};
  Row VSc{"VSc"};
  Button VSAuto1{"VSAuto1"};
  Button VSAuto2{"VSAuto2"};
  Button VSr{"VSr"};

 private:
  void VSAppear(Duel duel);
  void VSHelp();
  void VSPowerCost(Resource resource, int divisor);
  void setVSAuto(Resource resource);
  void VSRetreat();
  void win(Duel duel, Resource resource);
  void moveOn();
};

}  // namespace kelvoran
