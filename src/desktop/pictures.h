#pragma once

#include <QPixmap>
#include <QSizeF>
#include <string>

#include "platform/control.h"

namespace kelvoran {

/// The size at which a picture was drawn, in canvas units; empty for one that does not exist.
QSizeF pictureSize(const std::string& name);

/// A picture at exactly this many pixels, tinted by a scheme. It is drawn anew each time, as the sprite that shows it
/// keeps it.
QPixmap renderPicture(const std::string& name, QSize pixels, Scheme scheme = Scheme::white);

}  // namespace kelvoran
