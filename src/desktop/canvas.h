#pragma once

#include <QQuickItem>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "desktop/compositor.h"
#include "desktop/view.h"

namespace kelvoran {

/// Draws a control tree, scaled to fit its own size, with one sprite for each control that is on screen.
class Canvas final : public QQuickItem {
 public:
  /// A view on screen, in canvas units. The placements are in the order of the tree, each followed by all that was
  /// placed within it, so that a part of the tree is a run of them, which can be placed again alone.
  struct Placement {
    View* view;
    QRectF box;
    QRectF visible;
    /// What it was placed within, so that it can be placed again alone.
    QRectF clip;
    qreal opacity = 1;
    /// Just past the last placement within it.
    std::size_t end = 0;
    /// The run of the compositor's sprites that it and what is within it showed, in the same order.
    std::size_t firstSprite = 0;
    std::size_t endSprite = 0;
    /// The run of the spots kept clear that it and what is within it took.
    std::size_t firstCleared = 0;
    std::size_t endCleared = 0;
  };

  enum class Ground : std::uint8_t { opaque, clear };

  Canvas(QQuickItem& parent, Ground ground);

  /// The controls may die before the canvas does, if it is given others before it next draws.
  void setRoot(Control* root);
  /// Whether it draws this tree, which still lives.
  bool draws(const Control& root) const { return root_ && root_->hasControl() && &root_->control() == &root; }
  void setAttention(const View* view, Attention attention);
  void setEdited(const View* input);
  /// Where the live text field lies over the canvas, in pixels; empty while it is hidden.
  void setFieldArea(const QRectF& pixels) { compositor_.setFieldArea(pixels.toAlignedRect()); }
  /// Rings the control, as the one that has the keyboard's focus; null for none.
  void setFocus(const Control* control);
  /// Asks for a `redraw` although no control has changed.
  void invalidate() { stale_ = true; }
  /// Brings the sprites up to date with the controls.
  void redraw();
  /// Goes up at each redraw after which something has come, gone or changed on screen, but what only moves.
  int arrangement() const { return arrangement_; }
  /// Moves its own animations on, and tells whether any is running.
  bool animate(qreal seconds);

  /// From back to front.
  const std::vector<Placement>& placements() const { return placements_; }
  const Placement* placementOf(const Control& control) const;
  bool isBehindModal(const Placement& placed) const;
  /// The pixel height of the smallest of its text as drawn; 0 where it shows none.
  qreal textPixels(const Placement& placed) const;

  /// Whether the whole screen is laid out in columns.
  bool isWide() const { return shape_.isWide(); }
  const Shape& shape() const { return shape_; }
  /// Pixels to a canvas unit.
  qreal unit() const { return shape_.unit; }
  QSizeF extent() const { return shape_.extent; }
  QPointF toUnits(QPointF pixels) const { return (pixels - origin()) / unit(); }
  QRectF toPixels(const QRectF& units) const { return {origin() + units.topLeft() * unit(), units.size() * unit()}; }

 private:
  struct Flash {
    int timesShown = -1;
    qreal age = 0;
  };
  /// A flash as it glows behind the rows around its target, drawn after the face of what holds them.
  struct Glow {
    View* flash;
    const View* holder;
    QRectF box;
    qreal opacity;
  };

  void geometryChange(const QRectF& now, const QRectF& before) override;
  /// The canvas fills the window, so it starts at its corner.
  static QPointF origin() { return {}; }
  bool isCovered(const Placement& placed) const;
  void place(View& view, const QRectF& box, const QRectF& clip, qreal opacity);
  /// Where a child that keeps `kept` in sight stands: where its place puts it, unless the other end of its stack covers
  /// less of `kept`; if both cover some, in the larger room beside `kept`.
  QRectF standClear(const Control& kept, const QRectF& box, const QRectF& stack) const;
  /// Where a child of `holder` that keeps clear stands: at `box`, or the nearest place within `stack` that none of what
  /// was placed since `first` covers, nor anything that kept clear before it; none where no place is clear.
  std::optional<QRectF> clearOf(const QRectF& box, const View& holder, const QRectF& stack, std::size_t first) const;
  void placeFlash(View& view, QSizeF size, qreal opacity);
  void placeGlows(const View& holder, const QRectF& clip);
  /// Places the tree, and then what is drawn in front of everything.
  void placeAll();
  /// Rings the focused control, once in a placing of the tree.
  void showRing();
  /// Places it all again, with the glows of the flashes.
  void placeAnew();
  /// Places again only what holds what has moved, where it stood; false where that may change anything else, which
  /// is then for the whole tree to be placed again.
  bool placeMoved(const std::vector<View*>& moved);
  /// How many more placements there are than before, or none where all must be placed anew.
  std::optional<std::ptrdiff_t> placeAgain(std::size_t index);
  void placeThumb(View& list, const QRectF& box, const QRectF& clip, qreal opacity);
  void showSprite(Appearance appearance, const QRectF& box, const QRectF& clip, qreal opacity);

  Shape shape_ = shapeOf({canvasWidth, 1'280});
  std::unique_ptr<View> root_;
  std::vector<Placement> placements_;
  Compositor compositor_;
  std::map<const View*, Flash> flashes_;
  std::vector<Glow> glows_;
  /// What is drawn in front of everything, as its place in the tree laid it out.
  std::vector<std::tuple<View*, QRectF, QRectF, qreal>> inFront_;
  /// Where what keeps clear stands, so that what keeps clear in another stack of the same room, as the pop-ups in
  /// front, keeps clear of it too.
  std::vector<QRectF> cleared_;
  bool glowing_ = false;  ///< drawing anew with the glows found the first time
  bool ringed_ = false;   ///< the focused control's ring is shown in this placing of the tree
  const View* attended_ = nullptr;
  const View* edited_ = nullptr;
  const Control* focus_ = nullptr;
  Attention attention_ = Attention::none;
  qreal density_ = 1;
  bool stale_ = true;
  int arrangement_ = 0;
  /// What was placed, in order, as it was when the arrangement last went up; only compared.
  std::vector<const View*> arranged_;
};

}  // namespace kelvoran
