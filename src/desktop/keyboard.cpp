#include "desktop/keyboard.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "desktop/hit.h"

namespace kelvoran {
namespace {

/// A slider moves by this share of its range at each press of an arrow.
constexpr float sliderSteps = 20;
/// And by this share at each press of PageUp or PageDown.
constexpr float sliderPages = 5;

/// A tab of a tab bar, which Tab passes over as one stop, at its open tab.
const Control* barOf(const Control& control) { return control.layout().look == Look::tab ? control.parent() : nullptr; }

/// The innermost list that holds the control, else its grid: Up and Down keep within it.
const Control* containerOf(const Control& control) {
  const Control* grid = nullptr;
  for (const Control* outer = control.parent(); outer; outer = outer->parent()) {
    if (outer->kind() == Kind::list) return outer;
    if (!grid && outer->kind() == Kind::grid) grid = outer;
  }
  return grid;
}

/// The innermost of that kind that holds the control.
const Control* enclosing(const Control& control, Kind kind) {
  const Control* outer = control.parent();
  while (outer && outer->kind() != kind) outer = outer->parent();
  return outer;
}

using Line = std::vector<Reach>;

/// The controls of a list or grid within reach, line by line: a control starts a line where it stands no further right
/// than the one before, or below it. A row scrolled out of sight is only known across, for its list would bring it
/// to the same edge as its neighbours, so only rows in sight are told apart by height as well.
std::vector<Line> linesOf(const Canvas& scene, const std::vector<Reach>& reach, const Control& container) {
  std::vector<Line> lines;
  const Canvas::Placement* before = nullptr;
  for (const Reach& reached : reach) {
    if (!reached.control->isWithin(container)) continue;
    const Canvas::Placement* placed = scene.placementOf(*reached.control);
    const bool below = placed && before && placed->visible.center().y() > before->visible.bottom();
    if (lines.empty() || below || reached.box.left() <= lines.back().back().box.left()) lines.emplace_back();
    lines.back().push_back(reached);
    before = placed;
  }
  return lines;
}

/// The control of a line that stands under the same x, or else nearest to it.
Control* under(const Line& line, qreal x) {
  const auto distance = [x](const Reach& placed) {
    const qreal outside = std::max({placed.box.left() - x, x - placed.box.right(), 0.0});
    return std::pair(outside, std::abs(placed.box.center().x() - x));
  };
  return std::ranges::min(line, {}, distance).control;
}

/// How far a point lies from a box: none within it.
qreal distanceTo(const QRectF& box, QPointF point) {
  const qreal across = std::max({box.left() - point.x(), point.x() - box.right(), 0.0});
  const qreal down = std::max({box.top() - point.y(), point.y() - box.bottom(), 0.0});
  return std::hypot(across, down);
}

/// How far a box lies from another in a direction (one of `across` and `down` is -1 or 1, the other 0), or none where
/// it does not lie wholly that way, within 45° of it. What stands straight that way, across from some of the box, comes
/// before anything aslant, as a row above in the same column comes before the resources beside the list; then the
/// nearer, with twice the gap across counted in; then the nearer its middle to the line.
struct Away {
  /// Beside the way rather than straight that way.
  bool aslant = false;
  /// The gap that way, with twice the gap across counted in.
  qreal distance = 0;
  /// How far its middle lies aside from the focused control's.
  qreal offLine = 0;
  auto operator<=>(const Away&) const = default;
};
std::optional<Away> awayFrom(const QRectF& from, const QRectF& box, int across, int down) {
  // Turned so that the way is down.
  const auto turned = [across, down](const QRectF& rect) {
    if (down > 0) return rect;
    if (down < 0) return QRectF(rect.left(), -rect.bottom(), rect.width(), rect.height());
    if (across > 0) return QRectF(rect.top(), rect.left(), rect.height(), rect.width());
    return QRectF(rect.top(), -rect.right(), rect.height(), rect.width());
  };
  const QRectF start = turned(from);
  const QRectF other = turned(box);
  if (other.top() <= start.center().y() || other.center().y() < start.bottom() - 1) return std::nullopt;
  const qreal gap = std::max(0.0, other.top() - start.bottom());
  const qreal aside = std::max({start.left() - other.right(), other.left() - start.right(), 0.0});
  // What stands further aside than that way lies in another direction.
  if (aside > gap) return std::nullopt;
  return Away{
      .aslant = aside > 0, .distance = gap + 2 * aside, .offLine = std::abs(other.center().x() - start.center().x())};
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
  followed_ = -1;
  vacated_.reset();
  besideSheet_ = nullptr;
  enteredSheetFrom_ = nullptr;
  opening_ = true;
  scene_.setFocus(nullptr);
}

std::vector<Control*> Keyboard::walk() {
  std::vector<Control*> order;
  if (!root_) return order;
  for (const Reach& reach : reachable(scene_, *root_)) {
    // A menu's keys walk its entries alone: the ground around them, which closes it on a tap, is Escape's to them.
    if (!(walksOptions_ && reach.control->isModal())) order.push_back(reach.control);
  }
  return order;
}

bool Keyboard::isInWalk(const Control* control) {
  if (!control) return false;
  const std::vector<Control*> order = walk();
  return std::ranges::find(order, control) != order.end();
}

std::vector<Control*> Keyboard::stops(const std::vector<Control*>& order) {
  std::vector<Control*> stops;
  std::vector<const Control*> bars;
  for (Control* control : order) {
    const Control* bar = barOf(*control);
    if (!bar) {
      stops.push_back(control);
    } else if (std::ranges::find(bars, bar) == bars.end()) {
      bars.push_back(bar);
      const auto open =
          std::ranges::find_if(order, [bar](const Control* tab) { return barOf(*tab) == bar && tab->isOn(); });
      stops.push_back(open == order.end() ? control : *open);
    }
  }
  return stops;
}

Control* Keyboard::startOf(const std::vector<Control*>& order) {
  if (frontDialog(order)) return order.front();
  const auto open = std::ranges::find_if(order, [](const Control* tab) { return barOf(*tab) && tab->isOn(); });
  return open == order.end() ? order.front() : *open;
}

bool Keyboard::inSight(const Control& control) const {
  const Canvas::Placement* placed = scene_.placementOf(control);
  return placed && placed->visible.height() >= placed->box.height() - 1 &&
         placed->visible.width() >= placed->box.width() - 1;
}

void Keyboard::focus(Control* control) {
  // Where the keys take the focus into a sheet that docks, as from a row's "?" to the help beside the list, an arrow
  // that leaves the sheet again goes back there.
  if (control && focus_ && dockedSheetOf(*control) && !dockedSheetOf(*focus_)) enteredSheetFrom_ = focus_;
  focus_ = control;
  // It scrolls into view as its list's own scrolling would bring it.
  if (control) aimAt(scene_, *control);
  showRing();
}

void Keyboard::showRing() { scene_.setFocus(ringShown_ && !covered_ && !vacated_ ? focus_ : nullptr); }

void Keyboard::hideRing() {
  ringShown_ = false;
  showRing();
}

void Keyboard::showRingAgain() {
  ringShown_ = true;
  showRing();
}

void Keyboard::setCovered(bool covered) {
  covered_ = covered;
  showRing();
}

bool Keyboard::press(const QKeyEvent& event) {
  if (!root_) return false;
  // A key does not wait for what may yet come in the place of a control that went: it acts where the focus is now.
  vacated_.reset();
  const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
  // Alt with Up or Down works a dropdown as Space does: it opens the options, and among them takes the one that the
  // keys went to, so that they close again.
  if (event.modifiers().testFlag(Qt::AltModifier) && (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)) {
    if (!focus_ || (!walksOptions_ && focus_->kind() != Kind::dropdown)) return false;
    pressFocused();
    ringShown_ = true;
    showRing();
    return true;
  }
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

bool Keyboard::typeInto(const QKeyEvent& event) {
  const QString text = event.text();
  if (!root_ || !focus_ || focus_->kind() != Kind::input || text.isEmpty() || !text.front().isPrint()) return false;
  const Canvas::Placement* placed = isInWalk(focus_) ? scene_.placementOf(*focus_) : nullptr;
  if (!placed) return false;
  editor_.begin(*placed->view);
  ringShown_ = true;
  showRing();
  return editor_.input() == placed->view;
}

void Keyboard::show(Control* control) {
  ringShown_ = true;
  vacated_.reset();
  focus(control);
}

void Keyboard::tapped(Control& control) {
  pressed(control);
  if (dockedSheetOf(control)) enteredSheetFrom_ = nullptr;
  focus_ = &control;
  vacated_.reset();
  hideRing();
}

void Keyboard::refreshed() {
  if (vacated_) vacated_->refreshed = true;
}

void Keyboard::follow() {
  if (!root_ || (!focus_ && !ringShown_ && !opening_)) return;
  const std::optional<QRectF> was = movedFrom();
  if (!was) return;
  // The scene tree tells cheaply whether the focus has anything to follow; the window is asked only then.
  const std::vector<Control*> inScene = reachableControls(*root_);
  if (std::exchange(opening_, false) && !focus_) {
    openScreen(inScene);
    return;
  }
  const Control* dialog = frontDialog(inScene);
  const bool changed = dialog != std::exchange(dialog_, dialog);
  const bool gone = focus_ && (std::ranges::find(inScene, focus_) == inScene.end() || !isWithinReach(scene_, *focus_));
  // A dialog that opens while the focus waits for what comes in a control's place gives the focus back there.
  const std::optional<Vacated> vacated = changed ? std::exchange(vacated_, std::nullopt) : std::nullopt;
  if (awaitsPlace(inScene)) return;
  // What moves the focused control out of sight, as a row that opens above it, brings it back with its ring, so
  // that the ring is always in sight while it shows; the pointer's scrolling hides the ring first.
  if (!changed && !gone) {
    if (ringShown_ && focus_ && !inSight(*focus_)) focus(focus_);
    return;
  }
  const std::vector<Control*> order = walk();
  if (order.empty()) return;
  const bool opens = dialog && std::ranges::find(opened_, dialog, &Opened::dialog) == opened_.end();
  const std::optional<Opened> lowest = leaveClosedDialogs(opens ? dialog : nullptr);
  if (opens) {
    openDialog(*dialog, lowest, {.gone = gone, .vacated = vacated, .was = *was}, order);
  } else if (gone) {
    replaceGone(lowest, *was, inScene, order);
  }
}

std::optional<QRectF> Keyboard::movedFrom() {
  // While only what walks moves and the focused control stands where it stood, there is nothing to follow.
  const Canvas::Placement* placed = focus_ ? scene_.placementOf(*focus_) : nullptr;
  const QRectF at = placed ? placed->visible : QRectF();
  const bool still = !vacated_ && followed_ == scene_.arrangement() && followedAt_ == at;
  followed_ = scene_.arrangement();
  const QRectF was = std::exchange(followedAt_, at);
  return still ? std::nullopt : std::optional(was);
}

void Keyboard::openScreen(const std::vector<Control*>& inScene) {
  // A screen that covers the window, as the start panel, opens with the focus on its first control, so that Enter
  // plays at once; the ring waits for a key.
  const bool covered = !inScene.empty() && std::ranges::any_of(inScene, [](const Control* control) {
    for (const Control* outer = control; outer; outer = outer->parent()) {
      if (outer->isModal()) return true;
    }
    return false;
  });
  const std::vector<Control*> order = covered ? walk() : std::vector<Control*>();
  if (!order.empty()) focus(order.front());
}

bool Keyboard::awaitsPlace(const std::vector<Control*>& inScene) {
  if (!vacated_) return false;
  const Vacated& waiting = *vacated_;
  // The focus goes to what stands now where the control that went stood, as the game shows what comes there.
  const std::vector<Reach> reach = reachable(scene_, *root_);
  Control* next = neighbour(reach, *waiting.panel, waiting.was);
  // Once something has come and stands there, or the game's refresh has shown what it brings, the ring shows on it.
  const auto placed = std::ranges::find(reach, next, &Reach::control);
  if (!next || (inScene != waiting.offered && placed->box.contains(waiting.was.center())) || waiting.refreshed) {
    vacated_.reset();
  }
  if (!next) return false;
  if (next == focus_) {
    showRing();
  } else {
    focus(next);
  }
  return true;
}

bool Keyboard::holdsFocus(const Opened& opened, const Control* opening) const {
  return opening && focus_ && opened.dialog && focus_->isWithin(*opened.dialog) && !focus_->isWithin(*opening);
}

std::optional<Keyboard::Opened> Keyboard::leaveClosedDialogs(const Control* opening) {
  // A dialog opened from another, as 存档管理 from the settings, may hide that one until it closes: the one it was
  // opened from stays open beneath it meanwhile. Else the dialogs that have closed leave, and the focus goes back to
  // where it was as the lowest of them opened.
  const auto stillOpen = [this, opening](const Opened& opened) {
    return holdsFocus(opened, opening) || (opened.dialog && shows(*root_, opened.dialog));
  };
  const auto closed = std::ranges::find_if(opened_.rbegin(), opened_.rend(), stillOpen).base();
  const std::optional<Opened> lowest = closed == opened_.end() ? std::nullopt : std::optional(*closed);
  opened_.erase(closed, opened_.end());
  return lowest;
}

std::optional<Keyboard::Vacated> Keyboard::placeOf(const QRectF& was) const {
  // A control that goes as a dialog opens, as the creature tamed as its lesson comes, leaves its place to what the
  // game shows there meanwhile.
  const Control* panel = focus_->parent();
  while (panel && panel != root_ && !panel->shown()) panel = panel->parent();
  if (!panel || panel == root_) return std::nullopt;
  return Vacated{.panel = panel, .was = was, .offered = {}};
}

void Keyboard::openDialog(const Control& dialog, const std::optional<Opened>& lowest, const Left& left,
                          const std::vector<Control*>& order) {
  const bool fromOpenDialog =
      std::ranges::any_of(opened_, [this, &dialog](const Opened& opened) { return holdsFocus(opened, &dialog); });
  // One that takes the place of a dialog that closed gives the focus back where that one would have.
  const bool fromOutside = left.gone || !focus_ || !focus_->isWithin(dialog);
  // A control that is only covered, as a button of the start panel behind the question that it asked, has not gone:
  // the focus goes back to it, wherever it stood as the focus last followed.
  const auto place = [this, &left] {
    return left.vacated || !left.gone || focus_->shown() ? left.vacated : placeOf(left.was);
  };
  opened_.push_back(fromOpenDialog ? Opened{.dialog = &dialog, .opener = focus_, .vacated = std::nullopt}
                    : lowest       ? Opened{.dialog = &dialog, .opener = lowest->opener, .vacated = lowest->vacated}
                    : fromOutside  ? Opened{.dialog = &dialog, .opener = focus_, .vacated = place()}
                                   : Opened{.dialog = &dialog, .opener = nullptr, .vacated = std::nullopt});
  focus(order.front());
}

void Keyboard::replaceGone(const std::optional<Opened>& lowest, const QRectF& was, const std::vector<Control*>& inScene,
                           const std::vector<Control*>& order) {
  // The focus goes back to what opened the dialog that closed, or to what stands where the control that went as it
  // opened stood. Else a card that points at a control hands the focus to it as it goes, as to what its lesson was
  // about; else it goes to what now stands in its place in its panel.
  Control* next = nullptr;
  if (lowest && lowest->vacated) {
    next = neighbour(reachable(scene_, *root_), *lowest->vacated->panel, lowest->vacated->was);
  }
  // From a sheet that docks, as the help, the focus goes back to what was last pressed beside it, as the "?" that
  // showed it.
  const Control* sheet = dockedSheetOf(*focus_);
  const Control* opener = lowest ? lowest->opener : sheet && !shows(*root_, sheet) ? besideSheet_ : nullptr;
  if (const auto found = std::ranges::find(order, opener); !next && opener && found != order.end()) next = *found;
  for (const Control* outer = focus_; outer && !next; outer = outer->parent()) {
    const auto found = std::ranges::find(order, outer->keptInSight());
    if (outer->keptInSight() && found != order.end()) next = *found;
  }
  if (!next) {
    // What takes its place may come only at the game's next refresh, as the next creature to tame: until then the
    // focus is on what stands there now, without its ring.
    const std::vector<Reach> reach = reachable(scene_, *root_);
    if (const Control* panel = panelOf(reach)) {
      next = neighbour(reach, *panel, was);
      if (next) vacated_ = Vacated{.panel = panel, .was = was, .offered = inScene};
    }
  }
  focus(next ? next : startOf(order));
}

const Control* Keyboard::panelOf(const std::vector<Reach>& reach) const {
  const Control* panel = focus_->parent();
  const auto holds = [&reach](const Control* outer) {
    return std::ranges::any_of(reach, [outer](const Reach& held) { return held.control->isWithin(*outer); });
  };
  while (panel && panel != root_ && !(panel->shown() && holds(panel))) panel = panel->parent();
  return panel == root_ ? nullptr : panel;
}

Control* Keyboard::neighbour(const std::vector<Reach>& reach, const Control& panel, const QRectF& was) {
  Control* nearest = nullptr;
  qreal least = 0;
  for (const Reach& held : reach) {
    const qreal distance = distanceTo(held.box, was.center());
    if (held.control->isWithin(panel) && (!nearest || distance < least)) {
      nearest = held.control;
      least = distance;
    }
  }
  return nearest;
}

void Keyboard::step(int by) {
  const std::vector<Control*> order = stops(walk());
  if (order.empty()) {
    focus(nullptr);
    return;
  }
  // A tab that the arrows went to stands for its bar.
  const Control* bar = focus_ ? barOf(*focus_) : nullptr;
  const auto size = static_cast<std::ptrdiff_t>(order.size());
  const auto at = bar ? std::ranges::find_if(order, [bar](const Control* stop) { return barOf(*stop) == bar; })
                      : std::ranges::find(order, focus_);
  const std::ptrdiff_t index = at == order.end() ? (by > 0 ? 0 : size - 1) : ((at - order.begin()) + by + size) % size;
  focus(order[static_cast<std::size_t>(index)]);
}

void Keyboard::activate() {
  if (proceed_ && proceed_()) return;
  pressFocused();
}

void Keyboard::pressFocused() {
  if (!isInWalk(focus_)) return;
  // A key never presses what is out of sight, as after the wheel has scrolled it away: it is brought back first.
  if (!inSight(*focus_)) {
    focus(focus_);
    return;
  }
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
    default: pressed(control); control.tap();
  }
}

void Keyboard::pressed(const Control& control) {
  if (!dockedSheetOf(control)) besideSheet_ = &control;
}

void Keyboard::adjust(int by) {
  const std::vector<Control*> order = walk();
  const auto at = std::ranges::find(order, focus_);
  if (at == order.end()) return;
  Control& control = *focus_;
  if (control.kind() == Kind::slider) {
    const Control::Range range = control.range();
    const float value = control.value() + static_cast<float>(by) * (range.high - range.low) / sliderSteps;
    control.enter(std::clamp(value, range.low, range.high));
    return;
  }
  if (control.kind() == Kind::dropdown && !control.options().empty()) {
    const auto last = static_cast<float>(control.options().size() - 1);
    control.enter(std::clamp(control.value() + static_cast<float>(by), 0.0F, last));
    return;
  }
  const std::vector<Reach> reach = reachable(scene_, *root_);
  // The tabs of a bar, which may stand in a grid, go in reading order, on to its next line where it has two.
  const Control* bar = barOf(control);
  const Control* container = bar ? nullptr : containerOf(control);
  const Control* row = bar ? bar : container ? nullptr : enclosing(control, Kind::row);
  if (container) {
    // Along its line of the list or grid, to the control beside.
    for (const Line& line : linesOf(scene_, reach, *container)) {
      const auto placed = std::ranges::find(line, focus_, &Reach::control);
      if (placed == line.end()) continue;
      const auto next = placed - line.begin() + by;
      if (next >= 0 && next < std::ssize(line)) {
        focus(leaving(line[static_cast<std::size_t>(next)].control, reach, by, 0));
        return;
      }
      break;
    }
  } else if (row) {
    const auto beside = by < 0 ? (at == order.begin() ? order.end() : at - 1) : at + 1;
    if (beside != order.end() && (*beside)->isWithin(*row)) {
      focus(leaving(*beside, reach, by, 0));
      return;
    }
  }
  if (Control* next = leaving(toward(reach, by, 0), reach, by, 0)) focus(next);
}

void Keyboard::moveWithin(int by) {
  const std::vector<Reach> reach = reachable(scene_, *root_);
  const auto focused = std::ranges::find(reach, focus_, &Reach::control);
  if (focused == reach.end()) return;
  if (const Control* container = containerOf(*focus_)) {
    // To the line above or below, keeping the column.
    const std::vector<Line> lines = linesOf(scene_, reach, *container);
    const auto line = std::ranges::find_if(
        lines, [this](const Line& each) { return std::ranges::find(each, focus_, &Reach::control) != each.end(); });
    const std::ptrdiff_t target = line - lines.begin() + by;
    if (line != lines.end() && target >= 0 && target < std::ssize(lines)) {
      focus(leaving(under(lines[static_cast<std::size_t>(target)], focused->box.center().x()), reach, 0, by));
      return;
    }
  }
  if (Control* next = leaving(toward(reach, 0, by), reach, 0, by)) focus(next);
}

Control* Keyboard::leaving(Control* next, const std::vector<Reach>& reach, int across, int down) const {
  const Control* sheet = focus_ ? dockedSheetOf(*focus_) : nullptr;
  if (!sheet || (next && next->isWithin(*sheet))) return next;
  // Out of a sheet that docks, as the help in a column of its own, the way back leads to where the keys came into it
  // from, as Escape goes back to the "?" that showed it, and not to whatever stands straight that way across the
  // window.
  const auto from = std::ranges::find(reach, focus_, &Reach::control);
  const auto back = enteredSheetFrom_ ? std::ranges::find(reach, enteredSheetFrom_, &Reach::control) : reach.end();
  if (from != reach.end() && back != reach.end() && awayFrom(from->box, back->box, across, down)) return back->control;
  return next;
}

Control* Keyboard::toward(const std::vector<Reach>& reach, int across, int down) const {
  const auto focused = std::ranges::find(reach, focus_, &Reach::control);
  if (focused == reach.end()) return nullptr;
  const QRectF from = focused->box;
  const Control* bar = barOf(*focus_);
  const Reach* nearest = nullptr;
  Away least;
  for (const Reach& other : reach) {
    // Only what is in sight: a row scrolled away is known only by where its list would bring it.
    const Canvas::Placement* placed = scene_.placementOf(*other.control);
    if (other.control == focus_ || !placed || placed->visible != other.box) continue;
    if (const std::optional<Away> distance = awayFrom(from, other.box, across, down);
        distance && (!nearest || *distance < least)) {
      nearest = &other;
      least = *distance;
    }
  }
  if (!nearest) return nullptr;
  // Into a tab bar from outside it, to its open tab, as Tab goes there.
  const Control* into = barOf(*nearest->control);
  if (!into || into == bar) return nearest->control;
  const auto open = std::ranges::find_if(
      reach, [into](const Reach& tab) { return barOf(*tab.control) == into && tab.control->isOn(); });
  return open == reach.end() ? nearest->control : open->control;
}

View* Keyboard::listToScroll() {
  const std::vector<Control*> order = walk();
  // The list that scrolls around the control, else the innermost one, whose ends the keys go to all the same.
  const auto listAround = [this](const Control& control) -> View* {
    View* innermost = nullptr;
    for (const Control* outer = control.parent(); outer; outer = outer->parent()) {
      const Canvas::Placement* placed = outer->kind() == Kind::list ? scene_.placementOf(*outer) : nullptr;
      if (placed && placed->view->overflow() > 0) return placed->view;
      if (placed && !innermost) innermost = placed->view;
    }
    return innermost;
  };
  if (std::ranges::find(order, focus_) != order.end()) {
    if (View* list = listAround(*focus_)) return list;
    // Else the list of the sheet that holds the focus, as the help's text under its 关闭, and never what lies behind.
    const Control* sheet = focus_->parent();
    while (sheet && sheet->layout().look != Look::sheet) sheet = sheet->parent();
    View* inSheet = nullptr;
    for (const Canvas::Placement& placed : scene_.placements()) {
      const Control& control = placed.view->control();
      if (sheet && control.kind() == Kind::list && control.isWithin(*sheet) && (!inSheet || inSheet->overflow() <= 0)) {
        inSheet = placed.view;
      }
    }
    if (inSheet) return inSheet;
  }
  // Else the list that holds the most of what is within reach: the open tab's, or the dialog's.
  std::map<View*, int> held;
  for (const Control* control : order) {
    if (View* list = listAround(*control)) ++held[list];
  }
  const auto most = std::ranges::max_element(held, {}, &std::pair<View* const, int>::second);
  return most == held.end() ? nullptr : most->first;
}

bool Keyboard::setsItsEnds(int key) {
  if (!isInWalk(focus_)) return false;
  Control& control = *focus_;
  const bool home = key == Qt::Key_Home;
  const bool end = key == Qt::Key_End;
  // A slider goes to its ends, or a page of its range, and a dropdown to its first or last option, as a player's move
  // sets them: the change fires.
  if (control.kind() == Kind::slider) {
    const Control::Range range = control.range();
    const float page = (range.high - range.low) / sliderPages;
    control.enter(home  ? range.low
                  : end ? range.high
                        : std::clamp(control.value() + (key == Qt::Key_PageUp ? page : -page), range.low, range.high));
    return true;
  }
  if (control.kind() == Kind::dropdown && !control.options().empty() && (home || end)) {
    control.enter(home ? 0.0F : static_cast<float>(control.options().size() - 1));
    return true;
  }
  // On a tab bar, to its first or last tab, as the arrows walk it.
  const Control* bar = barOf(control);
  if (!bar || !(home || end)) return false;
  std::vector<Control*> tabs = walk();
  std::erase_if(tabs, [bar](const Control* tab) { return barOf(*tab) != bar; });
  focus(home ? tabs.front() : tabs.back());
  return true;
}

void Keyboard::scroll(int key) {
  if (setsItsEnds(key)) return;
  View* list = listToScroll();
  const Canvas::Placement* placed = list ? scene_.placementOf(list->control()) : nullptr;
  if (!placed) return;
  // A page keeps a row of the last in sight.
  const qreal page = std::max<qreal>(touchSize, placed->visible.height() - touchSize);
  const qreal distance = key == Qt::Key_PageUp     ? -page
                         : key == Qt::Key_PageDown ? page
                         : key == Qt::Key_Home     ? -list->scrolled()
                                                   : list->overflow() - list->scrolled();
  const Control& held = list->control();
  const std::vector<Reach> before = reachable(scene_, *root_);
  const auto focused = std::ranges::find(before, focus_, &Reach::control);
  const bool keepsColumn = focused != before.end() && focus_->isWithin(held);
  const qreal column = keepsColumn ? focused->box.center().x() : 0;
  list->scrollBy(distance);
  scene_.invalidate();
  // The focus comes along to the first or the last line in sight, as in a list box, keeping its column.
  std::vector<Reach> inSight;
  for (const Reach& reached : reachable(scene_, *root_)) {
    const Canvas::Placement* shown = reached.control->isWithin(held) ? scene_.placementOf(*reached.control) : nullptr;
    if (!shown || shown->visible.height() < shown->box.height() - 1) continue;
    const View* target = hitAt(scene_, shown->visible.center()).target;
    if (target && &target->control() == reached.control) inSight.push_back(reached);
  }
  const std::vector<Line> lines = linesOf(scene_, inSight, held);
  if (lines.empty()) return;
  const Line& line = key == Qt::Key_PageUp || key == Qt::Key_Home ? lines.front() : lines.back();
  focus(keepsColumn ? under(line, column) : line.front().control);
}

}  // namespace kelvoran
