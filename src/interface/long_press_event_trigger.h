#pragma once

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

/// Holding a step button jumps its allocation to the most there is, or to nothing.
class LongPressEventTrigger : public Controller {
 public:
  using Controller::Controller;

  void update(float seconds) override;

  Control& watch(Control& stepButton);

 private:
  void SwitchLongPress(std::string_view buttonName);

  /// The button that is down and has not fired yet.
  const Control* held_ = nullptr;
  float heldFor_ = 0;
};

}  // namespace kelvoran
