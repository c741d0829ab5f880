#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "desktop/face.h"
#include "desktop/window.h"

// Measures of what the window draws, as the tests of its shapes and of the start panel read them.
namespace kelvoran {

/// Where a part of a picture, marked in it by id, is drawn in the window, in pixels.
inline QRectF drawnPart(Window& window, const Control& image, const char* part) {
  const Canvas& scene = window.scene();
  const Canvas::Placement* placed = scene.placementOf(image);
  if (!placed) return {};
  const QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(QString::fromStdString(image.picture())));
  const QString id = QString::fromLatin1(part);
  const QRectF inPicture = renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
  const QRectF box = pictureBox(image, placed->box);
  const qreal scale = box.width() / renderer.defaultSize().width();
  return scene.toPixels(QRectF(box.topLeft() + inPicture.topLeft() * scale, inPicture.size() * scale));
}

/// The dimming behind a dialog or a box.
inline constexpr QColor dimming{0x0e, 0x0a, 0x1d, 0x9c};

/// Whether `seen` is `under` with the dimming laid over it.
inline bool dimmed(QRgb under, QRgb seen) {
  const qreal alpha = dimming.alphaF();
  const auto near = [&](int below, int over, int shown) {
    return std::abs(over * alpha + below * (1 - alpha) - shown) <= 4;
  };
  return near(qRed(under), dimming.red(), qRed(seen)) && near(qGreen(under), dimming.green(), qGreen(seen)) &&
         near(qBlue(under), dimming.blue(), qBlue(seen));
}

/// How bright a pixel looks, from 0 (black) to 1 (white).
inline double luminance(QRgb pixel) {
  const auto linear = [](int channel) {
    const double share = channel / 255.0;
    return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

inline double contrast(double one, double other) {
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

/// The pixels of a box of text in this ink where the ground within `reach` pixels, at its best there (its darkest
/// under light letters, its lightest under dark ones), stands at less than 4.5:1 against the ink: wherever a picture
/// lies behind the letters, their ground must hold them.
inline int pixelsOnAPoorGround(const QImage& picture, const QRect& box, int reach, QRgb ink = qRgb(255, 255, 255)) {
  const double letters = luminance(ink);
  const bool light = letters > 0.5;
  const auto better = [light](double one, double other) { return light ? std::min(one, other) : std::max(one, other); };
  // The best of each row's stretch first, then of those down each column.
  const QRect around = (box + QMargins(reach, reach, reach, reach)) & picture.rect();
  const auto width = static_cast<std::size_t>(around.width());
  const auto index = [&](int x, int y) {
    return static_cast<std::size_t>(y - around.top()) * width + static_cast<std::size_t>(x - around.left());
  };
  std::vector<double> seen(width * static_cast<std::size_t>(around.height()));
  for (int y = around.top(); y <= around.bottom(); ++y) {
    for (int x = around.left(); x <= around.right(); ++x) seen[index(x, y)] = luminance(picture.pixel(x, y));
  }
  std::vector<double> across(seen.size());
  const auto at = [&](int x, int y) -> double& { return across[index(x, y)]; };
  for (int y = around.top(); y <= around.bottom(); ++y) {
    for (int x = around.left(); x <= around.right(); ++x) {
      double best = light ? 1 : 0;
      for (int near = std::max(around.left(), x - reach); near <= std::min(around.right(), x + reach); ++near) {
        best = better(best, seen[index(near, y)]);
      }
      at(x, y) = best;
    }
  }
  int poor = 0;
  for (int y = std::max(box.top(), around.top()); y <= std::min(box.bottom(), around.bottom()); ++y) {
    for (int x = std::max(box.left(), around.left()); x <= std::min(box.right(), around.right()); ++x) {
      double best = light ? 1 : 0;
      for (int near = std::max(around.top(), y - reach); near <= std::min(around.bottom(), y + reach); ++near) {
        best = better(best, at(x, near));
      }
      if (contrast(letters, best) < 4.5) ++poor;
    }
  }
  return poor;
}

}  // namespace kelvoran
