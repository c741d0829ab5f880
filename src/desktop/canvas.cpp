#include "desktop/canvas.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "desktop/arrangement.h"

namespace kelvoran {
namespace {

constexpr qreal flashSeconds = 0.5;
constexpr qreal flashRise = 28;
constexpr qreal shortestThumb = 40;
constexpr qreal thumbInset = 6;
/// The shapes that a bubble tries where its own finds no room: as narrow as this share of its own width, in steps of
/// this many units.
constexpr qreal narrowestBubble = 0.6;
constexpr int bubbleStep = 8;

QRect wholePixels(const QRectF& box) { return {box.topLeft().toPoint(), box.size().toSize()}; }

qreal area(const QRectF& box) { return box.isEmpty() ? 0 : box.width() * box.height(); }

std::ptrdiff_t difference(std::size_t now, std::size_t before) {
  return static_cast<std::ptrdiff_t>(now) - static_cast<std::ptrdiff_t>(before);
}

void shift(std::size_t& count, std::ptrdiff_t by) {
  count = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(count) + by);
}

/// The shapes that a bubble of this width may take instead within a room this wide, fewest lines first, each as narrow
/// as its lines allow: from its text on one line, as far as the room allows, down to a share of its own width.
std::vector<QSizeF> shapesOf(View& bubble, qreal own, qreal room) {
  std::vector<QSizeF> shapes;
  const qreal narrowest = own * narrowestBubble;
  const auto widest = static_cast<int>(std::min(std::floor(room), std::ceil(measureWidth(bubble))));
  for (int width = widest; width >= narrowest; width -= bubbleStep) {
    const qreal height = bubble.heightFor(width);
    if (!shapes.empty() && shapes.back().height() == height) {
      shapes.back().setWidth(width);
    } else if (shapes.empty() || shapes.back().height() < height) {
      shapes.emplace_back(width, height);
    }
  }
  std::erase_if(shapes, [&](QSizeF shape) { return shape.width() == own; });
  return shapes;
}

/// Whether a stack stands in the room below the rows to hold what the creatures say, and nothing else.
bool onlySpeaks(const View& stack) { return stack.hints().leftover && onlySpeaks(stack.control()); }

/// Whether a sheet that docks is open among what `view` holds of the help panel's column.
bool holdsDockedSheet(View& view, bool inColumn) {
  return std::ranges::any_of(view.children(), [inColumn](View* child) {
    const Layout& hints = child->hints();
    if (inColumn && hints.docks) return hints.look == Look::sheet || holdsDockedSheet(*child, true);
    return !inColumn && hints.column == Column::third && holdsDockedSheet(*child, true);
  });
}

}  // namespace

Canvas::Canvas(QQuickItem& parent, Ground ground) : compositor_(*this, ground == Ground::opaque) {
  setParentItem(&parent);
}

void Canvas::setRoot(Control* root) {
  compositor_.clear();
  placements_.clear();
  flashes_.clear();
  attended_ = edited_ = nullptr;
  focus_ = nullptr;
  root_.reset();
  if (root) {
    root_ = std::make_unique<View>(*root);
    root_->setShape(shape_);
  }
}

void Canvas::setAttention(const View* view, Attention attention) {
  if (attended_ == view && attention_ == attention) return;
  attended_ = view;
  attention_ = attention;
  invalidate();
}

void Canvas::setFocus(const Control* control) {
  if (focus_ == control) return;
  focus_ = control;
  invalidate();
}

void Canvas::setEdited(const View* input) {
  edited_ = input;
  invalidate();
}

void Canvas::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  compositor_.clear();
  const bool docked = shape_.docked;
  shape_ = shapeOf(now.size());
  shape_.docked = docked && shape_.isWide();
  if (root_) root_->setShape(shape_);
  invalidate();
}

void Canvas::redraw() {
  if (!root_ || !(root_->takeChanges() || stale_)) return;
  // The help's room follows what it and a dialog beside it need, which a change in either may move.
  const bool redocked = shape_.docked && dockHeightOf(*root_, extent()) != shape_.dock;
  const bool rearranged = root_->takeRearrangement() || std::exchange(stale_, false) || redocked;
  const std::vector<View*> moved = root_->takeMoved();
  if (rearranged || !placeMoved(moved)) placeAnew();
  compositor_.finish();
  // What walks may still come into sight or leave it.
  const bool same = std::ranges::equal(placements_, arranged_, {}, &Placement::view);
  if (rearranged || !same) {
    ++arrangement_;
    arranged_.resize(placements_.size());
    std::ranges::transform(placements_, arranged_.begin(), &Placement::view);
  }
}

