#pragma once

#include <QPointF>

#include "desktop/canvas.h"

namespace kelvoran {

/// What a pointer meets at a point of the canvas.
struct Hit {
  View* target = nullptr;  ///< takes the tap
  View* list = nullptr;    ///< the innermost list there that has something to scroll
};

Hit hitAt(const Canvas& canvas, QPointF point);

/// Whether a tap on the view goes no further back.
bool stopsTaps(const View& view);

/// The innermost list with something to scroll that is `view` or holds it.
View* scrollerAround(View* view);

}  // namespace kelvoran
