#pragma once

#include "platform/layout.h"

namespace kelvoran {

/// The ticker's line: the gear stands in it, a touch target with this margin around it, clear of the window's edges.
inline constexpr int headerMargin = 8;
inline constexpr int headerHeight = touchSize + 2 * headerMargin;

/// The resource rows below it, as usual and with the screen split.
inline constexpr int upperHalfHeight = 580;
inline constexpr int splitUpperHalfHeight = 300;

}  // namespace kelvoran
