#include "desktop/scene_graph.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <algorithm>
#include <utility>
#include <vector>

namespace kelvoran {
namespace {

QImage::Format lastWindowPixels = QImage::Format_ARGB32_Premultiplied;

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

}  // namespace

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

QImage::Format windowPixels() { return lastWindowPixels; }

Compositor::Surface::Surface(const Compositor& owner) : owner_(owner) {
  setParentItem(&owner.parent_);
  setFlag(ItemHasContents);
}

Compositor::Surface::~Surface() { leave(); }

void Compositor::Surface::damage(const QRect& area) {
  damaged_.push_back(area);
  update();
  // What is under a change of one that shows only some of the window is drawn again too.
  if (dirty_ && !owner_.opaque_) dirty_->wakeGrounds();
}

void Compositor::Surface::setReach(const QRect& area) {
  if (area == reach_) return;
  reach_ = area;
  publishBounds();
  update();
}

/// Draws what the scene graph asks of the surface, where it is dirty, in the window's buffer.
class Compositor::Surface::Drawing final : public QSGRenderNode {
 public:
  explicit Drawing(Surface& surface) : surface_(surface) {}

  void render(const RenderState* state) override {
    QQuickWindow& window = *surface_.window();
    auto* painter =
        static_cast<QPainter*>(window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
    if (!painter || !surface_.dirty_) return;
    if (const auto* pixels = dynamic_cast<const QImage*>(painter->device())) lastWindowPixels = pixels->format();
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

void Compositor::Surface::itemChange(ItemChange change, const ItemChangeData& data) {
  if (change == ItemSceneChange) {
    leave();
    dirty_ = data.window ? &DirtyRegion::of(*data.window) : nullptr;
    if (dirty_ && owner_.opaque_) dirty_->addGround(*this);
    publishBounds();
  }
  QQuickItem::itemChange(change, data);
}

void Compositor::Surface::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  publishBounds();
}

void Compositor::Surface::publishBounds() {
  if (dirty_ && !owner_.opaque_) dirty_->setBounds(*this, mapRectToScene(reach_).toAlignedRect());
}

void Compositor::Surface::leave() {
  if (!dirty_) return;
  if (owner_.opaque_) {
    dirty_->removeGround(*this);
  } else {
    dirty_->setBounds(*this, QRect());
  }
}

QSGNode* Compositor::Surface::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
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

}  // namespace kelvoran
