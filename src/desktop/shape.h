#pragma once

#include <QSizeF>
#include <cstdint>

// Which arrangement a window gets, and at what scale. The scene's tree is the same in each; only the window lays it out
// otherwise.
namespace kelvoran {

enum class Arrangement : std::uint8_t {
  portrait,      ///< the tall canvas of a phone, 720 units wide
  twoColumns,    ///< the resources and the meadow | the tabs, the list and the dialogs, with the help docked under them
  threeColumns,  ///< the same, with the help docked in a column of its own
};

/// How a window of a given size is laid out.
struct Shape {
  Arrangement arrangement = Arrangement::portrait;
  qreal unit = 1;  ///< pixels to a canvas unit
  QSizeF extent;   ///< the canvas, in units, which fills the window
  /// Whether the docked help panel is open, so that its column takes room from the list's.
  bool docked = false;
  /// How high the open help stands in its column, in canvas units: the whole arrangement knows it, so that the list
  /// and its dialogs end above it wherever in the tree they stand.
  qreal dock = 0;

  bool isWide() const { return arrangement != Arrangement::portrait; }
  bool operator==(const Shape&) const = default;
};

/// The smallest text that a player reads, in pixels, in a window whose shorter side is at least 720 pixels; a smaller
/// window has it smaller in proportion.
inline constexpr qreal leastReadPixels = 16;

/// The arrangement with the most columns that fits the window with its text read at `leastReadPixels`, except that a
/// window in which the tall canvas fits so keeps the tall canvas, which a phone is laid out for.
Shape shapeOf(QSizeF pixels);

}  // namespace kelvoran
