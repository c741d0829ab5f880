/*
 * Turns what Screenshots reports into the driver's own types, and its runtime errors into
 * PlayError with the same message.
 */
#include "drive/window_camera.h"

#include <QRectF>
#include <cmath>

namespace kelvoran {

void WindowCamera::shoot(Control& root, const Path& file) { screenshots_.take(root, file); }

std::optional<PixelBox> WindowCamera::where(Control& root, const Control& control) {
  const QRect box = screenshots_.boxOf(root, control).toRect();
  // Tested after rounding to whole pixels, so a control whose width or height rounds to zero has
  // no box.
  if (box.isEmpty()) return std::nullopt;
  // The text size keeps one decimal: 13.46 becomes 134.6, rounds to 135 and ends as 13.5.
  return PixelBox{.x = box.x(),
                  .y = box.y(),
                  .w = box.width(),
                  .h = box.height(),
                  .px = std::round(screenshots_.textPixelsOf(root, control) * 10) / 10};
}

Sight WindowCamera::aim(Control& root, Control& control) {
  const Aim aim = screenshots_.aimAt(root, control);
  return {.reaches = aim.point.has_value(), .cover = aim.cover};
}

void WindowCamera::press(Game& game, const std::string& keys) {
  try {
    screenshots_.press(game.root(), keys, [&game] { game.escape(); }, [&game] { return game.proceed(); });
  } catch (const std::runtime_error& failure) {
    throw PlayError(failure.what());
  }
}

}  // namespace kelvoran
