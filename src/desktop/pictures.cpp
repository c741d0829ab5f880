#include "desktop/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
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

}  // namespace

QSizeF pictureSize(const std::string& name) {
  thread_local std::unordered_map<std::string, QSizeF> known;
  const auto [entry, isNew] = known.try_emplace(name, 0, 0);
  if (isNew && QFile::exists(fileOf(name))) entry->second = QSvgRenderer(fileOf(name)).defaultSize();
  return entry->second;
}

QRectF pictureKeeps(const std::string& name) {
  thread_local std::unordered_map<std::string, QRectF> known;
  const auto [entry, isNew] = known.try_emplace(name);
  if (isNew && QFile::exists(fileOf(name))) {
    const QSvgRenderer renderer(fileOf(name));
    if (renderer.elementExists(QStringLiteral("keep")))
      entry->second = renderer.boundsOnElement(QStringLiteral("keep"));
  }
  return entry->second;
}

QPixmap renderPicture(const std::string& name, QSize pixels, Scheme scheme) {
  if (pixels.isEmpty() || pictureSize(name).isEmpty()) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    QSvgRenderer(fileOf(name)).render(&painter);
  }
  if (scheme != Scheme::white) tint(image, theme::tintOf(scheme));
  return QPixmap::fromImage(std::move(image));
}

}  // namespace kelvoran
