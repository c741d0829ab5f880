#pragma once

namespace kelvoran {

/// The ticker's line.
inline constexpr int headerHeight = 40;

/// The resource rows below it, as usual and with the screen split.
inline constexpr int upperHalfHeight = 580;
inline constexpr int splitUpperHalfHeight = 300;

}  // namespace kelvoran
