/*
 * Turns mouse, touch and wheel events into one gesture at a time. A press hit-tests the front
 * canvas and keeps the result in `held_`; moving past the slop turns it into scrolling, sliding or
 * selecting, and a release that is still a plain press becomes a tap. `animate` must run between
 * events, as it moves flicks on and times long presses. Gestures let go of their control through
 * `lift`, while `forget` drops it untouched.
 */
#include "desktop/pointer.h"

#include <QCursor>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvoran {
namespace {

/// How far a finger may wander, in canvas units, before its tap becomes a drag.
constexpr qreal tapSlop = 14;
constexpr qreal longPressSeconds = 0.6;
constexpr qreal wheelNotch = 2 * (touchSize + theme::spacing);

bool is(const View* view, Kind kind) { return view && view->control().kind() == kind; }

}  // namespace

Pointer::Pointer(Canvas& scene, Menu& menu, Editor& editor) : scene_(scene), menu_(menu), editor_(editor) {
  setParentItem(scene.parentItem());
  setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
  setAcceptHoverEvents(true);
}

// Unlike `lift`, this never calls the held control, which may no longer exist.
void Pointer::forget() {
  gesture_ = Gesture::none;
  held_ = {};
  scroller_.stop();
}

bool Pointer::animate(qreal seconds) {
  if (scroller_.animate(seconds)) {
    front().invalidate();
    return true;
  }
  // A press whose target was lifted still counts as busy until the button is released.
  if (gesture_ != Gesture::pressing || !held_.target) return gesture_ != Gesture::none;
  heldFor_ += seconds;
  const Canvas::Placement* placed = front().placementOf(held_.target->control());
  if (!placed || front().isBehindModal(*placed)) {
    lift();
  } else if (is(held_.target, Kind::input) && heldFor_ >= longPressSeconds) {
    // Opening the menu resets the gesture, so the release that follows a long press taps nothing.
    offerPaste(*lift(), last_);
  }
  return true;
}

Canvas& Pointer::front() { return menu_.isOpen() ? menu_.canvas() : scene_; }

Hit Pointer::hitUnder(QPointF pixel) {
  // Placements must be current before they are searched.
  front().redraw();
  return hitAt(front(), front().toUnits(pixel));
}

void Pointer::mousePressEvent(QMouseEvent* event) {
  if (onPress_) onPress_();
  if (gesture_ != Gesture::none) return;
  const Hit hit = hitUnder(event->position());
  if (event->button() == Qt::RightButton) {
    if (is(hit.target, Kind::input)) offerPaste(*hit.target, event->position());
    return;
  }
  // A press on the input being edited keeps the editor going, so that a drag from there can select
  // text.
  if (!menu_.isOpen() && hit.target != editor_.input()) editor_.end();
  held_ = hit;
  // A press on a racing list only halts it: without a target the release taps nothing, yet the
  // list can still be dragged. This has to be asked before the scroller stops.
  if (scroller_.isRacing() && hit.list) held_.target = nullptr;
  scroller_.stop();
  gesture_ = Gesture::pressing;
  start_ = last_ = event->position();
  heldFor_ = 0;
  if (!held_.target) return;
  front().setAttention(held_.target, Attention::pressed);
  held_.target->control().pointer(true);
}

void Pointer::mouseMoveEvent(QMouseEvent* event) {
  const QPointF pixel = event->position();
  const QPointF travel = (pixel - start_) / scene_.unit();
  // At 2 pixels a unit, a move of 20 pixels both ways is 10 by 10 units, about 14.1 in length, and
  // so just a drag.
  if (gesture_ == Gesture::pressing && std::hypot(travel.x(), travel.y()) > tapSlop) {
    const bool upOrDown = std::abs(travel.y()) > std::abs(travel.x());
    // The order settles conflicts: the edited input selects even inside a list, and a slider in a
    // list slides only when the drag is not mainly vertical.
    if (held_.target && held_.target == editor_.input()) {
      gesture_ = Gesture::selecting;
      editor_.placeCursor(start_);
    } else if (held_.list && upOrDown) {
      gesture_ = Gesture::scrolling;
      scroller_.grab(*held_.list, event->timestamp());
      lift();
    } else if (is(held_.target, Kind::slider)) {
      gesture_ = Gesture::sliding;
    } else if (hitUnder(pixel).target != held_.target) {
      // The gesture stays `pressing` without a target, so coming back does not revive the tap.
      lift();
    }
  }
  if (gesture_ == Gesture::selecting) editor_.selectTo(pixel);
  if (gesture_ == Gesture::sliding) slide(*held_.target, pixel);
  if (gesture_ == Gesture::scrolling) {
    scroller_.drag((last_.y() - pixel.y()) / scene_.unit(), event->timestamp());
    front().invalidate();
  }
  last_ = pixel;
}

