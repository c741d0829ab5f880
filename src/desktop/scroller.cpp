/*
 * Turns drags, wheel steps and passing time into scrolling with momentum. grab() opens a drag,
 * drag() scrolls and measures speed, and release() sets the friction without which animate() does
 * nothing. glide() feeds the same coasting from the wheel.
 */
#include "desktop/scroller.h"

#include <algorithm>
#include <cmath>

#include "desktop/hit.h"

namespace kelvoran {
namespace {

constexpr qreal flickFriction = 3;
constexpr qreal wheelFriction = 20;
constexpr qreal restingSpeed = 15;
constexpr qreal racingSpeed = 200;
constexpr qreal topSpeed = 9'000;
/// A finger that has rested this many milliseconds lifts without a flick.
constexpr qreal restTime = 80;

}  // namespace

void Scroller::grab(View& list, quint64 time) {
  stop();
  list_ = &list;
  lastDrag_ = time;
}

void Scroller::drag(qreal distance, quint64 time) {
  move(distance);
  const qreal elapsed = std::max(1.0, static_cast<qreal>(time - lastDrag_));
  // The longer a drag took, the more it counts: after 20 ms it makes up half the new speed, from
  // 40 ms on all of it.
  speed_ = std::lerp(speed_, distance * 1'000 / elapsed, std::min(1.0, 2 * elapsed / restTime));
  lastDrag_ = time;
}

void Scroller::release(quint64 time) {
  speed_ = static_cast<qreal>(time - lastDrag_) > restTime ? 0 : std::clamp(speed_, -topSpeed, topSpeed);
  friction_ = flickFriction;
}

void Scroller::glide(View& list, qreal distance) {
  // A wheel step adds to a glide of the same list, but ends a flick or a drag.
  if (list_ != &list || friction_ != wheelFriction) stop();
  list_ = &list;
  friction_ = wheelFriction;
  // Speed v under friction f coasts about v / f, so 100 units at friction 20 add 2000 a second.
  speed_ += distance * friction_;
}

void Scroller::jump(View& list, qreal distance) {
  stop();
  list_ = &list;
  move(distance);
}

void Scroller::stop() { *this = {}; }

bool Scroller::isRacing() const { return friction_ == flickFriction && std::abs(speed_) > racingSpeed; }

bool Scroller::animate(qreal seconds) {
  if (friction_ == 0 || seconds <= 0) return false;
  const qreal before = speed_;
  speed_ *= std::exp(-friction_ * seconds);
  // The exact distance covered while the speed decays, so the frame rate does not change how far a
  // list coasts.
  const bool moved = move((before - speed_) / friction_);
  if (!moved || std::abs(speed_) < restingSpeed) stop();
  return moved;
}

bool Scroller::move(qreal distance) {
  for (View* list = list_; list; list = scrollerAround(list->parent())) {
    if (list->scrollBy(distance)) return true;
  }
  return false;
}

}  // namespace kelvoran
