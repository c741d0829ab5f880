#include "desktop/keyboard.h"

#include <algorithm>
#include <map>

#include "desktop/hit.h"

namespace kelvoran {
namespace {

/// A slider moves by this share of its range at each press of an arrow.
constexpr float sliderSteps = 20;

/// The innermost list or grid that holds the control.
const Control* containerOf(const Control& control) {
  for (const Control* outer = control.parent(); outer; outer = outer->parent()) {
    if (outer->kind() == Kind::list || outer->kind() == Kind::grid) return outer;
  }
  return nullptr;
}

/// The row of a list, or the cell of a grid, that the control stands in.
const Control* lineOf(const Control& control, const Control& container) {
  const Control* cell = &control;
  const Control* row = nullptr;
  while (cell->parent() != &container) {
    cell = cell->parent();
    if (!row && cell->kind() == Kind::row) row = cell;
  }
  return container.kind() == Kind::grid || !row ? cell : row;
}

/// Whether the dialog is shown in the tree, even behind a modal one; it is only compared, for it may be gone.
bool shows(const Control& tree, const Control* dialog) {
  if (&tree == dialog) return true;
  return std::ranges::any_of(tree.children(),
                             [dialog](const Control* child) { return child->visible() && shows(*child, dialog); });
}

}  // namespace

void Keyboard::setRoot(Control* root) {
  root_ = root;
  focus_ = nullptr;
  opened_.clear();
  dialog_ = nullptr;
  lastWalk_.clear();
  followed_ = -1;
  scene_.setFocus(nullptr);
}

std::vector<Control*> Keyboard::walk() {
  std::vector<Control*> order;
  if (!root_) return order;
  for (const Reach& reach : reachable(scene_, *root_)) order.push_back(reach.control);
  lastWalk_.assign(order.begin(), order.end());
  return order;
}

bool Keyboard::isInWalk(const Control* control) {
  if (!control) return false;
  const std::vector<Control*> order = walk();
  return std::ranges::find(order, control) != order.end();
}

void Keyboard::focus(Control* control) {
  focus_ = control;
  // It scrolls into view as its list's own scrolling would bring it.
  if (control) aimAt(scene_, *control);
  showRing();
}

void Keyboard::showRing() { scene_.setFocus(ringShown_ && !covered_ ? focus_ : nullptr); }

void Keyboard::setCovered(bool covered) {
  covered_ = covered;
  showRing();
}

bool Keyboard::press(const QKeyEvent& event) {
  if (!root_) return false;
  const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
  switch (event.key()) {
    case Qt::Key_Tab: step(shift ? -1 : 1); break;
    case Qt::Key_Backtab: step(-1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: activate(); break;
    case Qt::Key_Left: adjust(-1); break;
    case Qt::Key_Right: adjust(1); break;
    case Qt::Key_Up: moveWithin(-1); break;
    case Qt::Key_Down: moveWithin(1); break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: scroll(event.key()); break;
    default: return false;
  }
  ringShown_ = true;
  showRing();
  return true;
}

void Keyboard::show(Control* control) {
  ringShown_ = true;
  focus(control);
}

void Keyboard::tapped(Control& control) {
  focus_ = &control;
  ringShown_ = false;
  scene_.setFocus(nullptr);
}

void Keyboard::follow() {
  if (!root_ || (!focus_ && !ringShown_)) return;
  // While only what walks moves and the focused control stands where it stood, there is nothing to follow.
  const Canvas::Placement* placed = focus_ ? scene_.placementOf(*focus_) : nullptr;
  const QRectF at = placed ? placed->visible : QRectF();
  const bool still = followed_ == scene_.arrangement() && followedAt_ == at;
  followed_ = scene_.arrangement();
  followedAt_ = at;
  if (still) return;
  // The scene tree tells cheaply whether the focus has anything to follow; the window is asked only then.
  const std::vector<Control*> inScene = reachableControls(*root_);
  const Control* dialog = frontDialog(inScene);
  const bool changed = dialog != std::exchange(dialog_, dialog);
  const bool gone = focus_ && (std::ranges::find(inScene, focus_) == inScene.end() || !isWithinReach(scene_, *focus_));
  if (!changed && !gone) return;
  const std::vector<const Control*> before = lastWalk_;
  const std::vector<Control*> order = walk();
  if (order.empty()) return;
  // The dialogs that have closed leave, and the focus goes back to what opened the lowest of them.
  const auto stillOpen = [this](const Opened& opened) { return opened.dialog && shows(*root_, opened.dialog); };
  const auto closed = std::ranges::find_if_not(opened_, stillOpen);
  const Control* opener = closed == opened_.end() ? nullptr : closed->opener;
  const bool anyClosed = closed != opened_.end();
  opened_.erase(closed, opened_.end());
  if (dialog && std::ranges::find(opened_, dialog, &Opened::dialog) == opened_.end()) {
    // One that takes the place of a dialog that closed gives the focus back where that one would have.
    const bool fromOutside = gone || !focus_ || !focus_->isWithin(*dialog);
    opened_.push_back({.dialog = dialog, .opener = anyClosed ? opener : fromOutside ? focus_ : nullptr});
    focus(order.front());
    return;
  }
  if (!gone) return;
  // A card that points at a control hands the focus to it as it goes: that is what its lesson was about. Else the
  // focus goes back to what opened the dialog that closed, or on to the first control after it in the walk as it
  // stood that is still within reach.
  Control* next = nullptr;
  for (const Control* outer = focus_; outer && !next; outer = outer->parent()) {
    const auto found = std::ranges::find(order, outer->keptInSight());
    if (outer->keptInSight() && found != order.end()) next = *found;
  }
  if (const auto found = std::ranges::find(order, opener); !next && opener && found != order.end()) next = *found;
  const auto was = std::ranges::find(before, focus_);
  for (auto later = was == before.end() ? was : was + 1; later != before.end() && !next; ++later) {
    const auto found = std::ranges::find(order, *later);
    if (found != order.end()) next = *found;
  }
  if (!next) next = order.front();
  focus(next);
}

void Keyboard::step(int by) {
  const std::vector<Control*> order = walk();
  if (order.empty()) {
    focus(nullptr);
    return;
  }
  const auto size = static_cast<std::ptrdiff_t>(order.size());
  const auto at = std::ranges::find(order, focus_);
  const std::ptrdiff_t index = at == order.end() ? (by > 0 ? 0 : size - 1) : ((at - order.begin()) + by + size) % size;
  focus(order[static_cast<std::size_t>(index)]);
}

void Keyboard::activate() {
  if (proceed_ && proceed_()) return;
  if (!isInWalk(focus_)) return;
  Control& control = *focus_;
  switch (control.kind()) {
    case Kind::input:
      if (const Canvas::Placement* placed = scene_.placementOf(control)) editor_.begin(*placed->view);
      break;
    case Kind::slider: break;
    case Kind::dropdown: {
      if (openOptions_) {
        openOptions_(control);
        break;
      }
      const auto options = static_cast<float>(control.options().size());
      if (options > 0) control.enter(control.value() + 1 < options ? control.value() + 1 : 0);
      break;
    }
    default: control.tap();
  }
}

void Keyboard::adjust(int by) {
  const std::vector<Control*> order = walk();
  const auto at = std::ranges::find(order, focus_);
  if (at == order.end()) return;
  Control& control = *focus_;
  const Control* container = containerOf(control);
  if (container && container->kind() == Kind::grid) {
    // Across a grid, to the cell beside, within the grid.
    const auto beside = by < 0 ? (at == order.begin() ? order.end() : at - 1) : at + 1;
    if (beside != order.end() && (*beside)->isWithin(*container)) focus(*beside);
  } else if (control.kind() == Kind::slider) {
    const Control::Range range = control.range();
    const float value = control.value() + static_cast<float>(by) * (range.high - range.low) / sliderSteps;
    control.enter(std::clamp(value, range.low, range.high));
  } else if (control.kind() == Kind::dropdown && !control.options().empty()) {
    const auto last = static_cast<float>(control.options().size() - 1);
    control.enter(std::clamp(control.value() + static_cast<float>(by), 0.0F, last));
  }
}

void Keyboard::moveWithin(int by) {
  const std::vector<Control*> order = walk();
  const Control* container = focus_ && std::ranges::find(order, focus_) != order.end() ? containerOf(*focus_) : nullptr;
  if (!container) {
    step(by);
    return;
  }
  // The container's controls within reach, line by line.
  std::vector<std::vector<Control*>> lines;
  const Control* lastLine = nullptr;
  std::size_t line = 0;
  std::size_t place = 0;
  for (Control* control : order) {
    if (!control->isWithin(*container)) continue;
    const Control* itsLine = lineOf(*control, *container);
    if (lines.empty() || itsLine != std::exchange(lastLine, itsLine)) lines.emplace_back();
    if (control == focus_) {
      line = lines.size() - 1;
      place = lines.back().size();
    }
    lines.back().push_back(control);
  }
  const Canvas::Placement* placed = scene_.placementOf(*container);
  const int columns = container->kind() != Kind::grid ? 1
                      : placed                        ? placed->view->hints().columns
                                                      : container->layout().columns;
  const auto target = static_cast<std::ptrdiff_t>(line) + static_cast<std::ptrdiff_t>(by) * std::max(columns, 1);
  if (target < 0 || target >= static_cast<std::ptrdiff_t>(lines.size())) return;
  const std::vector<Control*>& to = lines[static_cast<std::size_t>(target)];
  focus(to[std::min(place, to.size() - 1)]);
}

View* Keyboard::listToScroll() {
  const std::vector<Control*> order = walk();
  const auto listAround = [this](const Control& control) -> View* {
    for (const Control* outer = control.parent(); outer; outer = outer->parent()) {
      const Canvas::Placement* placed = outer->kind() == Kind::list ? scene_.placementOf(*outer) : nullptr;
      if (placed && placed->view->overflow() > 0) return placed->view;
    }
    return nullptr;
  };
  if (std::ranges::find(order, focus_) != order.end()) {
    if (View* list = listAround(*focus_)) return list;
  }
  // Else the list that holds the most of what is within reach: the open tab's, or the dialog's.
  std::map<View*, int> held;
  for (const Control* control : order) {
    if (View* list = listAround(*control)) ++held[list];
  }
  const auto most = std::ranges::max_element(held, {}, &std::pair<View* const, int>::second);
  return most == held.end() ? nullptr : most->first;
}

void Keyboard::scroll(int key) {
  View* list = listToScroll();
  const Canvas::Placement* placed = list ? scene_.placementOf(list->control()) : nullptr;
  if (!placed) return;
  // A page keeps a row of the last in sight.
  const qreal page = std::max<qreal>(touchSize, placed->visible.height() - touchSize);
  const qreal distance = key == Qt::Key_PageUp     ? -page
                         : key == Qt::Key_PageDown ? page
                         : key == Qt::Key_Home     ? -list->scrolled()
                                                   : list->overflow() - list->scrolled();
  list->scrollBy(distance);
  scene_.invalidate();
}

}  // namespace kelvoran
