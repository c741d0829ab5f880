#pragma once

#include <QList>
#include <QRect>
#include <optional>

#include "platform/files.h"

namespace kelvoran {

/// Where the window stood when the game last ended. It is the desktop's business, so it is kept in a small file of its
/// own beside the save, not in the record.
struct WindowPlace {
  QRect normal;  ///< as a window that is neither maximised nor full screen
  bool maximised = false;
  bool fullScreen = false;
};

/// The place in the file, if the file can be read and the window's top edge would stand on one of these screens (their
/// available areas); its size is cut down to fit that screen.
std::optional<WindowPlace> readWindowPlace(const Path& file, const QList<QRect>& screens);
void writeWindowPlace(const Path& file, const WindowPlace& place);

}  // namespace kelvoran
