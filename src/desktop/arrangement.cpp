#include "desktop/arrangement.h"

#include <algorithm>
#include <numeric>

#include "desktop/pictures.h"

namespace kelvoran {
namespace {

using Lengths = std::vector<qreal>;
using Slots = std::vector<View::Slot>;

constexpr qreal markRoom = theme::markSize + theme::markGap;
/// Three columns give the rows at least this, two to a line, and the list no more than `widestList`; what is left over
/// goes to the rows and the meadow. Two columns give the rows, one to a line, a share of the width, and the rest to the
/// list and its dialogs: at least 620 units, as three columns leave them, so that they keep the lines they have in a
/// tall window.
constexpr qreal rowsColumnWidth = 900;
constexpr qreal widestList = 1'000;
constexpr qreal rowsShare = 0.4;
constexpr qreal leastRowsWidth = 460;
/// The open help panel's column takes this share of what the rows leave of three columns, within these bounds.
constexpr qreal dockShare = 0.36;
constexpr qreal leastDockWidth = 400;
constexpr qreal widestDock = 560;
/// Between the rows' column and the list's, so that a dialog over the list stands clear of the rows' gear.
constexpr qreal columnGap = theme::spacing;
/// The open help panel is as high as its text needs, in a column of its own at least this, and under the list of two
/// columns at most this share of the height, so that the list keeps its rows; past that its text scrolls. Under the
/// list it is only as high as its text, as in a tall window, so that a short topic leaves no tall empty box.
constexpr qreal leastDockHeight = 280;
constexpr qreal mostDockShare = 0.5;
/// Under the list the help also leaves an open dialog all that is not a list, and of each list two rows; but it keeps
/// this much, enough for a line of its text and its picture.
constexpr qreal leastListRoom = 2 * touchSize + theme::spacing;
constexpr qreal leastDockUnderList = 200;

qreal sum(const Lengths& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0); }

qreal spacingOf(const View& view) { return view.hints().spacing.value_or(theme::spacing); }

qreal gaps(const View& view, std::size_t count) {
  return count > 1 ? spacingOf(view) * static_cast<qreal>(count - 1) : 0;
}

qreal widthWithin(const View& view, qreal room) {
  return view.hints().width > 0 ? std::min<qreal>(view.hints().width, room) : room;
}

qreal widestChild(View& view) {
  qreal widest = 0;
  for (View* child : view.children()) widest = std::max(widest, child->naturalWidth());
  return widest;
}

/// A child of a button that has a place of its own is a mark in its corner (the dot of something new), which takes
/// no room from the button's text and leaves its height as it is.
bool marksCorner(const View& child) { return child.hints().place.has_value(); }

/// What of a button stands beside its text, at its right; all the children of anything else.
std::vector<View*> besideText(View& view) {
  std::vector<View*> beside = view.children();
  if (view.control().kind() == Kind::button)
    std::erase_if(beside, [](const View* child) { return marksCorner(*child); });
  return beside;
}

qreal childrenSideBySide(View& view) {
  const std::vector<View*> children = besideText(view);
  qreal width = gaps(view, children.size());
  for (View* child : children) width += child->naturalWidth();
  return width;
}

/// Takes `excess` from the longest of the lengths that may yield, so that short ones stay whole.
void squeeze(Lengths& lengths, const std::vector<bool>& yields, qreal excess) {
  Lengths sorted;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (yields[i]) sorted.push_back(lengths[i]);
  }
  std::ranges::sort(sorted);
  qreal room = std::max(0.0, sum(sorted) - excess);
  qreal limit = room;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    limit = room / static_cast<qreal>(sorted.size() - i);
    if (sorted[i] > limit) break;
    room -= sorted[i];
  }
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (yields[i]) lengths[i] = std::min(lengths[i], limit);
  }
}

void shareOut(Lengths& lengths, const std::vector<View*>& children, qreal spare) {
  int shares = 0;
  for (const View* child : children) shares += child->hints().stretch;
  if (shares == 0) return;
  for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] += spare * children[i]->hints().stretch / shares;
}

