#pragma once

#include "platform/control.h"

namespace kelvoran {

/// The button of an item that has levels, and the label at its right end. Hidden until a refresh shows it.
struct LevelButton {
  LevelButton() { button.add(label).hide(); }

  Button button;
  Text label;
};

inline Scheme priceScheme(bool affordable) { return affordable ? Scheme::white : Scheme::red; }

inline Scheme switchScheme(bool on) { return on ? Scheme::green : Scheme::grey; }

}  // namespace kelvoran