void Canvas::placeAnew() {
  compositor_.abandon();
  const bool docked = shape_.isWide() && holdsDockedSheet(*root_, false);
  if (docked != shape_.docked) {
    shape_.docked = docked;
    root_->setShape(shape_);
  }
  // The help's height reaches every part of the tree that stands beside it, as its own arrangement could not tell them.
  if (const qreal dock = dockHeightOf(*root_, extent()); dock != shape_.dock) {
    shape_.dock = dock;
    root_->setShape(shape_);
  }
  density_ = window()->effectiveDevicePixelRatio();
  placements_.clear();
  glows_.clear();
  placeAll();
  if (!glows_.empty()) {
    // A flash glows behind the rows around the button that it marks, and that is known only once they are placed.
    compositor_.restart();
    placements_.clear();
    glowing_ = true;
    placeAll();
    glowing_ = false;
  }
}

bool Canvas::placeMoved(const std::vector<View*>& moved) {
  if (placements_.empty()) return false;
  compositor_.showAllAgain();
  std::vector<std::size_t> again;
  for (View* view : moved) {
    if (!view->keptMeasures()) return false;
    const auto found = std::ranges::find(placements_, view, &Placement::view);
    // What was out of sight may come into it.
    if (found == placements_.end()) return false;
    again.push_back(static_cast<std::size_t>(found - placements_.begin()));
  }
  std::ranges::sort(again);
  // Indices as they were; what came or went in one placed again moves those after it.
  std::ptrdiff_t moves = 0;
  std::size_t passed = 0;
  for (const std::size_t first : again) {
    if (first < passed) continue;
    const auto index = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(first) + moves);
    passed = first + placements_[index].end - index;
    const std::optional<std::ptrdiff_t> more = placeAgain(index);
    if (!more) return false;
    moves += *more;
  }
  return true;
}

std::optional<std::ptrdiff_t> Canvas::placeAgain(std::size_t index) {
  const auto from = [](auto& list, std::size_t offset) { return list.begin() + static_cast<std::ptrdiff_t>(offset); };
  const Placement before = placements_[index];
  // The ring stands around where the focused control stood.
  if (focus_ && std::any_of(from(placements_, index), from(placements_, before.end),
                            [this](const Placement& placed) { return &placed.view->control() == focus_; }))
    return std::nullopt;
  const std::vector<QRectF> clearedBefore(from(cleared_, before.firstCleared), from(cleared_, before.endCleared));
  const std::vector<QRectF> clearedAfter(from(cleared_, before.endCleared), cleared_.end());
  cleared_.resize(before.firstCleared);
  inFront_.clear();
  glows_.clear();
  // It is placed anew after all the others, and then put back where it stood.
  compositor_.reshow(before.firstSprite, before.endSprite);
  const std::size_t at = placements_.size();
  place(*before.view, before.box, before.clip, before.opacity);
  // What keeps clear elsewhere keeps clear of where this kept clear, and what stands in front was placed after all.
  const bool alike = inFront_.empty() && glows_.empty() &&
                     std::ranges::equal(from(cleared_, before.firstCleared), cleared_.end(), clearedBefore.begin(),
                                        clearedBefore.end());
  cleared_.insert(cleared_.end(), clearedAfter.begin(), clearedAfter.end());
  if (!alike || !compositor_.endReshow() || placements_.size() == at) return std::nullopt;

  // What came or went within it moves on by as many places what follows it, in the placements and in the sprites,
  // and the ends of what holds it; what it kept clear is as it was.
  const auto more = difference(placements_.size() - at, before.end - index);
  const auto moreSprites = difference(placements_[at].endSprite, before.endSprite);
  for (std::size_t i = 0; i < index; ++i) {
    Placement& holder = placements_[i];
    if (holder.end <= index) continue;
    shift(holder.end, more);
    shift(holder.endSprite, moreSprites);
  }
  for (std::size_t i = before.end; i < at; ++i) {
    Placement& follower = placements_[i];
    shift(follower.end, more);
    shift(follower.firstSprite, moreSprites);
    shift(follower.endSprite, moreSprites);
  }
  // What was placed again was counted from the end of the list, and its sprites already stand where they go: it is
  // turned round to where it stood, in front of what it was, which then goes.
  const std::size_t placedAgain = placements_.size() - at;
  for (std::size_t i = at; i < placements_.size(); ++i) placements_[i].end = placements_[i].end - at + index;
  std::rotate(from(placements_, index), from(placements_, at), placements_.end());
  placements_.erase(from(placements_, index + placedAgain), from(placements_, placedAgain + before.end));
  return more;
}

