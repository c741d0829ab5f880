#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <optional>

namespace kelvoran {

/// An image of this size, whose pixels, if large, are mapped apart from the heap: sprites are large images that come
/// and go, and on the heap they would leave holes among the small.
QImage spriteImage(QSize size, QImage::Format format);

/// The largest rectangle about the centre of the image whose every pixel is opaque, in pixels of the sprite. A rounded
/// card gives its whole width between the rounding of its corners.
QRect solidPart(const QImage& image);
/// The smallest rectangle that holds every pixel of the image that is not wholly transparent, in pixels of the sprite,
/// rounded outwards: drawing the sprite changes nothing outside it.
QRect inkedPart(const QImage& image);
/// The colour of an opaque image that has one colour only.
std::optional<QColor> soleColour(const QImage& image);

/// A sprite's pixels as they are kept: with the rows, or else the columns, that repeat kept once, so that a panel that
/// is one rounded rectangle costs a few lines of pixels, not its area.
class KeptPixels {
 public:
  KeptPixels() = default;
  explicit KeptPixels(QImage image);

  /// Lays them whole with their corner at `corner`.
  void draw(QPainter& painter, QPoint corner) const;

 private:
  QPixmap pixels_;
  QPixmap repeated_;
  bool repeatsColumns_ = false;
  int repeatFrom_ = 0;  ///< the first line that repeats, and how many times it does
  int repeats_ = 0;
};

}  // namespace kelvoran
