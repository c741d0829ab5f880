#include "desktop/view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "desktop/arrangement.h"

namespace kelvoran {
namespace {

/// More of an input's text than this never shows, and a pasted save is far longer.
constexpr std::size_t longestPreview = 2'000;
constexpr std::size_t mostMoved = 1'024;

std::vector<Span> spansOf(const Control& control) {
  if (control.kind() == Kind::input) {
    if (control.text().empty()) return {{.text = control.hint(), .ink = Ink::grey}};
    return {{.text = control.text().substr(0, longestPreview)}};
  }
  if (control.kind() == Kind::dropdown) {
    const bool chosen = control.value() >= 0 && control.value() < static_cast<float>(control.options().size());
    return parseMarkup(chosen ? control.options()[static_cast<std::size_t>(control.value())] : control.text());
  }
  if (control.kind() == Kind::marquee) {
    std::string line = control.text();
    std::ranges::replace(line, '\n', ' ');
    return parseMarkup(line);
  }
  return parseMarkup(control.text());
}

}  // namespace

View::View(Control& control, View* parent)
    : control_(&control), parent_(parent), shape_(parent ? parent->shape_ : Shape{}) {
  hints_ = hintsOf(control);
  control.observe(this);
}

View::~View() {
  if (control_) control_->observe(nullptr);
}

const std::vector<View*>& View::children() {
  if (children_) return *children_;
  std::vector<View*>& visible = children_.emplace();
  for (Control* child : control_->children()) {
    if (!child->observer()) owned_.push_back(std::make_unique<View>(*child, this));
    auto* view = static_cast<View*>(child->observer());
    if (child->visible()) visible.push_back(view);
  }
  return visible;
}

const TextBlock& View::text() {
  return text_ ? *text_ : text_.emplace(spansOf(*control_), theme::typeOf(*control_, isWide()));
}

qreal View::naturalWidth() {
  if (hints_.width > 0) return hints_.width;
  if (!naturalWidth_) naturalWidth_ = std::ceil(measureWidth(*this));
  return *naturalWidth_;
}

qreal View::heightFor(qreal width) {
  if (hints_.height > 0) return hints_.height;
  if (!measured_ || measured_->width() != width) measured_ = QSizeF(width, std::ceil(measureHeight(*this, width)));
  return measured_->height();
}

const std::vector<View::Slot>& View::arrange(QSizeF size) {
  if (arrangedFor_ == size) return slots_;
  arrangedFor_ = size;
  slots_ = arrangeChildren(*this, size);
  if (control_->kind() == Kind::list) {
    const qreal content = slots_.empty() ? 0 : slots_.back().box.bottom() + theme::paddingOf(*control_).bottom();
    overflow_ = content > size.height() + 1 ? content - size.height() : 0;
    // A list seen for the first time stands where the game last put it; after that it keeps the place that it was
    // asked for, as far as it now scrolls, and the game hears of where that now is, so that asking for the same end
    // again moves it. Its end is asked for as the end that it now has.
    const bool first = !std::exchange(placed_, true);
    scrolled_ = first ? control_->value() * overflow_ : std::min(asked_, overflow_);
    if (first || asked_ == std::numeric_limits<qreal>::max()) asked_ = scrolled_;
    control_->setValue(scrollPosition());
  }
  return slots_;
}

void View::setShape(const Shape& shape) {
  const Shape kept{.arrangement = shape.arrangement, .docked = shape.docked, .dock = shape.dock};
  if (shape_ == kept) return;
  const bool rearranged = shape_.arrangement != kept.arrangement;
  shape_ = kept;
  changed_ = true;
  // Opening the docked help only moves the columns' edges: every measure holds.
  if (!rearranged) {
    arrangedFor_.reset();
    for (const auto& child : owned_) child->setShape(kept);
    return;
  }
  hints_ = hintsOf(*control_);
  children_.reset();
  text_.reset();
  forgetMeasures();
  ++revision_;
  for (const auto& child : owned_) child->setShape(kept);
}

Layout View::hintsOf(const Control& control) const {
  Layout hints = control.layout();
  if (isWide() && hints.wideHeight) hints.height = *hints.wideHeight;
  if (isWide() && hints.wideWidth) hints.width = *hints.wideWidth;
  if (isWide() && hints.wideColumns) hints.columns = *hints.wideColumns;
  if (isWide() && hints.docks) {
    hints.width = hints.height = 0;
    hints.stretch = 1;
    hints.place.reset();
  }
  return hints;
}

bool View::scrollBy(qreal distance) {
  const qreal before = std::exchange(scrolled_, std::clamp(scrolled_ + distance, 0.0, overflow_));
  asked_ = scrolled_;
  if (control_) control_->setValue(scrollPosition());
  return scrolled_ != before;
}

float View::scrollPosition() const { return overflow_ > 0 ? static_cast<float>(scrolled_ / overflow_) : 0; }

bool View::takeChanges() { return std::exchange(changed_, false); }

void View::changed(Control& control, Change change) {
  /// What only moves, or changes no more than itself, is placed again alone.
  View* moved = nullptr;
  switch (change) {
    case Change::visibility:
      // What comes or goes within what keeps its measures moves nothing around that, and what holds it looks the same.
      if (parent_) {
        parent_->children_.reset();
        parent_->remeasure();
        moved = parent_;
      }
      break;
    case Change::children:
      children_.reset();
      text_.reset();
      forgetMeasures();
      ++revision_;
      break;
    case Change::text:
    case Change::picture:
      remeasure();
      ++revision_;
      moved = this;
      break;
    case Change::value:
      // A marquee's running text only moves, and so do the rows of a list.
      if (control.kind() == Kind::marquee) {
        moved = this;
        break;
      }
      if (control.kind() == Kind::list) {
        if (control.value() != scrollPosition()) asked_ = scrolled_ = control.value() * overflow_;
        moved = this;
        break;
      }
      if (control.kind() == Kind::dropdown) remeasure();
      [[fallthrough]];
    case Change::scheme:
      repaintWithChildren();
      moved = this;
      break;
    case Change::layout: moved = layoutChanged() ? parent_ : nullptr; break;
    case Change::toTop: rewind(); break;
    case Change::toEnd:
      asked_ = scrolled_ = std::numeric_limits<qreal>::max();
      arrangedFor_.reset();
      break;
  }
  View* root = &this->root();
  root->changed_ = true;
  // What moves is told apart only for a while: past that, drawing it all anew costs less than going through it.
  if (moved && root->moved_.size() < mostMoved) {
    root->moved_.push_back(moved);
  } else {
    root->rearranged_ = true;
    root->moved_.clear();
  }
}

void View::destroyed(Control& /*control*/) { control_ = nullptr; }

void View::remeasure() {
  // The measures from before the first change since the root was last asked what moved.
  if (remeasuredIn_ != root().epoch_) {
    remeasuredIn_ = root().epoch_;
    naturalBefore_ = hints_.width > 0 ? std::optional<qreal>(hints_.width) : naturalWidth_;
    measuredBefore_ = hints_.height > 0 ? std::optional(QSizeF(0, hints_.height)) : measured_;
  }
  text_.reset();
  forgetMeasures();
}

bool View::keptMeasures() {
  if (remeasuredIn_ != root().epoch_ - 1) return true;
  return naturalBefore_ && measuredBefore_ && naturalWidth() == *naturalBefore_ &&
         heightFor(measuredBefore_->width()) == measuredBefore_->height();
}

bool View::layoutChanged() {
  // Whatever merely walks about keeps its measures and its face.
  const Layout now = hintsOf(*control_);
  if (hints_.place && now.place) hints_.place = now.place;
  if (hints_ == now) {
    if (parent_) parent_->arrangedFor_.reset();
    return true;
  }
  // What turns about only looks the other way.
  Layout turned = now;
  turned.mirrored = hints_.mirrored;
  if (turned == hints_) {
    hints_ = now;
    repaintWithChildren();
    if (parent_) parent_->arrangedFor_.reset();
    return true;
  }
  hints_ = now;
  text_.reset();
  forgetMeasures();
  repaintWithChildren();
  return false;
}

void View::forgetMeasures() {
  for (View* view = this; view; view = view->parent_) {
    view->naturalWidth_.reset();
    view->measured_.reset();
    view->arrangedFor_.reset();
  }
}

void View::rewind() {
  asked_ = scrolled_ = 0;
  if (control_ && control_->kind() == Kind::list) control_->setValue(0);
  for (const auto& child : owned_) child->rewind();
}

void View::repaintWithChildren() {
  ++revision_;
  for (const auto& child : owned_) child->repaintWithChildren();
}

}  // namespace kelvoran