void Canvas::placeAll() {
  const QRectF whole({}, extent());
  inFront_.clear();
  cleared_.clear();
  ringed_ = false;
  place(*root_, whole, whole, 1);
  for (std::size_t i = 0; i < inFront_.size(); ++i) {
    const auto [view, box, clip, opacity] = inFront_[i];
    place(*view, box, clip, opacity);
  }
  showRing();
}

void Canvas::showRing() {
  if (ringed_) return;
  const Placement* focused = focus_ ? placementOf(*focus_) : nullptr;
  if (!focused) return;
  ringed_ = true;
  // Around as much of the control as is in sight, and inside the window where the control touches its edge.
  const QMarginsF reach = QMarginsF() + theme::focusRingReach;
  const QRectF window(-origin().x() / unit(), 0, width() / unit(), height() / unit());
  // Its colours stand out against the control's face, so it is painted again whenever the face is.
  showSprite({.view = focused->view, .layer = Layer::focusRing, .revision = focused->view->revision()},
             (focused->box + reach) & window, (focused->visible + reach) & window, 1);
}

bool Canvas::animate(qreal seconds) {
  bool running = false;
  for (auto& [view, flash] : flashes_) {
    if (flash.age >= flashSeconds) continue;
    flash.age += seconds;
    running = stale_ = true;
  }
  return running;
}

const Canvas::Placement* Canvas::placementOf(const Control& control) const {
  const auto found =
      std::ranges::find_if(placements_, [&](const Placement& placed) { return &placed.view->control() == &control; });
  return found == placements_.end() ? nullptr : &*found;
}

bool Canvas::isBehindModal(const Placement& placed) const {
  return std::any_of(&placed + 1, placements_.data() + placements_.size(),
                     [](const Placement& inFront) { return inFront.view->control().isModal(); });
}

qreal Canvas::textPixels(const Placement& placed) const {
  View& view = *placed.view;
  const Control& control = view.control();
  if (control.text().empty() && control.kind() != Kind::dropdown) return 0;
  const QSizeF size = placed.box.size();
  switch (control.kind()) {
    case Kind::button:
    case Kind::toggle:
    case Kind::dropdown:
    case Kind::bar:
    case Kind::text: return view.text().drawnSize(textBox(view, size).size()) * unit();
    case Kind::marquee: return view.text().drawnSize({view.text().width(), size.height()}) * unit();
    default: return 0;
  }
}

bool Canvas::isCovered(const Placement& placed) const {
  return std::any_of(&placed + 1, placements_.data() + placements_.size(), [&](const Placement& inFront) {
    const Look look = inFront.view->hints().look;
    return (look == Look::sheet || look == Look::backdrop) && inFront.visible.contains(placed.box.center());
  });
}

