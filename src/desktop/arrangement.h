#pragma once

#include <QRectF>
#include <vector>

#include "desktop/view.h"

// The rules of platform/layout.h. `View` remembers their results.
namespace kelvoran {

/// The rectangle that a column takes of a wide window's whole screen, in canvas units. The help panel's column is
/// empty while the help is closed, and the list's takes its room; open, it is `dock` high, or as high as the window.
QRectF wideColumn(Column column, const Shape& shape, QSizeF whole, qreal dock = 0);
/// How high the open help panel stands in its column of the whole screen (the root's), as its text needs within its
/// bounds; 0 while it is closed or the window is not wide.
qreal dockHeightOf(View& root, QSizeF whole);
/// How wide a view would be if nothing wrapped.
qreal measureWidth(View& view);
qreal measureHeight(View& view, qreal width);
std::vector<View::Slot> arrangeChildren(View& view, QSizeF size);
/// The part of a view of this size that its own text takes.
QRectF textBox(View& view, QSizeF size);
/// How far a bubble keeps in from the sides and the foot of the room below the rows, so that it never touches the
/// window's edge; the rows above it have a margin of their own.
inline constexpr qreal speechMargin = 12;
/// Whether a stack holds what the creatures say, and nothing else.
bool onlySpeaks(const Control& stack);

}  // namespace kelvoran
