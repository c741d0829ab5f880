#pragma once

#include <QRectF>
#include <vector>

#include "desktop/view.h"

// The rules of platform/layout.h. `View` remembers their results.
namespace kelvoran {

/// How wide a view would be if nothing wrapped.
qreal measureWidth(View& view);
qreal measureHeight(View& view, qreal width);
std::vector<View::Slot> arrangeChildren(View& view, QSizeF size);
/// The part of a view of this size that its own text takes.
QRectF textBox(View& view, QSizeF size);

}  // namespace kelvoran
