#pragma once

#include <QQuickItem>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "desktop/face.h"
#include "desktop/sprite_pixels.h"

namespace kelvoran {

enum class Layer : std::uint8_t { shadow, face, scrollThumb, marqueeText, marqueeEnds, focusRing };

/// The part of one layer of a control that is on screen: everything that its pixels depend on.
struct Appearance {
  View* view = nullptr;
  Layer layer = Layer::face;
  int revision = 0;
  Attention attention = Attention::none;
  qreal scale = 1;    ///< pixels to a canvas unit
  qreal density = 1;  ///< dots of the screen to a pixel
  QSizeF size;        ///< in canvas units
  QRect part;         ///< what is painted, in pixels from the control's corner

  bool operator==(const Appearance&) const = default;
};

/// Keeps the pixels of what is on screen as sprites, and lays them over each other straight into the window's buffer. A
/// face is painted only when it changes and some of it is in sight, and the window only where a sprite has come, gone
/// or moved.
class Compositor {
 public:
  /// An opaque one fills the parent, whatever its sprites cover, with the window's colour under them.
  Compositor(QQuickItem& parent, bool opaque);
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  /// Puts a sprite in front of those shown since the last `finish`, seen only within `clip`.
  void show(const Appearance& appearance, QPoint corner, const QRect& clip, qreal opacity);
  /// Forgets the order of what was shown since the last `finish`, so that it can all be shown again in another.
  void restart() { nextStack_.clear(); }
  /// How many have been shown since the last `finish`.
  std::size_t shown() const { return nextStack_.size(); }
  /// Shows again every sprite of the last `finish`, where it was.
  void showAllAgain();
  /// Shows again only the sprites from `first` to `last` in the order of the last `finish`, as `show` gives them in
  /// their place (more or fewer of them, as what they show came or went), and keeps the others.
  void reshow(std::size_t first, std::size_t last);
  /// False where those shown again would not stand between the others.
  bool endReshow();
  /// Forgets what was shown again, so that everything can be shown anew.
  void abandon();
  /// Takes away every sprite that has not been shown again.
  void finish();
  void clear();
  /// Where the text field, which the scene graph draws, lies over it, in pixels of the parent, empty once its edit has
  /// ended: wherever the field has stood since its edit began is drawn again under each change of the field.
  void setFieldArea(const QRect& area);

 private:
  class Surface;
  struct Sprite {
    /// The one way in which it is drawn now.
    enum class Drawn : std::uint8_t {
      /// Not yet painted as it now looks, because nothing of it has been in sight since it changed: until it is, it
      /// is hidden wherever it would be drawn.
      unpainted,
      /// One colour over its box, for an opaque face of one colour: the backdrop of a whole screen costs nothing.
      inColour,
      /// Its pixels, with the rows, or else the columns, that repeat kept once: a panel that is one rounded rectangle
      /// costs a few lines of pixels, not its area.
      fromPixels,
      /// Painted straight into the window wherever it is drawn, keeping no pixels: a picture behind the whole window,
      /// as a title is, would cost as much as the window again.
      straight,
    };

    Appearance appearance;
    Drawn drawn = Drawn::unpainted;
    QColor colour;
    KeptPixels kept;
    QRect solid;  ///< where its pixels are opaque, from the corner of its box
    QRect inked;  ///< where it has any pixel that is not wholly transparent, from the corner of its box
    QRect box;
    QRect shown;  ///< the part of the box within its clip
    qreal opacity = 1;
    qint64 depth = 0;
    qint64 pass = 0;
    qint64 changed = -1;  ///< the last pass in which it came, moved or changed

    QRect hides;  ///< where nothing behind it can be seen
    /// For one painted straight into the window: the same, painted meanwhile on a thread of its own over the window's
    /// colour, which stands for it while the window is drawn whole, as it is when it opens, and goes after. Letting go
    /// of it never waits for its thread.
    mutable std::shared_future<QImage> ahead;
    QImage::Format aheadFormat = QImage::Format_Invalid;

    /// Where drawing it changes anything on screen: where it is shown, or, once painted, only where it has pixels.
    QRect touched() const;
    /// Drops what it was painted as, for it has changed.
    void forget();
    /// Paints it as it now looks, in a window of this size and colour.
    void paint(const QRect& window, const QColor& ground);
    /// Whether it is painted straight into the window, in one of this size: a picture behind the whole window, kept,
    /// would cost as much as the window again.
    bool paintsStraight(const QRect& window) const;
    void paintAhead(const QColor& ground);
    /// Draws it where the painter is clipped to, within `area`.
    void draw(QPainter& painter, const QRect& area) const;
  };
  /// An area to paint again, because something at this depth came, went or changed there.
  struct Damage {
    QRect area;
    qint64 depth;
  };

  /// Paints, from the front back, each changed sprite that is not wholly hidden behind an opaque one in front of it.
  void paintInSight();
  /// Something at this depth came, went or changed there: it is painted again at the end of the pass, unless an
  /// unchanged opaque sprite in front of it then hides it.
  void damageAt(const QRect& area, qint64 depth);
  /// Has the area drawn again in the next frame.
  void damage(const QRect& area);
  /// Tells the surface where the scene graph may ask it to draw.
  void reach();
  /// Lays into one area what of `stack` lies over it, `stack` being those of the sprites that may.
  void compose(QPainter& painter, const QRect& area, const std::vector<const Sprite*>& stack) const;
  /// Lays the sprites into `painter` wherever `region` asks, in pixels of the parent.
  void draw(QPainter& painter, const QRegion& region) const;

  QQuickItem& parent_;
  bool opaque_;
  std::map<std::pair<const View*, Layer>, Sprite> sprites_;
  std::vector<Sprite*> stack_;  ///< from back to front
  std::vector<Sprite*> nextStack_;
  std::vector<Sprite*> kept_;  ///< those after the ones shown again
  bool reshowing_ = false;
  std::vector<Damage> pending_;
  QRect field_;
  QRect fieldTrail_;  ///< every area where the field has stood since its edit began
  std::unique_ptr<Surface> surface_;
  qint64 pass_ = 0;
};

}  // namespace kelvoran
