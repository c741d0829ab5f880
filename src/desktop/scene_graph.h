#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <vector>

#include "desktop/compositor.h"

namespace kelvoran {

/// The dirty region of one frame of a window, which the scene graph and every compositor of the window read.
class DirtyRegion;

/// The kind of pixels that the window was last drawn into; until it is, the kind of most platforms' windows.
QImage::Format windowPixels();

/// Draws the sprites straight into the window's buffer, wherever something changed, so that no pixel of what is on
/// screen is kept twice. Each changed area is told to the scene graph by a mark and added to the window's dirty
/// region; one render node, no larger than what the scene graph itself may ask of it, draws there again. Only what
/// changed goes out.
class Compositor::Surface final : public QQuickItem {
 public:
  explicit Surface(const Compositor& owner);
  ~Surface() override;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void damage(const QRect& area);
  /// Where the scene graph may ask it to draw beyond what it changed itself: where anything of its own lies over the
  /// window's colour, or where the text field lies over it.
  void setReach(const QRect& area);

 private:
  class Drawing;

  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  /// Tells the ground where the render node of one over it lies in the window, whenever that may have changed: with
  /// its reach, and with its own place, size or window.
  void publishBounds();
  void leave();
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

  const Compositor& owner_;
  QPointer<DirtyRegion> dirty_;
  std::vector<QRect> damaged_;
  QRect reach_;
  QSize drawnSize_;
  qreal drawnDensity_ = 0;
};

}  // namespace kelvoran