qreal offsetOf(Align align, qreal spare) {
  return align == Align::centre ? spare / 2 : align == Align::right ? spare : 0;
}

/// Gives every slot from `first` on the height of its line, or centres in it one that has a height of its own.
void fillLine(Slots& slots, std::size_t first, qreal top, qreal height) {
  for (std::size_t i = first; i < slots.size(); ++i) {
    QRectF& box = slots[i].box;
    if (slots[i].view->hints().height == 0) box.setHeight(height);
    box.moveTop(top + (height - box.height()) / 2);
  }
}

// Each arrangement lays the children out from the origin: within `height` if there is one, else as high as they need.

/// A label of one word or figure (位面斥力, ×1000), which reads wrong in two halves: a row that is short of room takes
/// it from what may wrap, then from its neighbours' spare width, and breaks such a label only when nothing else gives.
constexpr qsizetype longestWord = 6;
constexpr qreal leastWrappedCharacters = 3;

bool isWord(View& view) {
  const Kind kind = view.control().kind();
  if ((kind != Kind::button && kind != Kind::text) || !besideText(view).empty()) return false;
  const QString text = QString::fromStdString(view.control().text());
  return !text.isEmpty() && text.size() <= longestWord && !text.contains(u' ') && !text.contains(u'\n') &&
         !text.contains(u'<');
}

/// Takes up to `excess` from what the lengths have beyond their floors, in proportion, and returns what is still owed.
qreal takeSpare(Lengths& lengths, const Lengths& floors, qreal excess) {
  qreal spare = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) spare += std::max(0.0, lengths[i] - floors[i]);
  if (spare <= 0) return excess;
  const qreal share = std::min(1.0, excess / spare);
  for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] -= std::max(0.0, lengths[i] - floors[i]) * share;
  return excess - spare * share;
}

/// Gives the stretching lengths the room left over by their shares, each at least what it needs unbroken.
void fillStretching(Lengths& lengths, const Lengths& needs, const std::vector<View*>& children, qreal room) {
  std::vector<bool> pinned(children.size(), false);
  for (bool settled = false; !settled;) {
    settled = true;
    qreal left = room;
    int shares = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const int stretch = children[i]->hints().stretch;
      if (stretch == 0 || pinned[i]) {
        left -= lengths[i];
      } else {
        shares += stretch;
      }
    }
    if (shares == 0) return;
    const qreal each = std::max(0.0, left) / shares;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const int stretch = children[i]->hints().stretch;
      if (stretch == 0 || pinned[i]) continue;
      if (needs[i] > each * stretch) {
        pinned[i] = true;
        lengths[i] = needs[i];
        settled = false;
      }
    }
    if (settled) {
      for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->hints().stretch > 0 && !pinned[i]) lengths[i] = each * children[i]->hints().stretch;
      }
    }
  }
}

Slots arrangeRow(View& view, const std::vector<View*>& children, qreal width, std::optional<qreal> height,
                 Align align) {
  // Each child starts at what it needs: its own width, or its text unwrapped. Where that is more than the room, what
  // may wrap gives first, then the spare width of the children of a fixed width, then the words.
  Lengths widths;
  Lengths floors;
  std::vector<bool> wraps;
  std::vector<bool> words;
  for (View* child : children) {
    const int fixed = child->hints().width;
    widths.push_back(child->naturalWidth());
    words.push_back(fixed == 0 && isWord(*child));
    wraps.push_back(fixed == 0 && !words.back());
  }
  const Lengths needs = widths;
  const qreal room = width - gaps(view, children.size());
  if (sum(widths) > room) {
    // A child of a fixed width may give what its own content leaves spare of it, unless it stretches.
    for (std::size_t i = 0; i < children.size(); ++i) {
      const bool spares = children[i]->hints().width > 0 && children[i]->hints().stretch == 0;
      floors.push_back(spares ? std::min(widths[i], std::ceil(measureWidth(*children[i]))) : widths[i]);
    }
    // What wraps keeps a few characters to a line.
    qreal wrapping = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const qreal least = theme::typeOf(children[i]->control(), view.isWide()).size * leastWrappedCharacters;
      if (wraps[i]) wrapping += std::max(0.0, widths[i] - least);
    }
    squeeze(widths, wraps, std::min(wrapping, sum(widths) - room));
    const qreal owed = takeSpare(widths, floors, sum(widths) - room);
    std::vector<bool> yields(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) yields[i] = words[i] || wraps[i];
    if (owed > 0) squeeze(widths, yields, owed);
  } else {
    fillStretching(widths, needs, children, room);
  }

  Slots slots;
  qreal left = offsetOf(align, std::max(0.0, room - sum(widths)));
  qreal tallest = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    slots.push_back({children[i], {left, 0, widths[i], children[i]->heightFor(widths[i])}});
    tallest = std::max(tallest, slots.back().box.height());
    left += widths[i] + spacingOf(view);
  }
  fillLine(slots, 0, 0, height.value_or(tallest));
  return slots;
}

