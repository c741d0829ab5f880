/*
 * Paints the looks of controls through QPainter, in canvas units from the corner of the box being
 * painted. A face is built from the back forward: its surface, the veil or outline for attention,
 * what its kind calls for, and last its text. Shadow, scroll thumb, focus ring and the marquee's
 * text and ends are painted by separate calls, so a change in one need not repaint the face.
 * Nothing is kept between calls; only the function that `backdropPainting` returns carries copies
 * of what it read.
 */
#include "desktop/face.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "desktop/arrangement.h"
#include "desktop/pictures.h"

namespace kelvoran {
namespace {

constexpr qreal edgeWidth = 1.5;
constexpr qreal strokeWidth = 4;

// A rounded radius is held to half the shorter side: a box of 40 by 10 with radius 8 is drawn with
// 5. The painter's pen and brush are left changed.
void fillRounded(QPainter& painter, const QRectF& box, qreal radius, const QBrush& brush) {
  if (radius == 0) {
    painter.fillRect(box.adjusted(-1, -1, 1, 1), brush);
    return;
  }
  radius = std::min({radius, box.width() / 2, box.height() / 2});
  painter.setPen(Qt::NoPen);
  painter.setBrush(brush);
  painter.drawRoundedRect(box, radius, radius);
}

// A pen is centred on its path, so the path is drawn in by half the width to keep the stroke
// inside the box, and the radius shrinks equally to keep the corners concentric. With width 4,
// radius 12 becomes 10.
void outline(QPainter& painter, const QRectF& box, qreal radius, const QColor& colour, qreal width) {
  const qreal inset = width / 2;
  radius = std::min({radius, box.width() / 2, box.height() / 2}) - inset;
  painter.setPen(QPen(colour, width));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
}

// The lip is what remains visible of the first fill once the face, shorter by the lip, covers the
// rest. The gradient still spans the whole box: with a lip of 4 on a height of 40, the face stops
// nine tenths of the way to the bottom colour.
void paintSurface(QPainter& painter, const QRectF& box, const theme::Surface& surface) {
  if (surface.lip > 0) fillRounded(painter, box, surface.radius, theme::shadeOf(surface.bottom));
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setStops({{0, surface.top}, {1, surface.bottom}});
  fillRounded(painter, box.adjusted(0, 0, 0, -surface.lip), surface.radius,
              surface.top == surface.bottom ? QBrush(surface.top) : QBrush(gradient));
  if (surface.edge.alpha() > 0) outline(painter, box, surface.radius, surface.edge, edgeWidth);
}

/// A tick or an arrow: three points, in shares of the mark's box.
void paintStroke(QPainter& painter, const QRectF& mark, std::array<QPointF, 3> points, const QColor& colour) {
  // Both coordinates are scaled by the width, so the mark has to be square, as `markAt` makes it.
  for (QPointF& point : points) point = mark.topLeft() + point * mark.width();
  painter.setPen(QPen(colour, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

QRectF markAt(qreal left, const QRectF& content) {
  return {left, content.center().y() - theme::markSize / 2, theme::markSize, theme::markSize};
}

void paintToggle(QPainter& painter, const Control& toggle, const QRectF& content) {
  const QRectF mark =
      markAt(toggle.text().empty() ? content.center().x() - theme::markSize / 2 : content.left(), content);
  paintSurface(painter, mark, toggle.isOn() ? theme::lit() : theme::well(theme::isOnDark(toggle)));
  if (toggle.isOn()) paintStroke(painter, mark, {{{0.26, 0.52}, {0.44, 0.7}, {0.75, 0.32}}}, theme::onAccent);
}

/// From 0 to 1, whatever the game has worked out.
qreal share(qreal value) { return value > 0 ? std::min(value, 1.0) : 0; }

void paintSlider(QPainter& painter, const Control& slider, const QRectF& content) {
  const auto [low, high] = slider.range();
  // An empty or reversed range puts the knob at the left instead of dividing by zero. In a range
  // from 20 to 60, the value 30 gives 0.25.
  const qreal travelled = high > low ? share((slider.value() - low) / (high - low)) : 0;
  // The knob travels the content's width less its own, so it stays inside at both ends.
  const QRectF knob = markAt(content.left() + (content.width() - theme::markSize) * travelled, content);
  QRectF track(content.left(), content.center().y() - theme::trackHeight / 2, content.width(), theme::trackHeight);
  paintSurface(painter, track, theme::well(theme::isOnDark(slider)));
  // The same track is cut at the knob's centre and painted again as the lit part; the knob,
  // painted last, covers the cut.
  track.setRight(knob.center().x());
  paintSurface(painter, track, theme::lit());
  paintSurface(painter, knob, theme::knob());
}

/// As `paintPicture` paints a backdrop of the usual scheme, from what was read of its control before.
void paintBackdrop(QPainter& painter, const std::string& picture, const QRectF& box, bool mirrored) {
  if (box.isEmpty() || painter.deviceTransform().mapRect(box).size().toSize().isEmpty()) return;
  painter.save();
  // Mirrors about the box's own centre, x becoming twice the centre less x, so the picture stays
  // in place: in a box from 10 to 30, 10 and 30 change places.
  if (mirrored) painter.setTransform({-1, 0, 0, 1, 2 * box.center().x(), 0}, true);
  drawPicture(painter, picture, box);
  painter.restore();
}

void paintBar(QPainter& painter, const Control& bar, const QRectF& box) {
  painter.save();
  // The fill is clipped, not narrowed, so its rounded corners keep their shape as the value
  // changes. The clip starts at 0, which relies on the box having its corner at the origin.
  painter.setClipRect(QRectF(0, 0, box.width() * share(bar.value()), box.height()), Qt::IntersectClip);
  paintSurface(painter, box, theme::barFill(bar.scheme()));
  painter.restore();
}

}  // namespace

QRectF pictureBox(const Control& image, const QRectF& content) {
  const QSizeF natural = pictureSize(image.picture());
  if (natural.isEmpty()) return {};
  // A picture that stands for a whole background covers it, from its upper right corner, where the moon stands over
  // the castle, so that those stay whole whatever the shape of the column; any other shows whole, centred.
  const bool covers = image.layout().look == Look::backdrop;
  QRectF box({}, natural.scaled(content.size(), covers ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
  box.moveCenter(content.center());
  if (covers) box.moveTopRight(content.topRight());
  if (const QRectF keep = covers ? pictureKeeps(image.picture()) : QRectF(); !keep.isEmpty()) {
    // One that marks what it keeps shows that as large as it fits, centred, and covers the rest with what lies around.
    const qreal scale = std::max(box.width() / natural.width(),
                                 std::min(content.width() / keep.width(), content.height() / keep.height()));
    // For example, with content of 200 by 200, a picture of 1000 by 500 that keeps 200 by 200 from
    // (700, 100) gets scale 1, not the 0.4 that would merely cover, and its corner goes to (-700,
    // -100).
    box.setSize(natural * scale);
    box.moveTopLeft(content.center() - keep.center() * scale);
    // Centring the kept part could bare a side of the content, so the box is pushed back over it.
    // The bounds are in order only if the box is at least as large as the content, hence a scale
    // no smaller than the covering one.
    box.moveLeft(std::clamp(box.left(), content.right() - box.width(), content.left()));
    box.moveTop(std::clamp(box.top(), content.bottom() - box.height(), content.top()));
  }
  return box;
}

namespace {

void paintPicture(QPainter& painter, const Control& image, const QRectF& content) {
  const QRectF box = pictureBox(image, content);
  if (box.isEmpty()) return;
  const bool covers = image.layout().look == Look::backdrop;
  // A backdrop, which is often larger than the window, is drawn where it lands, not first into pixels of its own.
  if (covers && image.scheme() == Scheme::white) {
    paintBackdrop(painter, image.picture(), box, image.layout().mirrored);
    return;
  }
  // The picture is rendered at the size it takes on the device, so that drawing it into the box
  // needs no real rescaling.
  const QSize pixels = painter.deviceTransform().mapRect(box).size().toSize();
  if (pixels.isEmpty()) return;
  painter.save();
  if (image.layout().mirrored) painter.setTransform({-1, 0, 0, 1, 2 * box.center().x(), 0}, true);
  const QImage picture = renderPicture(image.picture(), pixels, image.scheme());
  if (!picture.isNull()) painter.drawImage(box, picture, picture.rect());
  painter.restore();
}

void paintFieldText(QPainter& painter, View& view, QRectF content) {
  painter.setClipRect(content, Qt::IntersectClip);
  if (view.hints().lines > 1) {
    content.setHeight(view.text().heightFor(content.width()));
  } else {
    // A single line gets its full width even beyond the field, and the clip set above cuts off the
    // excess.
    content.setWidth(std::max(content.width(), view.text().width()));
  }
  view.text().draw(painter, content, view.control());
}

void paintAttention(QPainter& painter, const QRectF& box, const theme::Surface& surface, Attention attention) {
  switch (attention) {
    case Attention::none: break;
    case Attention::hovered: fillRounded(painter, box, surface.radius, surface.hover); break;
    case Attention::pressed: fillRounded(painter, box, surface.radius, theme::pressVeil); break;
    case Attention::edited: outline(painter, box, surface.radius, theme::accent, 2 * edgeWidth); break;
  }
}

}  // namespace

// Containers have a face only if the theme gives them a surface; other kinds have one unless their
// look is invisible.
bool hasFace(const Control& control) {
  if (control.layout().look == Look::invisible) return false;
  switch (control.kind()) {
    case Kind::panel:
    case Kind::row:
    case Kind::grid:
    case Kind::list:
    case Kind::stack: return theme::surfaceOf(control).has_value();
    default: return true;
  }
}

// Gives an empty function for anything but an untouched white backdrop. What it paints has to
// match `paintFace` for the same control.
std::function<void(QPainter&)> backdropPainting(const Control& image, QSizeF size, Attention attention) {
  if (image.kind() != Kind::image || image.layout().look != Look::backdrop || image.scheme() != Scheme::white ||
      attention != Attention::none)
    return {};
  const QRectF box({}, size);
  // Everything is captured by value and the control is not, so the function can run after the
  // control has changed.
  return [box, surface = theme::surfaceOf(image), picture = image.picture(),
          pictured = pictureBox(image, box.marginsRemoved(theme::paddingOf(image))),
          mirrored = image.layout().mirrored](QPainter& painter) {
    if (surface) paintSurface(painter, box, *surface);
    paintBackdrop(painter, picture, pictured, mirrored);
  };
}

// Only the kinds for which `paintFace` adds nothing over the surface qualify; one that gains
// content there has to leave this list.
std::optional<QColor> plainColourOf(const Control& control, Attention attention) {
  switch (control.kind()) {
    case Kind::panel:
    case Kind::row:
    case Kind::grid:
    case Kind::list:
    case Kind::stack: break;
    default: return std::nullopt;
  }
  const auto surface = theme::surfaceOf(control);
  // A square surface is filled a unit beyond its box, so that every pixel of it is wholly the colour.
  if (!surface || attention != Attention::none || surface->radius != 0 || surface->lip != 0 ||
      surface->edge.alpha() != 0 || surface->top != surface->bottom || surface->top.alpha() != 255)
    return std::nullopt;
  return surface->top;
}

void paintFace(QPainter& painter, View& view, QSizeF size, Attention attention) {
  const Control& control = view.control();
  const QRectF box({}, size);
  const QRectF content = box.marginsRemoved(theme::paddingOf(control));

  if (const auto surface = theme::surfaceOf(control)) {
    paintSurface(painter, box, *surface);
    paintAttention(painter, box, *surface, attention);
  }
  switch (control.kind()) {
    case Kind::image: paintPicture(painter, control, content); return;
    case Kind::slider: paintSlider(painter, control, content); return;
    case Kind::marquee: return;
    case Kind::input:
      // While it is being edited, the text is left out, or it would show beneath the field that
      // the editor lays there.
      if (attention != Attention::edited) paintFieldText(painter, view, content);
      return;
    case Kind::toggle: paintToggle(painter, control, content); break;
    case Kind::bar: paintBar(painter, control, box); break;
    case Kind::dropdown:
      paintStroke(painter, markAt(content.right() - theme::markSize, content),
                  {{{0.25, 0.38}, {0.5, 0.63}, {0.75, 0.38}}}, theme::accent);
      break;
    case Kind::button:
      // A button shows its picture only in place of a text, never beside one.
      if (control.text().empty()) paintPicture(painter, control, content);
      break;
    case Kind::text: break;
    default: return;
  }
  view.text().draw(painter, textBox(view, size), control);
}

void paintShadow(QPainter& painter, QSizeF size) {
  constexpr int veils = 14;
  for (int veil = 0; veil < veils; ++veil) {
    // Each coat is smaller than the last, so the rim gets one and the middle all fourteen, which
    // makes the shadow deepen inwards.
    const qreal inset = theme::shadowReach * veil / veils;
    const qreal reach = theme::shadowReach - inset;
    fillRounded(painter, QRectF({}, size) - (QMarginsF() + inset), theme::sheetRadius + reach, theme::shadowVeil);
  }
}

void paintScrollThumb(QPainter& painter, QSizeF size) {
  fillRounded(painter, {{}, size}, size.width() / 2, theme::scrollThumb);
}

void paintFocusRing(QPainter& painter, const View& view, QSizeF size) {
  const std::optional<theme::Surface> surface = theme::surfaceOf(view.control());
  const theme::Ring colours = theme::ringOf(view.control());
  const qreal radius = (surface ? surface->radius : 0) + theme::focusRingReach;
  const QRectF ring({}, size);
  outline(painter, ring, radius, colours.outer, theme::focusRingWidth);
  const qreal inset = theme::focusRingWidth;
  // The inner band starts where the outer ends and takes up the rest of the reach, so together
  // they are exactly `focusRingReach` wide.
  outline(painter, ring - (QMarginsF() + inset), radius - inset, colours.inner,
          theme::focusRingReach - theme::focusRingWidth);
}

QRectF marqueeTextBox(View& view, QSizeF size) {
  QRectF content = QRectF({}, size).marginsRemoved(theme::paddingOf(view.control()));
  const qreal width = view.text().width();
  // At 0 the text waits just beyond the right edge, and at 1 it has just left by the left. With
  // content from 0 to 100 and text 60 wide, its left goes from 100 through 20 at one half to -60.
  content.moveLeft(content.right() - (content.width() + width) * share(view.control().value()));
  content.setWidth(width);
  return content;
}

void paintMarqueeText(QPainter& painter, View& view, QSizeF size) {
  view.text().draw(painter, QRectF({}, size), view.control());
}

// Each end fades into the top colour of the nearest enclosing control that has a surface; without
// one, nothing is painted.
void paintMarqueeEnds(QPainter& painter, const View& view, QSizeF size) {
  std::optional<theme::Surface> under;
  for (const Control* outer = view.control().parent(); outer && !under; outer = outer->parent()) {
    under = theme::surfaceOf(*outer);
  }
  if (!under) return;
  // At most a quarter of the width each, so half of a narrow marquee stays clear.
  const qreal fade = std::min(theme::marqueeFade, size.width() / 4);
  QColor clear = under->top;
  clear.setAlpha(0);
  for (const qreal from : {0.0, size.width()}) {
    const qreal to = from == 0 ? fade : from - fade;
    QLinearGradient gradient(from, 0, to, 0);
    gradient.setColorAt(0, under->top);
    gradient.setColorAt(1, clear);
    painter.fillRect(QRectF(std::min(from, to), 0, fade, size.height()), gradient);
  }
}

}  // namespace kelvoran
