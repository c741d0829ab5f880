#pragma once

#include <QSizeF>
#include <cstdint>

class QPainter;

namespace kelvoran {

class Control;
class View;

/// What the player is doing to a control.
enum class Attention : std::uint8_t { none, hovered, pressed, edited };

/// Whether the control draws anything itself. Most containers do not.
bool hasFace(const Control& control);
/// Paints a control without its children, in canvas units from its own corner.
void paintFace(QPainter& painter, View& view, QSizeF size, Attention attention);
/// `size` takes in the shadow's reach on every side.
void paintShadow(QPainter& painter, QSizeF size);
void paintScrollThumb(QPainter& painter, QSizeF size);

}  // namespace kelvoran