bool holdsList(View& view) {
  if (view.control().kind() == Kind::list) return true;
  return view.hints().height == 0 &&
         std::ranges::any_of(view.children(), [](View* child) { return holdsList(*child); });
}

Slots arrangeColumn(View& view, const std::vector<View*>& children, qreal width, std::optional<qreal> height) {
  Lengths heights;
  for (View* child : children) {
    const bool stretches = height && child->hints().stretch > 0;
    heights.push_back(stretches ? child->hints().height : child->heightFor(widthWithin(*child, width)));
  }
  if (height) {
    const qreal spare = *height - gaps(view, children.size()) - sum(heights);
    if (spare < 0) {
      std::vector<bool> scrolls;
      scrolls.reserve(children.size());
      for (View* child : children) scrolls.push_back(holdsList(*child));
      squeeze(heights, scrolls, -spare);
    } else {
      shareOut(heights, children, spare);
    }
  }

  Slots slots;
  qreal top = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const qreal childWidth = widthWithin(*children[i], width);
    slots.push_back({children[i], {(width - childWidth) / 2, top, childWidth, heights[i]}});
    top += heights[i] + spacingOf(view);
  }
  return slots;
}

std::size_t columnsOf(const View& view) { return static_cast<std::size_t>(std::max(1, view.hints().columns)); }

std::size_t columnsWithin(View& view, qreal width) {
  std::size_t columns = columnsOf(view);
  if (!view.isWide() || !view.hints().fits) return columns;
  const qreal widest = widestChild(view);
  while (columns > 1 && widest * static_cast<qreal>(columns) + gaps(view, columns) > width) --columns;
  return columns;
}

Slots arrangeGrid(View& view, qreal width) {
  const std::vector<View*>& children = view.children();
  const std::size_t columns = columnsWithin(view, width);
  const qreal cell = (width - gaps(view, columns)) / static_cast<qreal>(columns);
  Slots slots;
  qreal top = 0;
  for (std::size_t first = 0; first < children.size(); first += columns) {
    qreal left = 0;
    qreal tallest = 0;
    for (std::size_t i = first; i < std::min(first + columns, children.size()); ++i) {
      const qreal childWidth = widthWithin(*children[i], cell);
      slots.push_back(
          {children[i], {left + (cell - childWidth) / 2, 0, childWidth, children[i]->heightFor(childWidth)}});
      tallest = std::max(tallest, slots.back().box.height());
      left += cell + spacingOf(view);
    }
    fillLine(slots, first, top, tallest);
    top += tallest + spacingOf(view);
  }
  return slots;
}

bool floats(const View& view) { return view.hints().place || view.control().target(); }

/// A box that floats keeps this much from each side of its room, however narrow, so that it reads as a box over the
/// screen and not as a band across it; and as much from its top and its foot, however long its text, which then
/// scrolls.
constexpr qreal floatingMargin = 24;

bool isFloatingBox(const View& view) {
  const Layout& hints = view.hints();
  return hints.look == Look::sheet && !hints.docks && hints.place;
}

qreal floatingWidth(View& view, qreal width) {
  return std::min(view.naturalWidth(), isFloatingBox(view) ? width - 2 * floatingMargin : width);
}