void Canvas::place(View& view, const QRectF& box, const QRectF& clip, qreal opacity) {
  const QRectF visible = box & clip;
  if (visible.isEmpty()) return;
  const Control& control = view.control();
  const std::size_t placedAt = placements_.size();
  placements_.push_back({.view = &view,
                         .box = box,
                         .visible = visible,
                         .clip = clip,
                         .opacity = opacity,
                         .firstSprite = compositor_.shown(),
                         .firstCleared = cleared_.size()});
  if (view.hints().look == Look::sheet && box.width() < canvasWidth) {
    showSprite({.view = &view, .layer = Layer::shadow}, box + (QMarginsF() + theme::shadowReach), clip, opacity);
  }
  if (hasFace(control)) {
    const Attention attention = &view == edited_     ? Attention::edited
                                : &view == attended_ ? attention_
                                                     : Attention::none;
    showSprite({.view = &view, .revision = view.revision(), .attention = attention}, box, clip, opacity);
  }
  if (control.kind() == Kind::marquee) {
    showSprite({.view = &view, .layer = Layer::marqueeText, .revision = view.revision()},
               marqueeTextBox(view, box.size()).translated(box.topLeft()), box & clip, opacity);
    showSprite({.view = &view, .layer = Layer::marqueeEnds}, box, clip, opacity);
  }

  const bool clips = control.kind() == Kind::list || control.kind() == Kind::stack;
  // Rows slide under the rim of a list's surface, not over it.
  const qreal rim = control.kind() == Kind::list && hasFace(control) ? theme::paddingOf(control).top() / 2 : 0;
  const QRectF innerClip = clips ? box.adjusted(0, rim, 0, -rim) & clip : clip;
  if (glowing_) placeGlows(view, innerClip);
  const std::size_t first = placements_.size();
  std::vector<std::pair<View*, QRectF>> keepingClear;
  // The ring stands in front of the layer of the stack that holds the focused control, and behind the layers in front
  // of that (the notices over the rows, the help over them), so that it marks only what is in sight of the control.
  const bool layers = control.kind() == Kind::stack;
  const auto ringAfter = [&](const View& child) {
    if (layers && focus_ && focus_->isWithin(child.control())) showRing();
  };
  for (const auto& [child, slot] : view.arrange(box.size())) {
    const QRectF placed = slot.translated(box.left(), box.top() - view.scrolled());
    if (child->hints().keepsClear) {
      keepingClear.emplace_back(child, placed);
    } else if (child->control().target()) {
      // As large as it asks, whatever room its own place in the tree has.
      if (!glowing_) placeFlash(*child, {child->naturalWidth(), child->heightFor(child->naturalWidth())}, opacity);
    } else if (child->hints().inFront) {
      inFront_.emplace_back(child, placed, innerClip, opacity);
    } else {
      const Control* kept = child->control().keptInSight();
      place(*child, kept ? standClear(*kept, placed, box) : placed, innerClip, opacity);
      ringAfter(*child);
    }
  }
  // What is said keeps a margin from the edges of the window, which bound the room below the rows.
  const bool speaks = onlySpeaks(view);
  const QRectF room = speaks ? box.adjusted(speechMargin, 0, -speechMargin, -speechMargin) : box;
  for (const auto& [child, placed] : keepingClear) {
    std::optional<QRectF> clear = clearOf(placed, view, room & innerClip, first);
    // A bubble that finds no room in its own shape takes another that fits, the fewer its lines the better.
    for (const QSizeF shape :
         speaks && !clear ? shapesOf(*child, placed.width(), room.width()) : std::vector<QSizeF>{}) {
      const Place anchor = child->hints().place.value_or(Place{0.5F, 0.5F});
      const QPointF shift((placed.width() - shape.width()) * anchor.x, (placed.height() - shape.height()) * anchor.y);
      clear = clearOf(QRectF(placed.topLeft() + shift, shape), view, room & innerClip, first);
      if (clear) break;
    }
    // What is only said waits unseen while nothing leaves it room; anything else stands where it covers least.
    if (!clear && speaks) continue;
    const QRectF spot = clear.value_or(placed);
    place(*child, spot, innerClip, opacity);
    cleared_.push_back(spot & innerClip);
    ringAfter(*child);
  }
  if (view.overflow() > 0) placeThumb(view, box, clip, opacity);
  Placement& placed = placements_[placedAt];
  placed.end = placements_.size();
  placed.endSprite = compositor_.shown();
  placed.endCleared = cleared_.size();
}

std::optional<QRectF> Canvas::clearOf(const QRectF& box, const View& holder, const QRectF& stack,
                                      std::size_t first) const {
  std::vector<QRectF> taken = cleared_;
  for (std::size_t i = first; i < placements_.size(); ++i) {
    if (hasFace(placements_[i].view->control())) taken.push_back(placements_[i].visible);
  }
  // What stands in the room below the rows and claims none of it (what the creatures say) keeps clear of all that the
  // stacks which claim it show (the notices), which lie behind it there.
  const View* room = holder.parent();
  if (room && onlySpeaks(holder)) {
    for (std::size_t i = 0; i < first; ++i) {
      const View* layer = placements_[i].view;
      if (!hasFace(layer->control())) continue;
      while (layer && layer->parent() != room) layer = layer->parent();
      if (layer && layer != &holder && layer->hints().leftover && layer->hints().claims) {
        taken.push_back(placements_[i].visible);
      }
    }
  }
  const auto isClear = [&](const QRectF& spot) {
    return stack.contains(spot) &&
           std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(spot); });
  };
  if (isClear(box)) return box;
  // It may stand flush beside anything that is in its way, or against an edge of the stack.
  std::vector<qreal> lefts{box.left(), stack.left(), stack.right() - box.width()};
  std::vector<qreal> tops{box.top(), stack.top(), stack.bottom() - box.height()};
  for (const QRectF& other : taken) {
    lefts.insert(lefts.end(), {other.right() + theme::spacing, other.left() - box.width() - theme::spacing});
    tops.insert(tops.end(), {other.bottom() + theme::spacing, other.top() - box.height() - theme::spacing});
  }
  std::optional<QRectF> best;
  qreal nearest = -1;
  for (const qreal left : lefts) {
    for (const qreal top : tops) {
      const QRectF spot(QPointF(left, top), box.size());
      const QPointF away = spot.center() - box.center();
      const qreal distance = QPointF::dotProduct(away, away);
      if (isClear(spot) && (nearest < 0 || distance < nearest)) {
        best = spot;
        nearest = distance;
      }
    }
  }
  return best;
}

