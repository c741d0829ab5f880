#include "desktop/compositor.h"

#include <sys/mman.h>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "desktop/heap.h"
#include "desktop/view.h"

namespace kelvoran {
namespace {

/// A backdrop's face is painted without transparency: it stands behind a whole screen.
bool isBackdropFace(const Appearance& appearance) {
  return appearance.layer == Layer::face && appearance.view->hints().look == Look::backdrop;
}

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

/// The largest rectangle about the centre of the image whose every pixel is opaque, in pixels of the sprite. A rounded
/// card gives its whole width between the rounding of its corners.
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

/// The smallest rectangle that holds every pixel of the image that is not wholly transparent, in pixels of the sprite,
/// rounded outwards: drawing the sprite changes nothing outside it.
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

/// The colour of an opaque image that has one colour only.
std::optional<QColor> soleColour(const QImage& image) {
  if (image.hasAlphaChannel() || image.isNull()) return std::nullopt;
  const QRgb first = image.pixel(0, 0);
  for (int row = 0; row < image.height(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    if (std::any_of(line, line + image.width(), [first](QRgb pixel) { return pixel != first; })) return std::nullopt;
  }
  return QColor(first);
}

/// The kind of pixels that the window was last drawn into; until it is, the kind of most platforms' windows.
QImage::Format windowPixels = QImage::Format_ARGB32_Premultiplied;

/// Paints titles ahead. Letting go of one, painted yet or not, never waits for its thread, which then finishes it for
/// nobody; only the program's end waits for it.
QThreadPool& paintersAhead() {
  static QThreadPool pool;
  return pool;
}

/// Fewer repeated rows or columns than this are kept as they are, and so are sprites of fewer pixels than this.
constexpr int shortestRepeat = 16;
constexpr qint64 smallestSearched = 64 * 64;
/// A whole pass leaves room between the depths of the sprites, for what comes into a part that is shown again alone.
constexpr qint64 depthStep = 16;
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

/// An image of this size, whose pixels, if large, are mapped apart from the heap.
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

QImage render(const Appearance& appearance) {
  QImage image = spriteImage(appearance.part.size() * appearance.density,
                             isBackdropFace(appearance) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(appearance.density);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.setClipRect(QRect({}, appearance.part.size()));
  painter.translate(-appearance.part.topLeft());
  painter.scale(appearance.scale, appearance.scale);
  switch (appearance.layer) {
    case Layer::shadow: paintShadow(painter, appearance.size); break;
    case Layer::face: paintFace(painter, *appearance.view, appearance.size, appearance.attention); break;
    case Layer::scrollThumb: paintScrollThumb(painter, appearance.size); break;
    case Layer::marqueeText: paintMarqueeText(painter, *appearance.view, appearance.size); break;
    case Layer::marqueeEnds: paintMarqueeEnds(painter, *appearance.view, appearance.size); break;
    case Layer::focusRing: paintFocusRing(painter, *appearance.view, appearance.size); break;
  }
  painter.end();
  return image;
}

/// Tells the scene graph of an area to draw again, drawing nothing itself. It lies under a node that makes it wholly
/// transparent, so that it is never rendered: a node that has been rendered has its last area drawn again once more
/// when it moves, and one that never was moves for nothing. Taken away from the scene graph, any node has its last
/// area drawn again, which is why the window's own items never come, go or change places (`Window`).
class Mark final : public QSGRenderNode {
 public:
  void mark(const QRect& area) {
    area_ = area;
    markDirty(QSGNode::DirtyMaterial);
  }
  bool isSpent() const { return area_.isEmpty(); }
  void render(const RenderState*) override {}
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return area_; }

 private:
  QRect area_;
};

/// The dirty region of one frame of a window: the one rule of what is drawn again, which the scene graph and every
/// compositor of the window read, so that what is cleared and what is drawn cannot differ. Qt's software renderer
/// lays the window's colour over what the marks tell it is dirty, and over the bounds of any render node of ours that
/// it draws, wherever it asks that node to draw; it puts on the display the dirty region and the whole bounds of each
/// render node that draws. The compositor that fills the window (the ground) draws the whole dirty region, under
/// whatever lies over it, and within its bounds wherever the renderer asks. Its bounds span those of every other
/// compositor, so that wherever the renderer clears under one of them, the ground draws.
class DirtyRegion final : public QObject {
 public:
  static DirtyRegion& of(QQuickWindow& window) {
    for (QObject* child : window.children()) {
      if (auto* dirty = dynamic_cast<DirtyRegion*>(child)) return *dirty;
    }
    return *new DirtyRegion(window);
  }

  /// Something came, went or changed there, in the window's pixels, in the frame being synchronised.
  void add(const QRect& area) { region_ |= area; }
  const QRegion& region() const { return region_; }

  void addGround(QQuickItem& ground) { grounds_.push_back(&ground); }
  void removeGround(QQuickItem& ground) { std::erase(grounds_, &ground); }
  /// Has the ground drawn again, wherever anything over it changes.
  void wakeGrounds() const {
    for (QQuickItem* ground : grounds_) ground->update();
  }
  /// Where the render node of a compositor over the ground lies, in the window's pixels; empty while it has none.
  void setBounds(const QQuickItem& over, const QRect& bounds) {
    const auto found = std::ranges::find(over_, &over, &std::pair<const QQuickItem*, QRect>::first);
    if ((found == over_.end() ? QRect() : found->second) == bounds) return;
    if (found != over_.end()) over_.erase(found);
    if (!bounds.isEmpty()) over_.emplace_back(&over, bounds);
    wakeGrounds();
  }
  /// The bounds of every render node over the ground.
  QRect overGround() const {
    QRect bounds;
    for (const auto& [over, area] : over_) bounds |= area;
    return bounds;
  }

 private:
  explicit DirtyRegion(QQuickWindow& window) : QObject(&window) {
    connect(&window, &QQuickWindow::beforeSynchronizing, this, [this] { region_ = QRegion(); }, Qt::DirectConnection);
  }

  QRegion region_;
  std::vector<QQuickItem*> grounds_;
  std::vector<std::pair<const QQuickItem*, QRect>> over_;
};

}  // namespace

/// Draws the sprites straight into the window's buffer, wherever something changed, so that no pixel of what is on
/// screen is kept twice. Each changed area is told to the scene graph by a mark and added to the window's dirty
/// region; one render node, no larger than what the scene graph itself may ask of it, draws there again. Only what
/// changed goes out.
class Compositor::Surface final : public QQuickItem {
 public:
  explicit Surface(const Compositor& owner) : owner_(owner) {
    setParentItem(&owner.parent_);
    setFlag(ItemHasContents);
  }
  ~Surface() override { leave(); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void damage(const QRect& area) {
    damaged_.push_back(area);
    update();
    // What is under a change of one that shows only some of the window is drawn again too.
    if (dirty_ && !owner_.opaque_) dirty_->wakeGrounds();
  }
  /// Where the scene graph may ask it to draw beyond what it changed itself: where anything of its own lies over the
  /// window's colour, or where the text field lies over it.
  void setReach(const QRect& area) {
    if (area == reach_) return;
    reach_ = area;
    publishBounds();
    update();
  }

 private:
  class Drawing final : public QSGRenderNode {
   public:
    explicit Drawing(Surface& surface) : surface_(surface) {}

    void render(const RenderState* state) override {
      QQuickWindow& window = *surface_.window();
      auto* painter = static_cast<QPainter*>(
          window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
      if (!painter || !surface_.dirty_) return;
      if (const auto* pixels = dynamic_cast<const QImage*>(painter->device())) windowPixels = pixels->format();
      const QTransform transform = matrix()->toTransform();
      // Within its bounds the scene graph knows best: it leaves out what the text field covers with a colour of its
      // own.
      QRegion asked = surface_.dirty_->region() - transform.mapRect(bounds_);
      if (state->clipRegion()) asked |= *state->clipRegion();
      asked = transform.inverted().map(asked) & QRect({}, surface_.size().toSize());
      if (asked.isEmpty()) return;
      painter->save();
      painter->setTransform(transform);
      surface_.owner_.draw(*painter, asked);
      painter->restore();
    }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds_; }
    const QRect& bounds() const { return bounds_; }
    void setBounds(const QRect& area) { bounds_ = area; }

   private:
    Surface& surface_;
    QRect bounds_;
  };

  void itemChange(ItemChange change, const ItemChangeData& data) override {
    if (change == ItemSceneChange) {
      leave();
      dirty_ = data.window ? &DirtyRegion::of(*data.window) : nullptr;
      if (dirty_ && owner_.opaque_) dirty_->addGround(*this);
      publishBounds();
    }
    QQuickItem::itemChange(change, data);
  }

  void geometryChange(const QRectF& now, const QRectF& before) override {
    QQuickItem::geometryChange(now, before);
    publishBounds();
  }

  /// Tells the ground where the render node of one over it lies in the window, whenever that may have changed: with
  /// its reach, and with its own place, size or window.
  void publishBounds() {
    if (dirty_ && !owner_.opaque_) dirty_->setBounds(*this, mapRectToScene(reach_).toAlignedRect());
  }

  void leave() {
    if (!dirty_) return;
    if (owner_.opaque_) {
      dirty_->removeGround(*this);
    } else {
      dirty_->setBounds(*this, QRect());
    }
  }

  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override {
    const QSize size = boundingRect().size().toSize();
    const qreal density = window()->effectiveDevicePixelRatio();
    if (!node) {
      node = new QSGNode;
      node->appendChildNode(new Drawing(*this));
      auto* unseen = new QSGOpacityNode;
      unseen->setOpacity(0);
      node->appendChildNode(unseen);
      drawnSize_ = QSize();
    }
    // The window lays its colour over the whole of a new window, size or screen.
    if (size != drawnSize_ || density != drawnDensity_) {
      drawnSize_ = size;
      drawnDensity_ = density;
      damaged_.push_back(QRect({}, size));
    }
    auto* drawing = static_cast<Drawing*>(node->firstChild());
    const QRect bounds = owner_.opaque_ ? reach_ | mapRectFromScene(dirty_->overGround()).toAlignedRect() : reach_;
    // What the render node leaves has the window's colour laid over it again.
    if (bounds != drawing->bounds() && !drawing->bounds().isEmpty()) damaged_.push_back(drawing->bounds());
    drawing->setBounds(bounds);
    drawing->markDirty(QSGNode::DirtyMaterial);
    // One mark a damaged area. Those left over are first emptied, and go at the next frame, once the renderer knows
    // them empty: one that went with an area would have that area drawn again.
    auto* marks = static_cast<QSGOpacityNode*>(node->lastChild());
    QSGNode* mark = marks->firstChild();
    for (const QRect& area : damaged_) {
      dirty_->add(mapRectToScene(area).toAlignedRect());
      if (!mark) marks->appendChildNode(mark = new Mark);
      static_cast<Mark*>(mark)->mark(area);
      mark = mark->nextSibling();
    }
    while (mark) {
      auto* spare = static_cast<Mark*>(mark);
      mark = mark->nextSibling();
      if (spare->isSpent()) {
        marks->removeChildNode(spare);
        delete spare;
      } else {
        spare->mark(QRect());
      }
    }
    damaged_.clear();
    return node;
  }

  const Compositor& owner_;
  QPointer<DirtyRegion> dirty_;
  std::vector<QRect> damaged_;
  QRect reach_;
  QSize drawnSize_;
  qreal drawnDensity_ = 0;
};

void Compositor::Sprite::forget() {
  drawn = Drawn::unpainted;
  solid = inked = QRect();
  pixels = repeated = QPixmap();
  repeats = 0;
  ahead = {};
}

QRect Compositor::Sprite::touched() const {
  return drawn == Drawn::unpainted ? shown : inked.translated(box.topLeft()) & shown;
}

bool Compositor::Sprite::paintsStraight(const QRect& window) const {
  return isBackdropFace(appearance) && appearance.view->control().kind() == Kind::image && shown == window;
}

void Compositor::Sprite::paint(const QRect& window, const QColor& ground) {
  const bool backdrop = isBackdropFace(appearance);
  const std::optional<QColor> plain =
      backdrop ? plainColourOf(appearance.view->control(), appearance.attention) : std::nullopt;
  QImage image;
  if (plain) {
    drawn = Drawn::inColour;
    colour = *plain;
    solid = inked = QRect({}, appearance.part.size());
  } else if (paintsStraight(window)) {
    // An opaque picture fills its whole box with the backdrop's colour before it draws itself over it.
    drawn = Drawn::straight;
    solid = inked = QRect({}, appearance.part.size());
    if (!ahead.valid()) paintAhead(ground);
  } else {
    image = render(appearance);
    solid = solidPart(image);
    inked = inkedPart(image);
    // What is opaque throughout is laid as it is, without blending.
    if (image.hasAlphaChannel() && solid == QRect({}, appearance.part.size())) {
      image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    const std::optional<QColor> sole = soleColour(image);
    drawn = sole ? Drawn::inColour : Drawn::fromPixels;
    if (sole) colour = *sole;
  }
  storePixels(drawn == Drawn::fromPixels ? std::move(image) : QImage());
  hides = opacity == 1 ? solid.translated(box.topLeft()) & shown : QRect();
}

void Compositor::Sprite::paintAhead(const QColor& ground) {
  std::function<void(QPainter&)> face =
      backdropPainting(appearance.view->control(), appearance.size, appearance.attention);
  if (!face || !ground.isValid()) return;
  aheadFormat = windowPixels;
  auto painting = std::make_shared<std::packaged_task<QImage()>>(
      [face = std::move(face), ground, format = aheadFormat, pixels = appearance.part.size() * appearance.density,
       density = appearance.density, corner = appearance.part.topLeft(), size = appearance.part.size(),
       scale = appearance.scale] {
        QImage image(pixels, format);
        image.setDevicePixelRatio(density);
        image.fill(ground);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Clipped as in the window, where a clipped picture is painted in a way of its own.
        painter.setClipRect(QRect({}, size));
        painter.translate(-corner);
        painter.scale(scale, scale);
        face(painter);
        return image;
      });
  ahead = painting->get_future().share();
  paintersAhead().start([painting] { (*painting)(); });
}

void Compositor::Sprite::storePixels(QImage image) {
  repeats = 0;
  repeated = QPixmap();
  // Lines are kept once only where each is a line of the screen, and where it is worth looking for them.
  if (image.isNull() || image.devicePixelRatio() != 1 || qint64{image.width()} * image.height() < smallestSearched) {
    pixels = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    return;
  }
  // Whichever saves more.
  auto [from, count] = repeatedRows(image);
  const auto [fromColumn, columns] = repeatedColumns(image);
  repeatsColumns = qint64{columns} * image.height() > qint64{count} * image.width();
  if (repeatsColumns) std::tie(from, count) = std::pair{fromColumn, columns};
  if (!worthKeeping(count, repeatsColumns ? image.width() : image.height())) {
    pixels = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    return;
  }
  QImage kept;
  if (repeatsColumns) {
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
  repeatFrom = from;
  repeats = count;
  if (repeatsColumns) {
    // A column is laid a few pixels at a time, as a row is its whole width at a time.
    QImage strip(std::min(count, widestStrip), kept.height(), kept.format());
    for (int row = 0; row < strip.height(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(strip.scanLine(row));
      std::fill(line, line + strip.width(), reinterpret_cast<const QRgb*>(kept.constScanLine(row))[from]);
    }
    repeated = QPixmap::fromImage(std::move(strip), Qt::NoFormatConversion);
  } else {
    repeated = QPixmap::fromImage(kept.copy(0, from, kept.width(), 1), Qt::NoFormatConversion);
  }
  pixels = QPixmap::fromImage(std::move(kept), Qt::NoFormatConversion);
}

void Compositor::Sprite::draw(QPainter& painter, const QRect& area) const {
  switch (drawn) {
    case Drawn::unpainted: return;
    case Drawn::inColour: painter.fillRect(box, colour); return;
    case Drawn::straight:
      if (ahead.valid()) {
        // The same pixels, where they were painted into the window's own kind; else it goes once its thread is done.
        const auto* window = dynamic_cast<const QImage*>(painter.device());
        if (area.contains(box) && window && window->format() == aheadFormat) {
          painter.drawImage(box.topLeft(), ahead.get());
          return;
        }
        if (ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready) ahead = {};
      }
      if (!appearance.view->hasControl()) return;
      painter.save();
      painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
      painter.translate(box.topLeft() - appearance.part.topLeft());
      painter.scale(appearance.scale, appearance.scale);
      paintFace(painter, *appearance.view, appearance.size, appearance.attention);
      painter.restore();
      return;
    case Drawn::fromPixels: break;
  }
  if (repeats == 0) {
    painter.drawPixmap(box.topLeft(), pixels);
    return;
  }
  // Before the repeated line, the line over and over, and after it; along x where columns repeat, else along y.
  const auto along = [this](int at, int length, int across) {
    return repeatsColumns ? QRect(at, 0, length, across) : QRect(0, at, across, length);
  };
  const int across = repeatsColumns ? pixels.height() : pixels.width();
  const int after = (repeatsColumns ? pixels.width() : pixels.height()) - repeatFrom - 1;
  const QPoint corner = box.topLeft();
  if (repeatFrom > 0) painter.drawPixmap(corner, pixels, along(0, repeatFrom, across));
  painter.drawTiledPixmap(along(repeatFrom, repeats, across).translated(corner), repeated);
  if (after > 0) {
    painter.drawPixmap(corner + along(repeatFrom + repeats, 0, 0).topLeft(), pixels,
                       along(repeatFrom + 1, after, across));
  }
}

Compositor::Compositor(QQuickItem& parent, bool opaque)
    : parent_(parent), opaque_(opaque), surface_(std::make_unique<Surface>(*this)) {}

Compositor::~Compositor() = default;

void Compositor::show(const Appearance& appearance, QPoint corner, const QRect& clip, qreal opacity) {
  Sprite& sprite = sprites_[{appearance.view, appearance.layer}];
  const QRect box = appearance.part.translated(corner);
  const QRect shown = box & clip;
  const bool repaint = sprite.appearance != appearance;
  // Depths only ever rise, so that one sprite coming or going does not restack all the others.
  const qint64 step = reshowing_ ? 1 : depthStep;
  const qint64 depth = std::max(sprite.depth, nextStack_.empty() ? 0 : nextStack_.back()->depth + step);
  if (repaint || sprite.box != box || sprite.shown != shown || sprite.opacity != opacity || sprite.depth != depth) {
    // Only where it has pixels, as far as they are known: what it leaves and where it comes, as it now looks.
    const QRect left = sprite.touched();
    const QRect comes =
        repaint || sprite.drawn == Sprite::Drawn::unpainted ? shown : sprite.inked.translated(box.topLeft()) & shown;
    // What moves a little is drawn again once, over where it was and where it is, at the nearer of its depths: what
    // it passed in the order, were it opaque, would hide it at the other.
    if (left.intersects(comes)) {
      damageAt(left | comes, std::max(sprite.depth, depth));
    } else {
      damageAt(left, sprite.depth);
      damageAt(comes, depth);
    }
    // It is painted at the end of the pass, if any of it is then in sight; until then it has no pixels.
    if (repaint) sprite.forget();
    sprite.changed = pass_;
    sprite.appearance = appearance;
    sprite.box = box;
    sprite.shown = shown;
    sprite.opacity = opacity;
    sprite.depth = depth;
    sprite.hides = opacity == 1 ? sprite.solid.translated(box.topLeft()) & shown : QRect();
  }
  sprite.pass = pass_;
  nextStack_.push_back(&sprite);
}

void Compositor::showAllAgain() {
  reshow(stack_.size(), stack_.size());
  endReshow();
}

void Compositor::reshow(std::size_t first, std::size_t last) {
  Q_ASSERT(!reshowing_);
  nextStack_.assign(stack_.begin(), stack_.begin() + static_cast<std::ptrdiff_t>(first));
  kept_.assign(stack_.begin() + static_cast<std::ptrdiff_t>(last), stack_.end());
  reshowing_ = true;
}

bool Compositor::endReshow() {
  Q_ASSERT(reshowing_);
  reshowing_ = false;
  if (!kept_.empty() && !nextStack_.empty() && kept_.front()->depth <= nextStack_.back()->depth) return false;
  nextStack_.insert(nextStack_.end(), kept_.begin(), kept_.end());
  stack_.swap(nextStack_);
  nextStack_ = stack_;
  kept_.clear();
  return true;
}

void Compositor::abandon() {
  nextStack_.clear();
  kept_.clear();
  reshowing_ = false;
  // What was shown again is shown anew, and whatever is not goes.
  ++pass_;
}

void Compositor::finish() {
  // A part shown again alone is ended or abandoned before the pass is.
  Q_ASSERT(!reshowing_);
  // What was kept from the last pass stays as well as what was shown again.
  for (Sprite* sprite : nextStack_) sprite->pass = pass_;
  // Each sprite is in the stack once at most: as many in it as there are sprites, and none has gone.
  Q_ASSERT(std::set<const Sprite*>(nextStack_.begin(), nextStack_.end()).size() == nextStack_.size());
  if (nextStack_.size() != sprites_.size()) {
    std::erase_if(sprites_, [this](const auto& entry) {
      const Sprite& sprite = entry.second;
      if (sprite.pass != pass_) damageAt(sprite.touched(), sprite.depth);
      return sprite.pass != pass_;
    });
  }
  Q_ASSERT(std::ranges::all_of(sprites_, [this](const auto& entry) { return entry.second.pass == pass_; }));
  paintInSight();
  std::vector<const Sprite*> covers;
  for (const Sprite* sprite : nextStack_) {
    if (sprite->changed != pass_ && !sprite->hides.isEmpty()) covers.push_back(sprite);
  }
  for (const Damage& pending : pending_) {
    const bool hidden = std::ranges::any_of(covers, [&](const Sprite* sprite) {
      return sprite->depth > pending.depth && sprite->hides.contains(pending.area);
    });
    if (!hidden) damage(pending.area);
  }
  pending_.clear();
  stack_.swap(nextStack_);
  nextStack_.clear();
  ++pass_;
  reach();
}

void Compositor::paintInSight() {
  const QRect window({}, parent_.size().toSize());
  const QColor ground = opaque_ && parent_.window() ? parent_.window()->color() : QColor();
  // What is painted straight into the window is begun first, as the window opens, while the rest is painted.
  for (Sprite* sprite : nextStack_) {
    if (sprite->drawn == Sprite::Drawn::unpainted && !sprite->ahead.valid() && sprite->paintsStraight(window)) {
      sprite->paintAhead(ground);
    }
  }
  std::vector<QRect> hidden;
  for (auto sprite = nextStack_.rbegin(); sprite != nextStack_.rend(); ++sprite) {
    Sprite& seen = **sprite;
    // One wholly hidden, or clipped away, is painted once it comes into sight, if it ever does.
    if (seen.drawn == Sprite::Drawn::unpainted && !seen.shown.isEmpty()) {
      if (std::ranges::none_of(hidden, [&](const QRect& area) { return area.contains(seen.shown); })) {
        seen.paint(window, ground);
      } else {
        seen.ahead = {};
      }
    }
    if (!seen.hides.isEmpty()) hidden.push_back(seen.hides);
  }
}

void Compositor::clear() {
  // What was shown goes at once, wherever it was.
  for (const Sprite* sprite : stack_) damage(sprite->touched());
  pending_.clear();
  stack_.clear();
  sprites_.clear();
  reach();
}

void Compositor::setFieldArea(const QRect& area) {
  if (area == field_) return;
  // Wherever one of the field's nodes changes, comes or goes, the scene graph lays the window's colour over where that
  // node was last drawn, and that may be anywhere the field has stood since its nodes were made: a node scrolled out of
  // the field, or one hidden with it, is not drawn again and keeps its old place until it is. So under every change
  // of the field all of that is drawn again, and the field's nodes go with the edit that made them.
  damage(fieldTrail_ | area);
  fieldTrail_ = area.isEmpty() ? QRect() : fieldTrail_ | area;
  field_ = area;
  reach();
}

void Compositor::reach() {
  // What fills the window is drawn where it changed, and under what changes over it; anything else over the window's
  // colour is drawn wherever the scene graph asks.
  QRect reach = field_;
  if (!opaque_) {
    for (const Sprite* sprite : stack_) reach |= sprite->shown;
  }
  surface_->setReach(reach & QRect({}, parent_.size().toSize()));
}

void Compositor::damageAt(const QRect& area, qint64 depth) {
  if (!area.isEmpty()) pending_.push_back({.area = area, .depth = depth});
}

void Compositor::damage(const QRect& area) {
  // A sprite may fall between the pixels of a dense screen; but nothing is drawn outside the parent.
  const QRect spread = area.adjusted(-1, -1, 1, 1) & QRect({}, parent_.size().toSize());
  if (spread.isEmpty()) return;
  surface_->setSize(parent_.size());
  surface_->damage(spread);
}

void Compositor::draw(QPainter& painter, const QRegion& region) const {
  // The areas that touch each other are laid with the sprites over them all: a creature that walks has a few sprites
  // over it, the whole window hundreds.
  struct Group {
    QRect bounds;
    std::vector<QRect> areas;
  };
  std::vector<Group> groups;
  for (const QRect& area : region) {
    const auto touching = std::ranges::find_if(
        groups, [&](const Group& group) { return group.bounds.adjusted(-1, -1, 1, 1).intersects(area); });
    if (touching == groups.end()) {
      groups.push_back({.bounds = area, .areas = {area}});
    } else {
      touching->bounds |= area;
      touching->areas.push_back(area);
    }
  }
  // Where each sprite is shown, side by side, as each group looks through them all.
  std::vector<QRect> shown(stack_.size());
  std::ranges::transform(stack_, shown.begin(), [](const Sprite* sprite) { return sprite->shown; });
  std::vector<const Sprite*> stack;
  for (const Group& group : groups) {
    stack.clear();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].intersects(group.bounds)) stack.push_back(stack_[i]);
    }
    for (const QRect& area : group.areas) {
      painter.setClipRect(area);
      compose(painter, area, stack);
    }
  }
}

void Compositor::compose(QPainter& painter, const QRect& area, const std::vector<const Sprite*>& stack) const {
  const auto cover =
      std::find_if(stack.rbegin(), stack.rend(), [&](const Sprite* sprite) { return sprite->hides.contains(area); });
  // Nothing is drawn under what hides the whole area; under the rest the window has laid its colour, the ground's
  // own, wherever anything is drawn again.
  for (auto sprite = cover == stack.rend() ? stack.begin() : cover.base() - 1; sprite != stack.end(); ++sprite) {
    // What has no pixels yet is hidden wherever it would be drawn.
    if ((*sprite)->drawn == Sprite::Drawn::unpainted || !(*sprite)->shown.intersects(area)) continue;
    const bool clipped = (*sprite)->shown != (*sprite)->box;
    if (clipped) {
      painter.save();
      painter.setClipRect((*sprite)->shown, Qt::IntersectClip);
    }
    painter.setOpacity((*sprite)->opacity);
    (*sprite)->draw(painter, area);
    if (clipped) painter.restore();
  }
}

}  // namespace kelvoran
