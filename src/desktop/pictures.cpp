#include "desktop/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>
#include <unordered_map>

#include "desktop/theme.h"

namespace kelvoran {
namespace {

QString fileOf(const std::string& name) {
  return QStringLiteral(":/pictures/%1.svg").arg(QString::fromStdString(name));
}

void tint(QImage& image, const QColor& colour) {
  const QImage shape = image.copy();
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.fillRect(image.rect(), colour.rgb());
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(0, 0, shape);
  painter.fillRect(image.rect(), colour);
}

bool everyPixelOpaque(const QImage& image) {
  for (int row = 0; row < image.height(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
  }
  return true;
}

/// A picture's size and what it keeps, from one reading of its file, and for one drawn more than once, the picture as
/// read: a backdrop is drawn again wherever something changes over it, a creature each time it turns round, and reading
/// it anew each time would cost more than the drawing. Most others are drawn once into the sprite that shows them, so
/// they are not kept read.
struct Picture {
  QSizeF size{0, 0};
  QRectF keeps;
  int drawn = 0;
  std::unique_ptr<QSvgRenderer> read;

  QSvgRenderer& readAgain(const std::string& name) {
    if (!read) read = std::make_unique<QSvgRenderer>(fileOf(name));
    return *read;
  }
};

Picture& pictureOf(const std::string& name) {
  thread_local std::unordered_map<std::string, Picture> known;
  const auto [entry, isNew] = known.try_emplace(name);
  if (isNew && QFile::exists(fileOf(name))) {
    const QSvgRenderer renderer(fileOf(name));
    entry->second.size = renderer.defaultSize();
    if (renderer.elementExists(QStringLiteral("keep")))
      entry->second.keeps = renderer.boundsOnElement(QStringLiteral("keep"));
  }
  return entry->second;
}

}  // namespace

QSizeF pictureSize(const std::string& name) { return pictureOf(name).size; }

QRectF pictureKeeps(const std::string& name) { return pictureOf(name).keeps; }

void drawPicture(QPainter& painter, const std::string& name, const QRectF& box) {
  Picture& picture = pictureOf(name);
  if (picture.size.isEmpty()) return;
  picture.readAgain(name).render(&painter, box);
}

QImage renderPicture(const std::string& name, QSize pixels, Scheme scheme) {
  Picture& picture = pictureOf(name);
  if (pixels.isEmpty() || picture.size.isEmpty()) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    if (++picture.drawn > 1) {
      picture.readAgain(name).render(&painter);
    } else {
      QSvgRenderer(fileOf(name)).render(&painter);
    }
  }
  if (scheme != Scheme::white) tint(image, theme::tintOf(scheme));
  // A pixmap made of an opaque picture drops its alpha, which draws its edges otherwise: so does the image.
  if (everyPixelOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

}  // namespace kelvoran
