#include "desktop/shape.h"

#include <algorithm>

#include "desktop/theme.h"

namespace kelvoran {
namespace {

/// The least canvas of each arrangement: what its columns need to keep their lines at the text of that arrangement.
/// Three columns are the resources two to a line (900), the list and its dialogs (620) and the help panel (400); two
/// are the resources one to a line (460) beside the list (620). The tall canvas is laid out for a phone.
constexpr QSizeF threeColumnsLeast{1'920, 1'080};
constexpr QSizeF twoColumnsLeast{1'080, 1'080};
constexpr QSizeF portraitLeast{canvasWidth, 1'200};
/// The smallest text of the tall canvas, in canvas units.
constexpr int portraitLeastType = 16;

bool fits(QSizeF pixels, QSizeF least, qreal unit) {
  return least.width() * unit <= pixels.width() + 0.5 && least.height() * unit <= pixels.height() + 0.5;
}

Shape scaled(Arrangement arrangement, QSizeF pixels, QSizeF least) {
  const qreal unit = std::max(0.01, std::min(pixels.width() / least.width(), pixels.height() / least.height()));
  return {.arrangement = arrangement, .unit = unit, .extent = pixels / unit};
}

}  // namespace

Shape shapeOf(QSizeF pixels) {
  const qreal readable = leastReadPixels * std::min(1.0, std::min(pixels.width(), pixels.height()) / 720);
  const qreal columnsUnit = readable / theme::wideLeastSize;
  if (fits(pixels, threeColumnsLeast, columnsUnit)) return scaled(Arrangement::threeColumns, pixels, threeColumnsLeast);
  if (fits(pixels, portraitLeast, readable / portraitLeastType)) {
    return scaled(Arrangement::portrait, pixels, portraitLeast);
  }
  if (fits(pixels, twoColumnsLeast, columnsUnit)) return scaled(Arrangement::twoColumns, pixels, twoColumnsLeast);
  return scaled(Arrangement::portrait, pixels, portraitLeast);
}

}  // namespace kelvoran