bool keepsBelow(const View& view) { return view.hints().leftover.has_value(); }

}  // namespace

bool onlySpeaks(const Control& stack) {
  const auto said = stack.children();
  return stack.kind() == Kind::stack && !said.empty() &&
         std::ranges::all_of(said, [](const Control* child) { return child->layout().look == Look::bubble; });
}

namespace {

/// How far down the stack its panels fill, each within `height`.
qreal filledDown(const std::vector<View*>& children, qreal width, qreal height) {
  qreal bottom = 0;
  for (View* child : children) {
    if (child->control().kind() != Kind::panel || floats(*child) || keepsBelow(*child)) continue;
    const QSizeF size(widthWithin(*child, width), child->hints().height > 0 ? child->hints().height : height);
    for (const View::Slot& slot : child->arrange(size)) bottom = std::max(bottom, slot.box.bottom());
    if (!child->children().empty()) bottom += theme::paddingOf(child->control()).bottom();
  }
  return std::min(bottom, height);
}

/// The room that what keeps below the panels claims: as high as it needs, and the sizes of what it shows side by side
/// at its foot.
struct Claim {
  qreal height = 0;
  std::vector<QSizeF> beside;
};

/// The room that what keeps below the panels needs for what it shows, if it claims room. What keeps clear stands
/// beside the rest where the width leaves room for both, and above it where not.
Claim claimOf(View& view, qreal width) {
  if (!keepsBelow(view) || !view.hints().claims) return {};
  // What the creatures say holds its room whether a bubble shows or not, so that nothing that is read or tapped moves
  // as one comes and goes: the room for a bubble over two lines, the most that a saying takes, and a margin from the
  // window's edges.
  if (onlySpeaks(view.control())) {
    QSizeF band;
    for (const Control* bubble : view.control().children()) {
      auto* said = static_cast<View*>(bubble->observer());
      const QMarginsF padding = theme::paddingOf(*bubble);
      const qreal lines = 2 * theme::typeOf(*bubble, view.isWide()).size * theme::lineHeight;
      band.setHeight(std::max(band.height(), std::ceil(padding.top() + lines + padding.bottom()) + speechMargin));
      if (said) band.setWidth(std::max(band.width(), std::min(said->naturalWidth(), width - 2 * speechMargin)));
    }
    return {band.height(), {band + QSizeF(2 * speechMargin, 0)}};
  }
  qreal tallest = 0;
  qreal widest = 0;
  for (View* child : view.children()) {
    if (child->control().target() || child->hints().keepsClear) continue;
    const qreal childWidth = std::min(child->naturalWidth(), width);
    tallest = std::max(tallest, child->heightFor(childWidth));
    widest = std::max(widest, childWidth);
  }
  qreal above = 0;
  std::vector<QSizeF> beside;
  if (widest > 0) beside.emplace_back(widest, tallest);
  for (View* child : view.children()) {
    if (child->control().target() || !child->hints().keepsClear) continue;
    const qreal childWidth = std::min(child->naturalWidth(), width);
    const qreal height = child->heightFor(childWidth);
    if (widest + theme::spacing + childWidth <= width) {
      tallest = std::max(tallest, height);
      beside.emplace_back(childWidth, height);
    } else {
      above += height + theme::spacing;
    }
  }
  return {tallest + above, beside};
}

Slots arrangeStack(const std::vector<View*>& children, qreal width, std::optional<qreal> height) {
  // The panels take what they need first, and the rest is left below them, unless what is left there claims more.
  // Claims add up, so that what keeps clear in one of the stacks there (a pop-up) finds room beside the other's.
  const bool bounded = height.has_value();
  const qreal whole = height.value_or(0);
  Claim claimed;
  QSizeF spoken;
  for (View* child : children) {
    Claim claim = claimOf(*child, width);
    if (onlySpeaks(child->control())) {
      if (!claim.beside.empty()) spoken = claim.beside.front();
    } else if (claim.height > 0) {
      claimed.height += (claimed.height > 0 ? theme::spacing : 0) + claim.height;
      claimed.beside.insert(claimed.beside.end(), claim.beside.begin(), claim.beside.end());
    }
  }
  // What the creatures say stands above what leaves it the height, beside what does not, and above all of it where
  // the width leaves it no room beside.
  const qreal high = std::max(claimed.height, spoken.height());
  qreal across = spoken.width();
  for (const QSizeF taken : claimed.beside) {
    if (taken.height() + theme::spacing + spoken.height() > high) across += theme::spacing + taken.width();
  }
  if (across <= width) {
    claimed.height = high;
  } else if (spoken.height() > 0) {
    claimed.height += theme::spacing + spoken.height();
  }
  const qreal panelHeight = std::max(0.0, whole - claimed.height);
  const bool leaves = bounded && std::ranges::any_of(children, [](const View* child) { return keepsBelow(*child); });
  const qreal leftoverTop = leaves ? filledDown(children, width, panelHeight) : 0;

  Slots slots;
  for (View* child : children) {
    const Layout& hints = child->hints();
    const bool keepsLow = bounded && keepsBelow(*child);
    const bool yields = bounded && claimed.height > 0 && !keepsLow && child->control().kind() == Kind::panel;
    const qreal room = keepsLow ? whole - leftoverTop : yields ? panelHeight : whole;
    if (keepsLow && room < hints.leftover.value_or(0)) {
      slots.push_back({child, {}});
      continue;
    }
    QSizeF size(floats(*child) ? floatingWidth(*child, width) : widthWithin(*child, width), 0);
    const bool fills = bounded && !floats(*child) && hints.height == 0;
    size.setHeight(fills ? room : child->heightFor(size.width()));
    const qreal margin = isFloatingBox(*child) ? std::clamp(room / 4, 0.0, floatingMargin) : 0;
    if (bounded) size.setHeight(std::min(size.height(), room - 2 * margin));
    const Place place = hints.place.value_or(Place{0.5F, 0.5F});
    const qreal top = bounded ? std::clamp((room - size.height()) * place.y, margin, room - margin - size.height()) +
                                    (keepsLow ? leftoverTop : 0)
                              : 0;
    slots.push_back({child, {QPointF((width - size.width()) * place.x, top), size}});
  }
  return slots;
}

bool hasColumns(View& view) {
  return std::ranges::any_of(view.children(),
                             [](const View* child) { return child->hints().column != Column::automatic; });
}

/// How high the open help panel of this column stands: as its content needs, within its bounds.
qreal dockHeight(const std::vector<View*>& members, qreal width, qreal least, qreal most) {
  qreal height = 0;
  for (View* member : members) height += member->heightFor(width);
  return height > 0 ? std::clamp(height, std::min(least, most), most) : 0;
}

std::vector<View*> membersOf(View& view, Column column) {
  std::vector<View*> members;
  for (View* child : view.children()) {
    const Column own = child->hints().column;
    if (own == column || (own == Column::automatic && column == Column::whole)) members.push_back(child);
  }
  return members;
}

/// The dialogs open in the list's column, which stand from its top: sheets that neither dock nor float. None stands
/// within a list.
void openDialogs(View& view, Column within, std::vector<View*>& found) {
  for (View* child : view.children()) {
    const Layout& hints = child->hints();
    const Column column = hints.column == Column::automatic ? within : hints.column;
    if (column == Column::second && hints.look == Look::sheet && !hints.docks && !floats(*child)) {
      found.push_back(child);
    } else if (column != Column::third && child->control().kind() != Kind::list) {
      openDialogs(*child, column, found);
    }
  }
}

/// How high a dialog must stand to show all of it that does not scroll, and two rows of each of its lists.
qreal leastHeightOf(View& dialog, qreal width) {
  const QMarginsF padding = theme::paddingOf(dialog.control());
  const qreal inner = width - padding.left() - padding.right();
  qreal height = padding.top() + padding.bottom() + gaps(dialog, dialog.children().size());
  for (View* child : dialog.children()) {
    const qreal needs = child->heightFor(widthWithin(*child, inner));
    height += holdsList(*child) ? std::min(needs, leastListRoom) : needs;
  }
  return height;
}

/// Lays the parts of the whole screen out in the columns of a wide window. In each column they stand from the top, or
/// over one another in a stack, and the last of a panel's reaches the foot unless it is a dialog; the help panel's
/// column is as high as the help needs, which the shape tells every part of the tree, so that what stands in the
/// list's column ends above the help wherever it is laid out.
Slots arrangeInColumns(View& view, qreal width, qreal height) {
  const QSizeF whole(width, height);
  const qreal dock = view.shape().dock;
  Slots slots;
  for (View* child : view.children()) slots.push_back({child, {}});
  for (const Column column : {Column::first, Column::second, Column::third, Column::whole}) {
    const QRectF room = wideColumn(column, view.shape(), whole, dock);
    const std::vector<View*> members = membersOf(view, column);
    if (members.empty()) continue;
    Slots placed = view.control().kind() == Kind::panel ? arrangeColumn(view, members, room.width(), room.height())
                                                        : arrangeStack(members, room.width(), room.height());
    // A dialog keeps the height its content needs.
    if (view.control().kind() == Kind::panel && placed.back().view->hints().look != Look::sheet) {
      placed.back().box.setBottom(room.height());
    }
    for (View::Slot& slot : placed) {
      std::ranges::find(slots, slot.view, &View::Slot::view)->box = slot.box.translated(room.topLeft());
    }
  }
  return slots;
}

/// Where the letters of a view's text stand within its text box: each character an em square, on the box's middle.
QRectF letters(View& view, const QRectF& box) {
  const theme::Type type = theme::typeOf(view.control(), view.isWide());
  const qreal width = std::min(view.text().width(), box.width());
  const qreal left = type.align == Align::centre  ? box.center().x() - width / 2
                     : type.align == Align::right ? box.right() - width
                                                  : box.left();
  const qreal height = std::min(view.text().heightFor(box.width()), box.height());
  return {left, box.center().y() - std::min<qreal>(type.size, height) / 2, width, std::min<qreal>(type.size, height)};
}

/// Between a mark and the letters of its button's label.
constexpr qreal markClearance = 2;

/// Whether a button's label and the figures beside it would not both stay whole side by side, while each would alone:
/// the figures then stand under the label, at the right, as a narrow card reads best.
bool figuresUnder(View& button, qreal width) {
  if (besideText(button).empty() || button.control().text().empty()) return false;
  const qreal label = button.text().width();
  const qreal figures = childrenSideBySide(button);
  return label + spacingOf(button) + figures > width && label <= width && figures <= width;
}

/// How high the figures under a button's label stand.
qreal figuresHeight(View& button) {
  qreal tallest = 0;
  for (View* child : besideText(button)) tallest = std::max(tallest, child->heightFor(child->naturalWidth()));
  return tallest;
}

/// What a button's children take from its text: all that they need where the label beside them still stays whole
/// (a short label beside its figures, 铁全局 beside 花费1000), else as much as leaves the text a third.
qreal trailingWidth(View& button, qreal width) {
  if (besideText(button).empty() || figuresUnder(button, width)) return 0;
  if (button.control().text().empty()) return width;
  const qreal figures = childrenSideBySide(button);
  if (button.text().width() + spacingOf(button) + figures <= width) return figures;
  return std::min(figures, std::max(width * 2 / 3 - button.text().width(), width / 2));
}

Slots arrangeContent(View& view, qreal width, std::optional<qreal> height) {
  if (height && view.isWide() && hasColumns(view)) return arrangeInColumns(view, width, *height);
  switch (view.control().kind()) {
    case Kind::panel: return arrangeColumn(view, view.children(), width, height);
    case Kind::list: return arrangeColumn(view, view.children(), width, std::nullopt);
    case Kind::row: return arrangeRow(view, view.children(), width, height, view.hints().align);
    case Kind::grid: return arrangeGrid(view, width);
    case Kind::button: {
      Slots slots;
      if (figuresUnder(view, width)) {
        const qreal figures = childrenSideBySide(view);
        const qreal under = figuresHeight(view);
        const qreal top = height ? *height - under : view.text().heightFor(width) + spacingOf(view);
        slots = arrangeRow(view, besideText(view), figures, under, Align::right);
        for (View::Slot& slot : slots) slot.box.translate(width - figures, top);
      } else {
        const qreal trailing = trailingWidth(view, width);
        slots = arrangeRow(view, besideText(view), trailing, height, Align::right);
        for (View::Slot& slot : slots) slot.box.translate(width - trailing, 0);
      }
      // A mark stands in the corner of the whole button, over its padding, at its own size; where the label reaches
      // into the corner, it leans out over the button's edge, by as much as half its width, to stand clear of it.
      const QMarginsF padding = theme::paddingOf(view.control());
      const QSizeF whole(width + padding.left() + padding.right(),
                         height.value_or(0) + padding.top() + padding.bottom());
      const QRectF label = letters(view, textBox(view, whole).translated(-padding.left(), -padding.top()));
      for (View* child : view.children()) {
        const std::optional<Place> place = child->hints().place;
        if (!place) continue;
        const QSizeF size(std::min(child->naturalWidth(), whole.width()), child->heightFor(child->naturalWidth()));
        QRectF mark(QPointF((whole.width() - size.width()) * place->x - padding.left(),
                            (whole.height() - size.height()) * place->y - padding.top()),
                    size);
        const QRectF dot = letters(*child, mark);
        if (label.intersects(dot)) {
          const qreal lean = std::min(size.width() / 2, place->x >= 0.5F ? label.right() - dot.left() + markClearance
                                                                         : dot.right() - label.left() + markClearance);
          mark.translate(place->x >= 0.5F ? lean : -lean, 0);
        }
        slots.push_back({child, mark});
      }
      return slots;
    }
    default: return arrangeStack(view.children(), width, height);
  }
}

qreal widestOption(const View& dropdown) {
  qreal widest = 0;
  for (const std::string& option : dropdown.control().options()) {
    widest =
        std::max(widest, TextBlock(parseMarkup(option), theme::typeOf(dropdown.control(), dropdown.isWide())).width());
  }
  return widest;
}

qreal contentWidth(View& view) {
  const Control& control = view.control();
  switch (control.kind()) {
    case Kind::panel:
    case Kind::list:
    case Kind::stack: return widestChild(view);
    case Kind::row: return childrenSideBySide(view);
    case Kind::grid: return widestChild(view) * static_cast<qreal>(columnsOf(view)) + gaps(view, columnsOf(view));
    case Kind::button:
      return view.text().width() + (besideText(view).empty() ? 0 : spacingOf(view) + childrenSideBySide(view));
    case Kind::toggle: return markRoom + view.text().width();
    case Kind::dropdown: return markRoom + widestOption(view);
    case Kind::slider:
    case Kind::input:
    case Kind::marquee: return theme::fieldWidth;
    case Kind::bar: return std::max(theme::fieldWidth, view.text().width());
    case Kind::text: return view.text().width();
    case Kind::image: {
      const QSizeF size = pictureSize(control.picture());
      return view.hints().height > 0 && !size.isEmpty() ? size.width() * view.hints().height / size.height()
                                                        : size.width();
    }
  }
  return 0;
}

qreal ownHeight(View& view, qreal width) {
  const Control& control = view.control();
  const qreal line = theme::typeOf(control, view.isWide()).size * theme::lineHeight;
  switch (control.kind()) {
    case Kind::button:
    case Kind::toggle:
    case Kind::dropdown:
    case Kind::bar:
    case Kind::text: return view.text().heightFor(textBox(view, {width, 0}).width());
    case Kind::input: return line * view.hints().lines;
    case Kind::marquee: return line;
    case Kind::image: {
      const QSizeF size = pictureSize(control.picture());
      if (size.isEmpty()) return 0;
      return size.height() * (view.hints().width > 0 ? width : std::min(width, size.width())) / size.width();
    }
    default: return 0;
  }
}

qreal leastSide(const Control& control) {
  switch (control.kind()) {
    case Kind::button:
    case Kind::toggle:
    case Kind::slider:
    case Kind::dropdown:
    case Kind::input: return touchSize;
    case Kind::bar: return theme::barHeight;
    default: return 0;
  }
}

QRectF contentBox(const View& view, QSizeF size) {
  return QRectF({}, size).marginsRemoved(theme::paddingOf(view.control()));
}

}  // namespace

