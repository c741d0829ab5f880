#pragma once

#include <array>

#include "core/controller.h"
#include "core/interval.h"
#include "core/item_controls.h"
#include "realm/power_units.h"

namespace kelvoran {

/// The power tab (电能): plants and consumers are built one unit at a time, and switched on and off.
class Electric : public Controller {
 public:
  explicit Electric(const Links& links);

  void update(float seconds) override;

  /// The row's own controls. A new unit is switched on.
  void build(PowerUnit unit);
  void step(PowerUnit unit, int change);
  void explain(PowerUnit unit);

  /// Draws the rows, and builds one more of each kind that builds itself.
  void ElectricCheck();

  LevelButton& buttonOf(PowerUnit unit) { return buttons_[placeOf(unit)]; }

  Panel ElectricMenu{"ElectricMenu"};

 private:
  void noteAction(PowerUnit unit);
  void buy(PowerUnit unit);
  void EventAppear(PowerUnit unit, PowerUnitState state);
  void ElectricAuto(PowerUnit unit);

  std::array<LevelButton, powerUnitCount> buttons_;
  Interval ETimeCheck{0.5F};
};

}  // namespace kelvoran
