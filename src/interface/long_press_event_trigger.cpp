/*
 * Times how long a watched button stays down and, past the threshold, sets the allocation that the
 * button's name points to either to its bound or to zero.
 */
#include "interface/long_press_event_trigger.h"

#include <utility>

#include "interface/allocations.h"

namespace kelvoran {
namespace {

/// More than half a second, whichever way the frames' times were rounded.
constexpr float durationThreshold = 0.5001F;

}  // namespace

void LongPressEventTrigger::update(float seconds) {
  if (!held_) return;
  heldFor_ += seconds;
  // The exchange clears held_ before the jump, so one press fires once, however long it goes on.
  if (heldFor_ > durationThreshold) SwitchLongPress(std::exchange(held_, nullptr)->name());
}

Control& LongPressEventTrigger::watch(Control& stepButton) {
  return stepButton.onPointer([this, &stepButton](bool down) {
    held_ = down ? &stepButton : nullptr;
    heldFor_ = 0;
  });
}

void LongPressEventTrigger::SwitchLongPress(std::string_view buttonName) {
  for (const Family family : allFamilies) {
    for (const Allocation& allocation : allocations(gameDate, family)) {
      // The name is the only link between button and row: for a shortcut X, the button "X+1" fills
      // the row and "X-1" empties it.
      if (buttonName == cat(allocation.shortcut, "+1")) allocation.inUse = allocation.bound;
      if (buttonName == cat(allocation.shortcut, "-1")) allocation.inUse = 0;
    }
  }
}

}  // namespace kelvoran
