#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <functional>
#include <optional>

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
/// What `paintFace` paints of a picture that covers a screen, taken from its control now, so that it can be painted
/// later on another thread, none reading the control meanwhile; nothing for one that is not such a picture.
std::function<void(QPainter&)> backdropPainting(const Control& image, QSizeF size, Attention attention);
/// The one opaque colour that `paintFace` fills the whole box of a container with, where it paints nothing else: a
/// screen's backdrop is known without painting it.
std::optional<QColor> plainColourOf(const Control& control, Attention attention);
/// Where an image control of this content box draws its picture, in the same units: a backdrop covers the box and may
/// reach past it.
QRectF pictureBox(const Control& image, const QRectF& content);
/// `size` takes in the shadow's reach on every side.
void paintShadow(QPainter& painter, QSizeF size);
void paintScrollThumb(QPainter& painter, QSizeF size);
/// The ring around the control that has the keyboard's focus, in a box `theme::focusRingReach` larger than it.
void paintFocusRing(QPainter& painter, const View& view, QSizeF size);
/// Where the running text of a marquee of this size stands now, in canvas units from the marquee's corner. The text
/// is a sprite of its own, so that it is painted once and then only moves.
QRectF marqueeTextBox(View& view, QSizeF size);
void paintMarqueeText(QPainter& painter, View& view, QSizeF size);
/// In front of the running text: its ends fade into what it runs on, so that it comes and goes softly.
void paintMarqueeEnds(QPainter& painter, const View& view, QSizeF size);

}  // namespace kelvoran