QRectF Canvas::standClear(const Control& kept, const QRectF& box, const QRectF& stack) const {
  const Placement* placed = placementOf(kept);
  if (!placed) return box;
  const QRectF& shown = placed->visible;
  QRectF mirrored = box;
  mirrored.moveTop(stack.top() + stack.bottom() - box.bottom());
  const QRectF& better = area(mirrored & shown) < area(box & shown) ? mirrored : box;
  if (!better.intersects(shown)) return better;
  // Too high to clear it at either end, it takes the larger room beside it, and what scrolls in it yields; but it
  // keeps at least half its height, or it could not be read.
  const qreal above = shown.top() - stack.top();
  const qreal below = stack.bottom() - shown.bottom();
  const qreal room = std::max(above, below) - 2 * theme::spacing;
  if (room < box.height() / 2) return better;
  return {box.left(), (above >= below ? stack.top() : shown.bottom()) + theme::spacing, box.width(), room};
}

void Canvas::placeFlash(View& view, QSizeF size, qreal opacity) {
  Flash& flash = flashes_[&view];
  if (flash.timesShown != view.control().timesShown()) flash = {.timesShown = view.control().timesShown()};
  const Placement* target = placementOf(*view.control().target());
  if (!target || flash.age >= flashSeconds || isCovered(*target)) return;
  const qreal progress = flash.age / flashSeconds;
  QRectF box({}, size);
  box.moveCenter(target->box.center() - QPointF(0, flashRise * progress));
  // It covers no button: it is drawn just in front of the face of the list or panel that holds its target, so that it
  // shows in the gaps around it.
  const auto holds = [](const Control& control) {
    return (control.kind() == Kind::list || control.kind() == Kind::panel) && hasFace(control);
  };
  const View* holder = target->view->parent();
  while (holder && !holds(holder->control())) holder = holder->parent();
  glows_.push_back({.flash = &view, .holder = holder, .box = box, .opacity = opacity * (1 - progress * progress)});
}

void Canvas::placeGlows(const View& holder, const QRectF& clip) {
  for (const Glow& glow : glows_) {
    if (glow.holder == &holder) place(*glow.flash, glow.box, clip, glow.opacity);
  }
}

void Canvas::placeThumb(View& list, const QRectF& box, const QRectF& clip, qreal opacity) {
  const qreal track = box.height() - 2 * thumbInset;
  const qreal length = std::max(shortestThumb, track * box.height() / (box.height() + list.overflow()));
  // It runs in the list's own padding if there is room, else just outside.
  const bool padded = theme::paddingOf(list.control()).right() > theme::scrollThumbWidth;
  const qreal right = std::min(box.right() + (padded ? 0 : theme::spacing), clip.right()) - 2;
  const QRectF thumb(right - theme::scrollThumbWidth,
                     box.top() + thumbInset + (track - length) * list.scrolled() / list.overflow(),
                     theme::scrollThumbWidth, length);
  showSprite({.view = &list, .layer = Layer::scrollThumb}, thumb, clip, opacity);
}

void Canvas::showSprite(Appearance appearance, const QRectF& box, const QRectF& clip, qreal opacity) {
  const QRect pixels = wholePixels(toPixels(box));
  // Rounded up, so that the last column of a soft edge is not lost.
  const QRect covered(pixels.topLeft(), QRectF({}, box.size() * unit()).toAlignedRect().size());
  const QRect clipped = wholePixels(toPixels(clip));
  const QRect visible = covered & clipped;
  if (visible.isEmpty()) return;
  // What slides under an edge (the ticker, a walking creature, a row of a scrolled list) is painted whole, so that it
  // need not be painted again at every step; only what is larger than the screen is painted as far as it shows.
  const QSize screen = toPixels(QRectF({}, extent())).toAlignedRect().size();
  const bool whole = qint64{covered.width()} * covered.height() <= qint64{screen.width()} * screen.height();
  appearance.part = (whole ? covered : visible).translated(-pixels.topLeft());
  appearance.scale = unit();
  appearance.density = density_;
  appearance.size = box.size();
  compositor_.show(appearance, pixels.topLeft(), clipped, opacity);
}

}  // namespace kelvoran
