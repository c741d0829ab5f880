#include "desktop/sprite_pixels.h"

#include <sys/mman.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "desktop/heap.h"

namespace kelvoran {
namespace {

enum class Rounding : std::uint8_t { inwards, outwards };

/// A rectangle of the image's own pixels in pixels of the sprite, which has fewer on a dense screen.
QRect inSpritePixels(const QImage& image, const QRect& pixels, Rounding rounding) {
  const qreal density = image.devicePixelRatio();
  const bool in = rounding == Rounding::inwards;
  const auto edges = [&](int from, int to) {
    const qreal first = from / density;
    const qreal end = (to + 1) / density;
    return std::pair{static_cast<int>(in ? std::ceil(first) : std::floor(first)),
                     static_cast<int>(in ? std::floor(end) : std::ceil(end)) - 1};
  };
  const auto [x0, x1] = edges(pixels.left(), pixels.right());
  const auto [y0, y1] = edges(pixels.top(), pixels.bottom());
  return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

/// Fewer repeated rows or columns than this are kept as they are, and so are sprites of fewer pixels than this.
constexpr int shortestRepeat = 16;
constexpr qint64 smallestSearched = 64 * 64;
/// Lines are kept once only where at least this share of them repeat.
constexpr int leastShareRepeated = 4;
/// How many of the repeated columns are kept side by side.
constexpr int widestStrip = 32;

/// The longest run of alike lines, given which of them are each like the one before: its first line and its length.
std::pair<int, int> longestRun(const std::vector<bool>& likeTheLast) {
  std::pair<int, int> longest{0, 0};
  int from = 0;
  for (int line = 1; line <= static_cast<int>(likeTheLast.size()); ++line) {
    if (line < static_cast<int>(likeTheLast.size()) && likeTheLast[line]) continue;
    if (line - from > longest.second) longest = {from, line - from};
    from = line;
  }
  return longest;
}

std::pair<int, int> repeatedRows(const QImage& image) {
  const auto bytes = static_cast<std::size_t>(image.width()) * 4;
  std::vector<bool> alike(image.height());
  for (int row = 1; row < image.height(); ++row) {
    alike[row] = std::memcmp(image.constScanLine(row), image.constScanLine(row - 1), bytes) == 0;
  }
  return longestRun(alike);
}

/// Whether a run of this many alike lines out of so many is worth keeping once: copying a picture to save a few of its
/// lines costs more than it saves.
bool worthKeeping(int run, int lines) { return run >= shortestRepeat && run >= lines / leastShareRepeated; }

/// A panel that shades from top to bottom repeats its columns instead. None are found where the longest run could
/// not be worth keeping, as in a line of text, which is soon seen.
std::pair<int, int> repeatedColumns(const QImage& image) {
  constexpr int rowsBetweenLooks = 8;
  std::vector<bool> alike(image.width());
  // Only those that have been alike in every row so far are looked at again, so that a picture is soon done with.
  std::vector<int> still;
  for (int column = 1; column < image.width(); ++column) still.push_back(column);
  for (int row = 0; row < image.height() && !still.empty(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    std::erase_if(still, [line](int column) { return line[column] != line[column - 1]; });
    if (row % rowsBetweenLooks != rowsBetweenLooks - 1) continue;
    // Each column still there is like the one before it: a run of them and the one before make a run of lines.
    int longest = 0;
    for (std::size_t i = 0, from = 0; i < still.size(); ++i) {
      if (i > 0 && still[i] != still[i - 1] + 1) from = i;
      longest = std::max(longest, static_cast<int>(i - from) + 2);
    }
    if (!worthKeeping(longest, image.width())) return {0, 0};
  }
  for (const int column : still) alike[column] = true;
  return longestRun(alike);
}

/// Where the pixels start in their mapping, after its length.
constexpr qsizetype mappedHeader = 64;

}  // namespace

QImage spriteImage(QSize size, QImage::Format format) {
  const qsizetype lineBytes = qsizetype{size.width()} * 4;
  const qsizetype bytes = lineBytes * size.height();
  if (bytes < heap::smallestMapped) return QImage(size, format);
  const auto length = static_cast<std::size_t>(bytes + mappedHeader);
  void* mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return QImage(size, format);
  std::memcpy(mapping, &length, sizeof length);
  return QImage(
      static_cast<uchar*>(mapping) + mappedHeader, size.width(), size.height(), lineBytes, format,
      [](void* mapped) {
        std::size_t mappedLength = 0;
        std::memcpy(&mappedLength, mapped, sizeof mappedLength);
        munmap(mapped, mappedLength);
      },
      mapping);
}

QRect solidPart(const QImage& image) {
  const QSize size = image.deviceIndependentSize().toSize();
  if (!image.hasAlphaChannel()) return {{}, size};
  const int width = image.width();
  const int height = image.height();
  if (width == 0 || height == 0) return {};
  const int middle = width / 2;
  // The opaque run about the middle of each row; none where the middle itself shows through.
  std::vector<std::pair<int, int>> runs(height);
  for (int row = 0; row < height; ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    if (qAlpha(line[middle]) != 255) {
      runs[row] = {1, 0};
      continue;
    }
    int left = middle;
    int right = middle;
    while (left > 0 && qAlpha(line[left - 1]) == 255) --left;
    while (right < width - 1 && qAlpha(line[right + 1]) == 255) ++right;
    runs[row] = {left, right};
  }
  const int centre = height / 2;
  const auto [left, right] = runs[centre];
  if (right < left) return {};
  const auto spans = [&, left = left, right = right](int row) {
    return runs[row].first <= left && runs[row].second >= right;
  };
  int top = centre;
  int bottom = centre;
  while (top > 0 && spans(top - 1)) --top;
  while (bottom < height - 1 && spans(bottom + 1)) ++bottom;
  return inSpritePixels(image, {QPoint(left, top), QPoint(right, bottom)}, Rounding::inwards);
}

QRect inkedPart(const QImage& image) {
  const QSize size = image.deviceIndependentSize().toSize();
  if (!image.hasAlphaChannel()) return {{}, size};
  const int width = image.width();
  const auto inked = [&](int row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    return std::any_of(line, line + width, [](QRgb pixel) { return qAlpha(pixel) != 0; });
  };
  int top = 0;
  int bottom = image.height() - 1;
  while (top <= bottom && !inked(top)) ++top;
  if (top > bottom) return {};
  while (!inked(bottom)) --bottom;
  int left = width;
  int right = -1;
  for (int row = top; row <= bottom; ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int column = 0; column < left; ++column) {
      if (qAlpha(line[column]) != 0) left = column;
    }
    for (int column = width - 1; column > right; --column) {
      if (qAlpha(line[column]) != 0) right = column;
    }
  }
  return inSpritePixels(image, {QPoint(left, top), QPoint(right, bottom)}, Rounding::outwards);
}

std::optional<QColor> soleColour(const QImage& image) {
  if (image.hasAlphaChannel() || image.isNull()) return std::nullopt;
  const QRgb first = image.pixel(0, 0);
  for (int row = 0; row < image.height(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    if (std::any_of(line, line + image.width(), [first](QRgb pixel) { return pixel != first; })) return std::nullopt;
  }
  return QColor(first);
}

KeptPixels::KeptPixels(QImage image) {
  // Lines are kept once only where each is a line of the screen, and where it is worth looking for them.
  if (image.isNull() || image.devicePixelRatio() != 1 || qint64{image.width()} * image.height() < smallestSearched) {
    pixels_ = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    return;
  }
  // Whichever saves more.
  auto [from, count] = repeatedRows(image);
  const auto [fromColumn, columns] = repeatedColumns(image);
  repeatsColumns_ = qint64{columns} * image.height() > qint64{count} * image.width();
  if (repeatsColumns_) std::tie(from, count) = std::pair{fromColumn, columns};
  if (!worthKeeping(count, repeatsColumns_ ? image.width() : image.height())) {
    pixels_ = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    return;
  }
  QImage kept;
  if (repeatsColumns_) {
    kept = spriteImage({image.width() - count + 1, image.height()}, image.format());
    const auto left = static_cast<std::size_t>(from + 1) * 4;
    const auto right = static_cast<std::size_t>(kept.width() - from - 1) * 4;
    for (int row = 0; row < kept.height(); ++row) {
      const uchar* line = image.constScanLine(row);
      std::memcpy(kept.scanLine(row), line, left);
      std::memcpy(kept.scanLine(row) + left, line + static_cast<std::size_t>(from + count) * 4, right);
    }
  } else {
    kept = spriteImage({image.width(), image.height() - count + 1}, image.format());
    const auto bytes = static_cast<std::size_t>(image.bytesPerLine());
    for (int row = 0; row < kept.height(); ++row) {
      std::memcpy(kept.scanLine(row), image.constScanLine(row <= from ? row : row + count - 1), bytes);
    }
  }
  repeatFrom_ = from;
  repeats_ = count;
  if (repeatsColumns_) {
    // A column is laid a few pixels at a time, as a row is its whole width at a time.
    QImage strip(std::min(count, widestStrip), kept.height(), kept.format());
    for (int row = 0; row < strip.height(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(strip.scanLine(row));
      std::fill(line, line + strip.width(), reinterpret_cast<const QRgb*>(kept.constScanLine(row))[from]);
    }
    repeated_ = QPixmap::fromImage(std::move(strip), Qt::NoFormatConversion);
  } else {
    repeated_ = QPixmap::fromImage(kept.copy(0, from, kept.width(), 1), Qt::NoFormatConversion);
  }
  pixels_ = QPixmap::fromImage(std::move(kept), Qt::NoFormatConversion);
}

void KeptPixels::draw(QPainter& painter, QPoint corner) const {
  if (repeats_ == 0) {
    painter.drawPixmap(corner, pixels_);
    return;
  }
  // Before the repeated line, the line over and over, and after it; along x where columns repeat, else along y.
  const auto along = [this](int at, int length, int across) {
    return repeatsColumns_ ? QRect(at, 0, length, across) : QRect(0, at, across, length);
  };
  const int across = repeatsColumns_ ? pixels_.height() : pixels_.width();
  const int after = (repeatsColumns_ ? pixels_.width() : pixels_.height()) - repeatFrom_ - 1;
  if (repeatFrom_ > 0) painter.drawPixmap(corner, pixels_, along(0, repeatFrom_, across));
  painter.drawTiledPixmap(along(repeatFrom_, repeats_, across).translated(corner), repeated_);
  if (after > 0) {
    painter.drawPixmap(corner + along(repeatFrom_ + repeats_, 0, 0).topLeft(), pixels_,
                       along(repeatFrom_ + 1, after, across));
  }
}

}  // namespace kelvoran
