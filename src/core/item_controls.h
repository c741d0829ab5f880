#pragma once

#include "platform/control.h"

namespace kelvoran {

/// The button of an item that has levels, and the label at its right end. Hidden until a refresh shows it.
struct LevelButton {
  LevelButton() { button.add(label).hide(); }

  Button button;
  Text label;
};

/// The answer to a level-up by hand during the challenge 懒癌.
inline constexpr std::string_view slothRefusal = "由于挑战组件.懒癌的效果，只能通过自主建设升级";

inline Scheme priceScheme(bool affordable) { return affordable ? Scheme::white : Scheme::red; }

inline Scheme switchScheme(bool on) { return on ? Scheme::green : Scheme::grey; }

}  // namespace kelvoran