void Pointer::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Cleared before the tap, which may itself open a menu or start editing.
  const Gesture ended = std::exchange(gesture_, Gesture::none);
  View* target = lift();
  if (ended == Gesture::scrolling) scroller_.release(event->timestamp());
  if (ended == Gesture::pressing && target && target->control().shown()) tap(*target, event->position());
}

void Pointer::mouseUngrabEvent() {
  gesture_ = Gesture::none;
  lift();
}

void Pointer::hoverMoveEvent(QHoverEvent* event) {
  if (gesture_ == Gesture::none) hover(event->position());
}

void Pointer::hoverLeaveEvent(QHoverEvent* /*event*/) {
  if (gesture_ == Gesture::none) front().setAttention(nullptr, Attention::none);
}

void Pointer::hover(QPointF pixel) {
  const View* target = hitAt(front(), front().toUnits(pixel)).target;
  const bool lights = is(target, Kind::button) || is(target, Kind::dropdown);
  front().setAttention(lights ? target : nullptr, Attention::hovered);
  const bool points = lights || is(target, Kind::toggle) || is(target, Kind::slider);
  setCursor(points ? Qt::PointingHandCursor : is(target, Kind::input) ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void Pointer::wheelEvent(QWheelEvent* event) {
  if (onPress_) onPress_();
  View* list = hitUnder(event->position()).list;
  if (!list || gesture_ != Gesture::none) return;
  if (event->phase() == Qt::NoScrollPhase) {
    // One notch away from the user gives 120, hence minus one `wheelNotch`; half a notch gives
    // half of it.
    scroller_.glide(*list, -wheelNotch * event->angleDelta().y() / int{QWheelEvent::DefaultDeltasPerStep});
  } else {
    scroller_.jump(*list, -event->pixelDelta().y() / scene_.unit());
    front().invalidate();
  }
}

// Emptying `held_.target` first makes a second call harmless: it returns null and the control
// hears of the release once.
View* Pointer::lift() {
  View* target = std::exchange(held_.target, nullptr);
  if (!target) return nullptr;
  front().setAttention(nullptr, Attention::none);
  target->control().pointer(false);
  return target;
}

void Pointer::tap(View& target, QPointF pixel) {
  if (onTap_) onTap_(target.control());
  switch (target.control().kind()) {
    case Kind::slider: slide(target, pixel); break;
    case Kind::dropdown: offerOptions(target.control()); break;
    case Kind::input:
      editor_.begin(target);
      editor_.placeCursor(pixel);
      break;
    default: target.control().tap();
  }
}

void Pointer::slide(View& slider, QPointF pixel) {
  Control& control = slider.control();
  const Canvas::Placement* placed = scene_.placementOf(control);
  if (!placed) return;
  const QRectF track = placed->box.marginsRemoved(theme::paddingOf(control));
  // Measured to the mark's middle: with a mark of 20 on a track of 220, a point 110 along gives
  // 100 / 200, a share of 0.5. A track no wider than its mark divides by 1 instead of zero.
  const qreal along = scene_.toUnits(pixel).x() - track.left() - theme::markSize / 2;
  const qreal share = std::clamp(along / std::max(1.0, track.width() - theme::markSize), 0.0, 1.0);
  control.enter(std::lerp(control.range().low, control.range().high, static_cast<float>(share)));
}

void Pointer::openMenu(std::vector<Menu::Entry> entries, const QRectF& anchor) {
  forget();
  // Cleared on the scene by name, since `front` means the menu once that is open.
  scene_.setAttention(nullptr, Attention::none);
  menu_.open(std::move(entries), anchor);
}

void Pointer::offerOptions(Control& dropdown) {
  std::vector<Menu::Entry> entries;
  // An option's value is its position, counted from 0. The action holds the dropdown by reference,
  // so the dropdown must outlive the entry.
  for (const std::string& option : dropdown.options()) {
    const auto index = static_cast<float>(entries.size());
    entries.push_back({.text = option,
                       .action = [&dropdown, index] { dropdown.enter(index); },
                       .current = index == dropdown.value()});
  }
  if (const Canvas::Placement* placed = scene_.placementOf(dropdown)) openMenu(std::move(entries), placed->box);
}

void Pointer::offerPaste(View& input, QPointF pixel) {
  editor_.begin(input);
  openMenu(editor_.menuEntries(), {scene_.toUnits(pixel), QSizeF()});
}

}  // namespace kelvoran
