#pragma once

#include "core/controller.h"
#include "platform/control.h"
#include "research/campaign.h"

namespace kelvoran {

enum class InvasionAction { help = 1, pourFifth, pourHalf, pourAll, switchAuto };

/// The targets of the military screen, which are conquered by pouring power into them.
class Invasions : Links {
 public:
  struct Controls {
    Panel card;
    Bar progress;
    /// The band, and how the realm measures up to it.
    Text verdict;
    Button automatic;
  };

  explicit Invasions(const Links& links);

  void SwitchInvasion(Target target, InvasionAction action);
  /// Power stands at its cap: feeds the target that is on automatic investment, if any.
  void DoPowerCostAuto();
  /// Settles the conquests and redraws the targets.
  void InvasionCheck();

  EnumArray<Target, Controls, targetCount> targets;

 private:
  void DoPowerCost(Target target, int divisor);
  void AutoInvasion(Target target);
  void InvasionAppear(Target target);
};

}  // namespace kelvoran