QRectF wideColumn(Column column, const Shape& shape, QSizeF whole, qreal dock) {
  const qreal height = whole.height();
  if (shape.arrangement == Arrangement::twoColumns) {
    const qreal rows = std::max(leastRowsWidth, whole.width() * rowsShare);
    const qreal list = whole.width() - rows;
    if (!shape.docked) dock = 0;
    switch (column) {
      case Column::first: return {0, 0, rows, height};
      case Column::second: return {rows + columnGap, 0, list - columnGap, height - dock};
      case Column::third: return {rows, height - dock, list, dock};
      default: return {{}, whole};
    }
  }
  // The rows keep their width whether the help is open or not, so that they and the meadow stay as they were: only
  // the list gives way to the help.
  const qreal rest = whole.width() - rowsColumnWidth;
  const qreal open = std::clamp(rest * dockShare, leastDockWidth, widestDock);
  const qreal rows = whole.width() - open - std::min(rest - open, widestList);
  const qreal width = shape.docked ? open : 0;
  if (!shape.docked) dock = 0;
  switch (column) {
    case Column::first: return {0, 0, rows, height};
    case Column::second: return {rows + columnGap, 0, whole.width() - width - rows - columnGap, height};
    case Column::third: return {whole.width() - width, 0, width, dock > 0 ? dock : height};
    default: return {{}, whole};
  }
}

