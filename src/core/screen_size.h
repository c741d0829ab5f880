#pragma once

#include "platform/layout.h"

namespace kelvoran {

/// The ticker's line, as high as a touch target, since the gear stands in it.
inline constexpr int headerHeight = touchSize;

/// The resource rows below it, as usual and with the screen split.
inline constexpr int upperHalfHeight = 580;
inline constexpr int splitUpperHalfHeight = 300;

}  // namespace kelvoran
