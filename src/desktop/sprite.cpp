/*
 * Paints part of a control's face, or a list's thumb, into pixels that are kept: show() always
 * moves the item, but asks for a new paint() only when the content differs.
 */
#include "desktop/sprite.h"

#include <QPainter>

#include "desktop/view.h"

namespace kelvoran {

Sprite::Sprite(QQuickItem& parent) {
  setParentItem(&parent);
  setAntialiasing(true);
}

void Sprite::show(const Content& content, QPoint corner) {
  setPosition(corner + content.part.topLeft());
  if (content_ == content) return;
  content_ = content;
  setSize(content.part.size());
  setOpaquePainting(content.view && content.view->hints().look == Look::backdrop);
  update();
}

void Sprite::paint(QPainter* painter) {
  painter->setClipRect(QRect({}, content_.part.size()));
  // Comes before scale() because the part is in pixels, while the face is painted in canvas units.
  painter->translate(-content_.part.topLeft());
  painter->scale(content_.scale, content_.scale);
  if (content_.view) {
    paintFace(*painter, *content_.view, content_.size, content_.attention);
  } else {
    paintScrollThumb(*painter, content_.size);
  }
}

}  // namespace kelvoran