qreal dockHeightOf(View& root, QSizeF whole) {
  const Shape& shape = root.shape();
  if (!shape.isWide() || !shape.docked) return 0;
  const qreal height = whole.height();
  const qreal width = wideColumn(Column::third, shape, whole).width();
  if (shape.arrangement != Arrangement::twoColumns) {
    return dockHeight(membersOf(root, Column::third), width, leastDockHeight, height);
  }
  std::vector<View*> dialogs;
  openDialogs(root, Column::automatic, dialogs);
  qreal most = std::round(height * mostDockShare);
  const qreal listWidth = wideColumn(Column::second, shape, whole).width();
  for (View* dialog : dialogs) most = std::min(most, height - leastHeightOf(*dialog, listWidth));
  return dockHeight(membersOf(root, Column::third), width, 0, std::max(most, leastDockUnderList));
}

qreal measureWidth(View& view) {
  const QMarginsF padding = theme::paddingOf(view.control());
  return std::max(contentWidth(view) + padding.left() + padding.right(), leastSide(view.control()));
}

qreal measureHeight(View& view, qreal width) {
  qreal height = ownHeight(view, width);
  for (const View::Slot& slot : arrangeContent(view, contentBox(view, {width, 0}).width(), std::nullopt)) {
    height = std::max(height, slot.box.bottom());
  }
  const QMarginsF padding = theme::paddingOf(view.control());
  return std::max(height + padding.top() + padding.bottom(), leastSide(view.control()));
}

std::vector<View::Slot> arrangeChildren(View& view, QSizeF size) {
  const QRectF content = contentBox(view, size);
  Slots slots = arrangeContent(view, content.width(), content.height());
  for (View::Slot& slot : slots) slot.box.translate(content.topLeft());
  return slots;
}

QRectF textBox(View& view, QSizeF size) {
  const QRectF content = contentBox(view, size);
  switch (view.control().kind()) {
    case Kind::toggle: return content.adjusted(markRoom, 0, 0, 0);
    case Kind::dropdown: return content.adjusted(0, 0, -markRoom, 0);
    case Kind::button: {
      if (figuresUnder(view, content.width())) {
        return content.adjusted(0, 0, 0, -std::min(content.height(), figuresHeight(view) + spacingOf(view)));
      }
      const qreal trailing = trailingWidth(view, content.width());
      return content.adjusted(0, 0, trailing > 0 ? -trailing - spacingOf(view) : 0, 0);
    }
    default: return content;
  }
}

}  // namespace kelvoran
