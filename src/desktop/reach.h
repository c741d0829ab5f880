#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "desktop/canvas.h"

namespace kelvoran {

/// A control within a player's reach, and the part of it that takes a tap, in canvas units: where it is drawn now, or
/// where its list's own scrolling brings it.
struct Reach {
  Control* control;
  QRectF box;
};

/// What a player can reach now, in reading order (the open dialog's controls first), with where each is drawn. It is
/// the pointer's hit test asked at each control that the scene tree shows and nothing modal hides: a control counts
/// only where a tap on some point of it reaches it, and a row scrolled out of its list counts where scrolling would
/// bring it clear of what lies over the list. The driver's `screen` and `tap` and the keyboard's walk all ask this.
std::vector<Reach> reachable(Canvas& canvas, Control& root);

/// Whether `reachable` would list a control that the scene tree shows behind nothing modal, asked of it alone.
bool isWithinReach(Canvas& canvas, const Control& control);

/// The sheet that docks around the control, as the help; none where it stands in none.
const Control* dockedSheetOf(const Control& control);

/// The dialog opened last of those that hold one of the controls: a sheet that does not dock.
const Control* frontDialog(const std::vector<Control*>& controls);

/// Where a tap on a control lands once it has been brought into view.
struct Aim {
  std::optional<QPointF> point;    ///< in canvas units, where a tap reaches it
  const Control* cover = nullptr;  ///< where it is drawn but out of reach, what a tap at its middle meets instead
};

/// Scrolls the list around the control as a player would, until the control is in sight and a tap reaches it, and
/// tells where that tap lands.
Aim aimAt(Canvas& canvas, const Control& control);

}  // namespace kelvoran
