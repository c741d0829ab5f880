#pragma once

#include <QRectF>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/shape.h"
#include "desktop/text_block.h"
#include "platform/control.h"

namespace kelvoran {

/// What the window remembers of a control: its measures, where its children lie and how far it is scrolled. Views are
/// made only for controls whose parent has been shown, and a change only marks what must be worked out again.
class View final : public ControlObserver {
 public:
  /// A visible child and its box, from the parent's corner and before scrolling.
  struct Slot {
    View* view;
    QRectF box;
  };

  explicit View(Control& control, View* parent = nullptr);
  ~View() override;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  Control& control() const { return *control_; }
  /// Whether its control still lives.
  bool hasControl() const { return control_ != nullptr; }
  /// Its control's layout hints, as they hold in a window of this shape.
  const Layout& hints() const { return hints_; }
  /// Whether the window lays the whole screen out in columns.
  bool isWide() const { return shape_.isWide(); }
  const Shape& shape() const { return shape_; }
  /// Of the root: lays the tree out anew for a window of another arrangement, keeping where each list is scrolled.
  void setShape(const Shape& shape);
  View* parent() const { return parent_; }
  /// The visible ones.
  const std::vector<View*>& children();
  const TextBlock& text();

  qreal naturalWidth();
  qreal heightFor(qreal width);
  const std::vector<Slot>& arrange(QSizeF size);

  /// Moves a list's content up by `distance`, as far as it goes, and tells whether it moved.
  bool scrollBy(qreal distance);
  qreal scrolled() const { return scrolled_; }
  /// How much of a list's content does not fit.
  qreal overflow() const { return overflow_; }

  /// Goes up whenever the control's own face must be painted again.
  int revision() const { return revision_; }
  /// Whether anything in the tree has changed since this was last asked of its root.
  bool takeChanges();
  /// Whether anything in the tree has changed but what only moves (a creature that walks, a marquee's running text)
  /// since this was last asked of its root.
  bool takeRearrangement() { return std::exchange(rearranged_, false); }
  /// What has only moved or changed alone since this was last asked of its root: a marquee whose text runs, a list
  /// that scrolls, what holds a creature that walks, a control whose text or colour changed, in the order of the
  /// changes.
  std::vector<View*> takeMoved() {
    ++epoch_;
    return std::exchange(moved_, {});
  }
  /// Whether its text and picture, if changed since this was last asked, left it the measures it had: else what holds
  /// it may be laid out anew.
  bool keptMeasures();

 private:
  void changed(Control& control, Change change) override;
  void destroyed(Control& control) override;
  /// Tells whether only its place has changed.
  bool layoutChanged();
  Layout hintsOf(const Control& control) const;
  void forgetMeasures();
  View& root() {
    View* root = this;
    while (root->parent_) root = root->parent_;
    return *root;
  }
  /// Forgets its text and measures, keeping those from before for `keptMeasures`.
  void remeasure();
  void rewind();
  float scrollPosition() const;
  void repaintWithChildren();

  Control* control_;
  View* parent_;
  Layout hints_;
  std::vector<std::unique_ptr<View>> owned_;
  std::optional<std::vector<View*>> children_;
  std::optional<TextBlock> text_;
  std::optional<qreal> naturalWidth_;
  std::optional<QSizeF> measured_;
  std::optional<QSizeF> arrangedFor_;
  std::vector<Slot> slots_;
  qreal scrolled_ = 0;
  /// Of a list: how far it was last scrolled on purpose, which a room that scrolls less only holds back, so that a
  /// resize away and back leaves it where it was.
  qreal asked_ = 0;
  qreal overflow_ = 0;
  bool placed_ = false;  ///< whether a list has been arranged
  int revision_ = 0;
  bool changed_ = true;
  bool rearranged_ = true;
  std::vector<View*> moved_;
  int epoch_ = 0;  ///< of the root: how many times it was asked what moved
  int remeasuredIn_ = -1;
  std::optional<qreal> naturalBefore_;
  std::optional<QSizeF> measuredBefore_;
  /// Only its arrangement and whether and how high the help is docked; the scale is the canvas's.
  Shape shape_;
};

}  // namespace kelvoran
