#include "desktop/compositor.h"

#include <QPainter>
#include <QQuickWindow>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "desktop/scene_graph.h"
#include "desktop/view.h"

namespace kelvoran {
namespace {

/// A backdrop's face is painted without transparency: it stands behind a whole screen.
bool isBackdropFace(const Appearance& appearance) {
  return appearance.layer == Layer::face && appearance.view->hints().look == Look::backdrop;
}

/// Paints titles ahead. Letting go of one, painted yet or not, never waits for its thread, which then finishes it for
/// nobody; only a compositor's end waits for it, since what it paints with goes with the application.
QThreadPool& paintersAhead() {
  static QThreadPool pool;
  return pool;
}

/// A whole pass leaves room between the depths of the sprites, for what comes into a part that is shown again alone.
constexpr qint64 depthStep = 16;

QImage render(const Appearance& appearance) {
  QImage image = spriteImage(appearance.part.size() * appearance.density,
                             isBackdropFace(appearance) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(appearance.density);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.setClipRect(QRect({}, appearance.part.size()));
  painter.translate(-appearance.part.topLeft());
  painter.scale(appearance.scale, appearance.scale);
  switch (appearance.layer) {
    case Layer::shadow: paintShadow(painter, appearance.size); break;
    case Layer::face: paintFace(painter, *appearance.view, appearance.size, appearance.attention); break;
    case Layer::scrollThumb: paintScrollThumb(painter, appearance.size); break;
    case Layer::marqueeText: paintMarqueeText(painter, *appearance.view, appearance.size); break;
    case Layer::marqueeEnds: paintMarqueeEnds(painter, *appearance.view, appearance.size); break;
    case Layer::focusRing: paintFocusRing(painter, *appearance.view, appearance.size); break;
  }
  painter.end();
  return image;
}

}  // namespace

void Compositor::Sprite::forget() {
  drawn = Drawn::unpainted;
  solid = inked = QRect();
  kept = {};
  ahead = {};
}

QRect Compositor::Sprite::touched() const {
  return drawn == Drawn::unpainted ? shown : inked.translated(box.topLeft()) & shown;
}

bool Compositor::Sprite::paintsStraight(const QRect& window) const {
  return isBackdropFace(appearance) && appearance.view->control().kind() == Kind::image && shown == window;
}

void Compositor::Sprite::paint(const QRect& window, const QColor& ground) {
  const bool backdrop = isBackdropFace(appearance);
  const std::optional<QColor> plain =
      backdrop ? plainColourOf(appearance.view->control(), appearance.attention) : std::nullopt;
  QImage image;
  if (plain) {
    drawn = Drawn::inColour;
    colour = *plain;
    solid = inked = QRect({}, appearance.part.size());
  } else if (paintsStraight(window)) {
    // An opaque picture fills its whole box with the backdrop's colour before it draws itself over it.
    drawn = Drawn::straight;
    solid = inked = QRect({}, appearance.part.size());
    if (!ahead.valid()) paintAhead(ground);
  } else {
    image = render(appearance);
    solid = solidPart(image);
    inked = inkedPart(image);
    // What is opaque throughout is laid as it is, without blending.
    if (image.hasAlphaChannel() && solid == QRect({}, appearance.part.size())) {
      image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    const std::optional<QColor> sole = soleColour(image);
    drawn = sole ? Drawn::inColour : Drawn::fromPixels;
    if (sole) colour = *sole;
  }
  kept = KeptPixels(drawn == Drawn::fromPixels ? std::move(image) : QImage());
  hides = opacity == 1 ? solid.translated(box.topLeft()) & shown : QRect();
}

void Compositor::Sprite::paintAhead(const QColor& ground) {
  std::function<void(QPainter&)> face =
      backdropPainting(appearance.view->control(), appearance.size, appearance.attention);
  if (!face || !ground.isValid()) return;
  aheadFormat = windowPixels();
  auto painting = std::make_shared<std::packaged_task<QImage()>>(
      [face = std::move(face), ground, format = aheadFormat, pixels = appearance.part.size() * appearance.density,
       density = appearance.density, corner = appearance.part.topLeft(), size = appearance.part.size(),
       scale = appearance.scale] {
        QImage image(pixels, format);
        image.setDevicePixelRatio(density);
        image.fill(ground);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Clipped as in the window, where a clipped picture is painted in a way of its own.
        painter.setClipRect(QRect({}, size));
        painter.translate(-corner);
        painter.scale(scale, scale);
        face(painter);
        return image;
      });
  ahead = painting->get_future().share();
  paintersAhead().start([painting] { (*painting)(); });
}

void Compositor::Sprite::draw(QPainter& painter, const QRect& area) const {
  switch (drawn) {
    case Drawn::unpainted: return;
    case Drawn::inColour: painter.fillRect(box, colour); return;
    case Drawn::straight:
      if (ahead.valid()) {
        // The same pixels, where they were painted into the window's own kind; else it goes once its thread is done.
        const auto* window = dynamic_cast<const QImage*>(painter.device());
        if (area.contains(box) && window && window->format() == aheadFormat) {
          painter.drawImage(box.topLeft(), ahead.get());
          return;
        }
        if (ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready) ahead = {};
      }
      if (!appearance.view->hasControl()) return;
      painter.save();
      painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
      painter.translate(box.topLeft() - appearance.part.topLeft());
      painter.scale(appearance.scale, appearance.scale);
      paintFace(painter, *appearance.view, appearance.size, appearance.attention);
      painter.restore();
      return;
    case Drawn::fromPixels: break;
  }
  kept.draw(painter, box.topLeft());
}

Compositor::Compositor(QQuickItem& parent, bool opaque)
    : parent_(parent), opaque_(opaque), surface_(std::make_unique<Surface>(*this)) {}

// A painting ahead that was let go of may still be under way on its thread, drawing a picture with the application's
// painting machinery, which goes soon after the last window: what is under way is finished first.
Compositor::~Compositor() { paintersAhead().waitForDone(); }

void Compositor::show(const Appearance& appearance, QPoint corner, const QRect& clip, qreal opacity) {
  Sprite& sprite = sprites_[{appearance.view, appearance.layer}];
  const QRect box = appearance.part.translated(corner);
  const QRect shown = box & clip;
  const bool repaint = sprite.appearance != appearance;
  // Depths only ever rise, so that one sprite coming or going does not restack all the others.
  const qint64 step = reshowing_ ? 1 : depthStep;
  const qint64 depth = std::max(sprite.depth, nextStack_.empty() ? 0 : nextStack_.back()->depth + step);
  if (repaint || sprite.box != box || sprite.shown != shown || sprite.opacity != opacity || sprite.depth != depth) {
    // Only where it has pixels, as far as they are known: what it leaves and where it comes, as it now looks.
    const QRect left = sprite.touched();
    const QRect comes =
        repaint || sprite.drawn == Sprite::Drawn::unpainted ? shown : sprite.inked.translated(box.topLeft()) & shown;
    // What moves a little is drawn again once, over where it was and where it is, at the nearer of its depths: what
    // it passed in the order, were it opaque, would hide it at the other.
    if (left.intersects(comes)) {
      damageAt(left | comes, std::max(sprite.depth, depth));
    } else {
      damageAt(left, sprite.depth);
      damageAt(comes, depth);
    }
    // It is painted at the end of the pass, if any of it is then in sight; until then it has no pixels.
    if (repaint) sprite.forget();
    sprite.changed = pass_;
    sprite.appearance = appearance;
    sprite.box = box;
    sprite.shown = shown;
    sprite.opacity = opacity;
    sprite.depth = depth;
    sprite.hides = opacity == 1 ? sprite.solid.translated(box.topLeft()) & shown : QRect();
  }
  sprite.pass = pass_;
  nextStack_.push_back(&sprite);
}

void Compositor::showAllAgain() {
  reshow(stack_.size(), stack_.size());
  endReshow();
}

void Compositor::reshow(std::size_t first, std::size_t last) {
  Q_ASSERT(!reshowing_);
  nextStack_.assign(stack_.begin(), stack_.begin() + static_cast<std::ptrdiff_t>(first));
  kept_.assign(stack_.begin() + static_cast<std::ptrdiff_t>(last), stack_.end());
  reshowing_ = true;
}

bool Compositor::endReshow() {
  Q_ASSERT(reshowing_);
  reshowing_ = false;
  if (!kept_.empty() && !nextStack_.empty() && kept_.front()->depth <= nextStack_.back()->depth) return false;
  nextStack_.insert(nextStack_.end(), kept_.begin(), kept_.end());
  stack_.swap(nextStack_);
  nextStack_ = stack_;
  kept_.clear();
  return true;
}

void Compositor::abandon() {
  nextStack_.clear();
  kept_.clear();
  reshowing_ = false;
  // What was shown again is shown anew, and whatever is not goes.
  ++pass_;
}

void Compositor::finish() {
  // A part shown again alone is ended or abandoned before the pass is.
  Q_ASSERT(!reshowing_);
  // What was kept from the last pass stays as well as what was shown again.
  for (Sprite* sprite : nextStack_) sprite->pass = pass_;
  // Each sprite is in the stack once at most: as many in it as there are sprites, and none has gone.
  Q_ASSERT(std::set<const Sprite*>(nextStack_.begin(), nextStack_.end()).size() == nextStack_.size());
  if (nextStack_.size() != sprites_.size()) {
    std::erase_if(sprites_, [this](const auto& entry) {
      const Sprite& sprite = entry.second;
      if (sprite.pass != pass_) damageAt(sprite.touched(), sprite.depth);
      return sprite.pass != pass_;
    });
  }
  Q_ASSERT(std::ranges::all_of(sprites_, [this](const auto& entry) { return entry.second.pass == pass_; }));
  paintInSight();
  std::vector<const Sprite*> covers;
  for (const Sprite* sprite : nextStack_) {
    if (sprite->changed != pass_ && !sprite->hides.isEmpty()) covers.push_back(sprite);
  }
  for (const Damage& pending : pending_) {
    const bool hidden = std::ranges::any_of(covers, [&](const Sprite* sprite) {
      return sprite->depth > pending.depth && sprite->hides.contains(pending.area);
    });
    if (!hidden) damage(pending.area);
  }
  pending_.clear();
  stack_.swap(nextStack_);
  nextStack_.clear();
  ++pass_;
  reach();
}

void Compositor::paintInSight() {
  const QRect window({}, parent_.size().toSize());
  const QColor ground = opaque_ && parent_.window() ? parent_.window()->color() : QColor();
  // What is painted straight into the window is begun first, as the window opens, while the rest is painted.
  for (Sprite* sprite : nextStack_) {
    if (sprite->drawn == Sprite::Drawn::unpainted && !sprite->ahead.valid() && sprite->paintsStraight(window)) {
      sprite->paintAhead(ground);
    }
  }
  std::vector<QRect> hidden;
  for (auto sprite = nextStack_.rbegin(); sprite != nextStack_.rend(); ++sprite) {
    Sprite& seen = **sprite;
    // One wholly hidden, or clipped away, is painted once it comes into sight, if it ever does.
    if (seen.drawn == Sprite::Drawn::unpainted && !seen.shown.isEmpty()) {
      if (std::ranges::none_of(hidden, [&](const QRect& area) { return area.contains(seen.shown); })) {
        seen.paint(window, ground);
      } else {
        seen.ahead = {};
      }
    }
    if (!seen.hides.isEmpty()) hidden.push_back(seen.hides);
  }
}

void Compositor::clear() {
  // What was shown goes at once, wherever it was.
  for (const Sprite* sprite : stack_) damage(sprite->touched());
  pending_.clear();
  stack_.clear();
  sprites_.clear();
  reach();
}

void Compositor::setFieldArea(const QRect& area) {
  if (area == field_) return;
  // Wherever one of the field's nodes changes, comes or goes, the scene graph lays the window's colour over where that
  // node was last drawn, and that may be anywhere the field has stood since its nodes were made: a node scrolled out of
  // the field, or one hidden with it, is not drawn again and keeps its old place until it is. So under every change
  // of the field all of that is drawn again, and the field's nodes go with the edit that made them.
  damage(fieldTrail_ | area);
  fieldTrail_ = area.isEmpty() ? QRect() : fieldTrail_ | area;
  field_ = area;
  reach();
}

void Compositor::reach() {
  // What fills the window is drawn where it changed, and under what changes over it; anything else over the window's
  // colour is drawn wherever the scene graph asks.
  QRect reach = field_;
  if (!opaque_) {
    for (const Sprite* sprite : stack_) reach |= sprite->shown;
  }
  surface_->setReach(reach & QRect({}, parent_.size().toSize()));
}

void Compositor::damageAt(const QRect& area, qint64 depth) {
  if (!area.isEmpty()) pending_.push_back({.area = area, .depth = depth});
}

void Compositor::damage(const QRect& area) {
  // A sprite may fall between the pixels of a dense screen; but nothing is drawn outside the parent.
  const QRect spread = area.adjusted(-1, -1, 1, 1) & QRect({}, parent_.size().toSize());
  if (spread.isEmpty()) return;
  surface_->setSize(parent_.size());
  surface_->damage(spread);
}

void Compositor::draw(QPainter& painter, const QRegion& region) const {
  // The areas that touch each other are laid with the sprites over them all: a creature that walks has a few sprites
  // over it, the whole window hundreds.
  struct Group {
    QRect bounds;
    std::vector<QRect> areas;
  };
  std::vector<Group> groups;
  for (const QRect& area : region) {
    const auto touching = std::ranges::find_if(
        groups, [&](const Group& group) { return group.bounds.adjusted(-1, -1, 1, 1).intersects(area); });
    if (touching == groups.end()) {
      groups.push_back({.bounds = area, .areas = {area}});
    } else {
      touching->bounds |= area;
      touching->areas.push_back(area);
    }
  }
  // Where each sprite is shown, side by side, as each group looks through them all.
  std::vector<QRect> shown(stack_.size());
  std::ranges::transform(stack_, shown.begin(), [](const Sprite* sprite) { return sprite->shown; });
  std::vector<const Sprite*> stack;
  for (const Group& group : groups) {
    stack.clear();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].intersects(group.bounds)) stack.push_back(stack_[i]);
    }
    for (const QRect& area : group.areas) {
      painter.setClipRect(area);
      compose(painter, area, stack);
    }
  }
}

void Compositor::compose(QPainter& painter, const QRect& area, const std::vector<const Sprite*>& stack) const {
  const auto cover =
      std::find_if(stack.rbegin(), stack.rend(), [&](const Sprite* sprite) { return sprite->hides.contains(area); });
  // Nothing is drawn under what hides the whole area; under the rest the window has laid its colour, the ground's
  // own, wherever anything is drawn again.
  for (auto sprite = cover == stack.rend() ? stack.begin() : cover.base() - 1; sprite != stack.end(); ++sprite) {
    // What has no pixels yet is hidden wherever it would be drawn.
    if ((*sprite)->drawn == Sprite::Drawn::unpainted || !(*sprite)->shown.intersects(area)) continue;
    const bool clipped = (*sprite)->shown != (*sprite)->box;
    if (clipped) {
      painter.save();
      painter.setClipRect((*sprite)->shown, Qt::IntersectClip);
    }
    painter.setOpacity((*sprite)->opacity);
    (*sprite)->draw(painter, area);
    if (clipped) painter.restore();
  }
}

}  // namespace kelvoran
