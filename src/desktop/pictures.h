#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <string>

#include "platform/control.h"

class QPainter;

namespace kelvoran {

/// The size at which a picture was drawn, in canvas units; empty for one that does not exist.
QSizeF pictureSize(const std::string& name);

/// The part that a picture drawn as a backdrop keeps whole, in its own units, marked in it as the element "keep"; empty
/// for one that may be cut anywhere.
QRectF pictureKeeps(const std::string& name);

/// Draws a picture straight into `box` of the painter, as a backdrop is drawn: only what falls within its clip is
/// rasterised, and nothing is kept.
void drawPicture(QPainter& painter, const std::string& name, const QRectF& box);

/// A picture at exactly this many pixels, tinted by a scheme. It is drawn anew each time, as the sprite that shows it
/// keeps it; one drawn more than once is read from its file only once.
QImage renderPicture(const std::string& name, QSize pixels, Scheme scheme = Scheme::white);

}  // namespace kelvoran
