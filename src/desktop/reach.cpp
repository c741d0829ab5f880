#include "desktop/reach.h"

#include <algorithm>
#include <iterator>

#include "desktop/face.h"
#include "desktop/hit.h"

namespace kelvoran {
namespace {

/// Beside the middle, a tap is tried at this many points across and down, since a control may be partly covered.
constexpr int aimsAcross = 5;

/// Points spread over a box, its middle first.
std::vector<QPointF> aimsAt(const QRectF& box) {
  std::vector<QPointF> aims{box.center()};
  for (int down = 0; down < aimsAcross; ++down) {
    for (int across = 0; across < aimsAcross; ++across) {
      aims.emplace_back(box.left() + box.width() * (across + 0.5) / aimsAcross,
                        box.top() + box.height() * (down + 0.5) / aimsAcross);
    }
  }
  return aims;
}

/// The first point of the box where a tap reaches the control.
std::optional<QPointF> aimWithin(const Canvas& canvas, const QRectF& box, const Control& control) {
  for (const QPointF aim : aimsAt(box)) {
    const View* target = hitAt(canvas, aim).target;
    if (target && &target->control() == &control) return aim;
  }
  return std::nullopt;
}

/// Where the control lies in the content of a view laid out at this size, before any scrolling.
std::optional<QRectF> boxWithin(View& outer, QSizeF size, const Control& control) {
  for (const auto& [child, box] : outer.arrange(size)) {
    if (&child->control() == &control) return box;
    if (!control.isWithin(child->control())) continue;
    const std::optional<QRectF> inner = boxWithin(*child, box.size(), control);
    return inner ? std::optional(inner->translated(box.topLeft())) : std::nullopt;
  }
  return std::nullopt;
}

/// A control in a list that scrolls: where it lies in the list, and where the list shows its rows.
struct Scrolling {
  View* list;
  std::size_t placedAt;  ///< the list's place among the placements
  QRectF box;            ///< the list's, in canvas units
  QRectF window;         ///< where rows show, between the rims
  QRectF content;        ///< the control's, in the list before scrolling
};

std::optional<Scrolling> scrollingOf(const Canvas& canvas, const Control& control) {
  const Control* list = control.parent();
  while (list && list->kind() != Kind::list) list = list->parent();
  const Canvas::Placement* placed = list ? canvas.placementOf(*list) : nullptr;
  if (!placed || placed->view->overflow() <= 0) return std::nullopt;
  const std::optional<QRectF> content = boxWithin(*placed->view, placed->box.size(), control);
  if (!content) return std::nullopt;
  // Rows slide under the rim of a list's surface, as the canvas draws them.
  const qreal rim = hasFace(*list) ? theme::paddingOf(*list).top() / 2 : 0;
  return Scrolling{.list = placed->view,
                   .placedAt = static_cast<std::size_t>(placed - canvas.placements().data()),
                   .box = placed->box,
                   .window = placed->visible & placed->box.adjusted(0, rim, 0, -rim),
                   .content = *content};
}

/// The scroll positions at which a player would look for the control, nearest first: just far enough to show it whole,
/// then with it in the middle, at the top and at the bottom of the list.
std::vector<qreal> landings(const Scrolling& scrolling) {
  const qreal top = scrolling.box.top() + scrolling.content.top() - scrolling.window.top();
  const qreal bottom = scrolling.box.top() + scrolling.content.bottom() - scrolling.window.bottom();
  const qreal middle = (top + bottom) / 2;
  const qreal now = scrolling.list->scrolled();
  const qreal nearest =
      now > top || scrolling.content.height() > scrolling.window.height() ? top : std::max(now, bottom);
  std::vector<qreal> positions;
  for (const qreal position : {nearest, middle, top, bottom}) {
    const qreal clamped = std::clamp(position, 0.0, scrolling.list->overflow());
    if (std::ranges::find(positions, clamped) == positions.end()) positions.push_back(clamped);
  }
  return positions;
}

/// Where the control shows with the list scrolled so far.
QRectF shownAt(const Scrolling& scrolling, qreal position) {
  return scrolling.content.translated(scrolling.box.left(), scrolling.box.top() - position) & scrolling.window;
}

/// Whether a tap at the point reaches the list, as nothing drawn in front of it outside it keeps the tap.
bool reachesList(const Canvas& canvas, const Scrolling& scrolling, QPointF point) {
  const auto& placements = canvas.placements();
  const Control& list = scrolling.list->control();
  for (std::size_t index = placements.size() - 1; index > scrolling.placedAt; --index) {
    const View& view = *placements[index].view;
    if (view.control().isWithin(list)) continue;
    if (view.control().isModal() || (placements[index].visible.contains(point) && stopsTaps(view))) return false;
  }
  return true;
}

void scrollTo(Canvas& canvas, View& list, qreal position) {
  list.scrollBy(position - list.scrolled());
  canvas.invalidate();
  canvas.redraw();
}

/// A dialog, which its controls stand in: a sheet that does not dock.
bool isDialog(const Control& control) { return control.layout().look == Look::sheet && !control.layout().docks; }

/// The panel that a covering control stands on, where it has one of its own: a dialog over a list is named as the
/// dialog, not as whichever of its buttons happens to lie over the row.
const Control* layerOf(const Control& cover, const Control& control) {
  const Control* layer = &cover;
  for (const Control* outer = &cover; outer && !control.isWithin(*outer); outer = outer->parent()) {
    const Look look = outer->layout().look;
    if (outer->isModal() || look == Look::sheet || look == Look::backdrop || look == Look::scrim ||
        look == Look::card) {
      layer = outer;
    }
  }
  // What dims the room below a dialog that is shorter than its room stands for it, and is named as the dialog.
  if (layer->layout().look == Look::scrim && !layer->isModal() && layer->parent()) {
    for (const Control* beside : layer->parent()->children()) {
      if (isDialog(*beside) && beside->visible()) return beside;
    }
  }
  return layer;
}

/// What a tap at the point meets in front of the control.
const Control* coverAt(const Canvas& canvas, QPointF point, const Control& control) {
  for (auto placed = canvas.placements().rbegin(); placed != canvas.placements().rend(); ++placed) {
    const Control& drawn = placed->view->control();
    if (control.isWithin(drawn)) break;
    if (placed->visible.contains(point) && !drawn.isWithin(control) && stopsTaps(*placed->view)) {
      return layerOf(drawn, control);
    }
  }
  const View* target = hitAt(canvas, point).target;
  return target && &target->control() != &control ? layerOf(target->control(), control) : nullptr;
}

/// Where a tap reaches a control that the scene tree offers: where it is drawn, or where its list would bring it.
std::optional<QRectF> boxWithinReach(const Canvas& canvas, const Control& control) {
  const Canvas::Placement* placed = canvas.placementOf(control);
  if (placed && aimWithin(canvas, placed->visible, control)) return placed->visible;
  const std::optional<Scrolling> scrolling = scrollingOf(canvas, control);
  if (!scrolling) return std::nullopt;
  for (const qreal position : landings(*scrolling)) {
    const QRectF box = shownAt(*scrolling, position);
    if (!box.isEmpty() && reachesList(canvas, *scrolling, box.center())) return box;
  }
  return std::nullopt;
}

/// The controls in reading order: the open dialog's first, and a sheet that docks where it stands among the rest, as
/// the help over the foot of the resources in a tall window, which comes before the tabs below it: before the first
/// control under its top that it stands over, and last where it stands beside them in a column of its own.
std::vector<Reach> inReadingOrder(const Canvas& canvas, const std::vector<Reach>& reach, const Control* dialog) {
  const auto docked = std::ranges::find_if(reach, [dialog](const Reach& listed) {
    return dockedSheetOf(*listed.control) && !(dialog && listed.control->isWithin(*dialog));
  });
  const Control* sheet = docked == reach.end() ? nullptr : dockedSheetOf(*docked->control);
  const Canvas::Placement* placed = sheet ? canvas.placementOf(*sheet) : nullptr;
  const auto within = [](const Reach& listed, const Control* outer) {
    return outer && listed.control->isWithin(*outer);
  };
  const auto under = [placed](const Reach& listed) {
    const QRectF& box = placed->visible;
    return listed.box.top() >= box.top() && listed.box.left() < box.right() && listed.box.right() > box.left();
  };
  std::vector<Reach> ordered;
  ordered.reserve(reach.size());
  std::ranges::copy_if(reach, std::back_inserter(ordered), [&](const Reach& listed) { return within(listed, dialog); });
  bool sheetRead = !placed;
  const auto readSheet = [&] {
    std::ranges::copy_if(reach, std::back_inserter(ordered),
                         [&](const Reach& listed) { return within(listed, sheet); });
    sheetRead = true;
  };
  for (const Reach& listed : reach) {
    if (within(listed, dialog) || (placed && within(listed, sheet))) continue;
    if (!sheetRead && under(listed)) readSheet();
    ordered.push_back(listed);
  }
  if (!sheetRead) readSheet();
  return ordered;
}

}  // namespace

const Control* dockedSheetOf(const Control& control) {
  for (const Control* outer = &control; outer; outer = outer->parent()) {
    if (outer->layout().look == Look::sheet && outer->layout().docks) return outer;
  }
  return nullptr;
}

const Control* frontDialog(const std::vector<Control*>& controls) {
  const Control* front = nullptr;
  for (const Control* control : controls) {
    for (const Control* outer = control; outer; outer = outer->parent()) {
      if (isDialog(*outer) && (!front || outer->lastShown() > front->lastShown())) front = outer;
    }
  }
  return front;
}

bool isWithinReach(Canvas& canvas, const Control& control) {
  canvas.redraw();
  return boxWithinReach(canvas, control).has_value();
}

std::vector<Reach> reachable(Canvas& canvas, Control& root) {
  canvas.redraw();
  std::vector<Reach> reach;
  for (Control* control : reachableControls(root)) {
    if (const std::optional<QRectF> box = boxWithinReach(canvas, *control)) reach.push_back({control, *box});
  }
  std::vector<Control*> controls(reach.size());
  std::ranges::transform(reach, controls.begin(), &Reach::control);
  return inReadingOrder(canvas, reach, frontDialog(controls));
}

Aim aimAt(Canvas& canvas, const Control& control) {
  canvas.redraw();
  const std::optional<Scrolling> scrolling = scrollingOf(canvas, control);
  if (!scrolling) {
    const Canvas::Placement* placed = canvas.placementOf(control);
    if (!placed) return {};
    if (const auto point = aimWithin(canvas, placed->visible, control)) return {.point = point};
    return {.cover = coverAt(canvas, placed->visible.center(), control)};
  }
  const qreal before = scrolling->list->scrolled();
  Aim refused;
  for (const qreal position : landings(*scrolling)) {
    scrollTo(canvas, *scrolling->list, position);
    const Canvas::Placement* placed = canvas.placementOf(control);
    if (!placed) continue;
    if (const auto point = aimWithin(canvas, placed->visible, control)) return {.point = point};
    // What covers it where the player first looked for it.
    if (!refused.cover) refused.cover = coverAt(canvas, placed->visible.center(), control);
  }
  // A list that could not bring it within reach was not the player's to scroll.
  scrollTo(canvas, *scrolling->list, before);
  return refused;
}

}  // namespace kelvoran
