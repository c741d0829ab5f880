#pragma once

#include <QQuickPaintedItem>

#include "desktop/face.h"

namespace kelvoran {

/// The part of one control's face that is on screen. It keeps its pixels, so moving it paints nothing.
class Sprite final : public QQuickPaintedItem {
 public:
  /// Everything that its pixels depend on.
  struct Content {
    View* view = nullptr;  ///< none: the thumb of a list
    int revision = 0;
    Attention attention = Attention::none;
    qreal scale = 1;
    QSizeF size;  ///< in canvas units
    QRect part;   ///< in pixels, from the control's corner

    bool operator==(const Content&) const = default;
  };

  explicit Sprite(QQuickItem& parent);

  void show(const Content& content, QPoint corner);
  void paint(QPainter* painter) override;

 private:
  Content content_;
};

}  // namespace kelvoran
