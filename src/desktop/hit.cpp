/*
 * Finds what lies under a point by going through the canvas's placements from the last to the
 * first. The first view there that stops taps ends the search, and its parents are then climbed
 * for the control that takes the tap and, if none was met on the way, for a list to scroll.
 */
#include "desktop/hit.h"

namespace kelvoran {
namespace {

bool isTarget(const Control& control) {
  const Kind kind = control.kind();
  return control.takesInput() || kind == Kind::button || kind == Kind::slider || kind == Kind::dropdown;
}

bool isPopUp(const View* view) {
  for (; view; view = view->parent()) {
    if (view->hints().look == Look::notice || view->control().target()) return true;
  }
  return false;
}

/// A tap on a card counts as a tap on whatever holds it, but a tap on a dialog or a menu is not one beside it.
View* targetAround(View* view) {
  for (; view; view = view->parent()) {
    if (isTarget(view->control())) return view;
    const Look look = view->hints().look;
    if (view->control().isModal() || look == Look::sheet || look == Look::bubble || look == Look::backdrop ||
        look == Look::scrim) {
      break;
    }
  }
  return nullptr;
}

}  // namespace

bool stopsTaps(const View& view) {
  const Control& control = view.control();
  if (control.takesInput() || control.isModal()) return true;
  const bool solid = isTarget(control) || view.hints().look == Look::invisible || theme::surfaceOf(control);
  // Within a pop-up even a button lets taps through; only input and modal controls, accepted
  // above, still stop them.
  return solid && !isPopUp(&view);
}

View* scrollerAround(View* view) {
  for (; view; view = view->parent()) {
    if (view->overflow() > 0) return view;
    if (view->control().isModal()) break;
  }
  return nullptr;
}

Hit hitAt(const Canvas& canvas, QPointF point) {
  Hit hit;
  for (auto placed = canvas.placements().rbegin(); placed != canvas.placements().rend(); ++placed) {
    View* view = placed->view;
    if (placed->visible.contains(point)) {
      if (!hit.list && view->overflow() > 0) hit.list = view;
      if (stopsTaps(*view)) return {.target = targetAround(view), .list = hit.list ? hit.list : scrollerAround(view)};
    }
    // Checked even where the point misses the modal view, so nothing behind it is ever hit; a list
    // already found is still returned.
    if (view->control().isModal()) break;
  }
  return hit;
}

}  // namespace kelvoran
