#include "desktop/screenshots.h"

#include <QGuiApplication>
#include <QImage>
#include <stdexcept>
#include <vector>

#include "desktop/hit.h"
#include "desktop/window.h"

namespace kelvoran {
namespace {

constexpr QSize phone{canvasWidth, 1'280};
/// Beside the centre, a click is tried at this many points across and down.
constexpr int aimsAcross = 5;

QSize shotSize() {
  const QStringList sides = qEnvironmentVariable("KELVORAN_SHOT_SIZE").split(u'x');
  const QSize asked = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
  return asked.isEmpty() ? phone : asked;
}

/// Points spread over a box, its centre first.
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

bool liesIn(const Control& control, const Control& outer) {
  for (const Control* inner = &control; inner; inner = inner->parent()) {
    if (inner == &outer) return true;
  }
  return false;
}

/// The frontmost control drawn at the point that is not part of `control`.
const Control* inFrontAt(const Canvas& scene, QPointF point, const Control& control) {
  for (auto placed = scene.placements().rbegin(); placed != scene.placements().rend(); ++placed) {
    const Control& drawn = placed->view->control();
    if (liesIn(control, drawn)) break;
    if (placed->visible.contains(point) && !liesIn(drawn, control)) return &drawn;
  }
  return nullptr;
}

}  // namespace

Screenshots::Screenshots() = default;

Screenshots::~Screenshots() = default;

void Screenshots::take(Control& root, const std::string& file) {
  if (!draw(root)->picture().convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(file), "PNG")) {
    throw std::runtime_error("cannot write " + file);
  }
}

QRectF Screenshots::boxOf(Control& root, const Control& control) { return draw(root)->boxOf(control); }

qreal Screenshots::textPixelsOf(Control& root, const Control& control) {
  const std::unique_ptr<Window> window = draw(root);
  const Canvas::Placement* placed = window->scene().placementOf(control);
  return placed ? window->scene().textPixels(*placed) : 0;
}

const Control* Screenshots::coverOf(Control& root, const Control& control) {
  const std::unique_ptr<Window> window = draw(root);
  const Canvas& scene = window->scene();
  const Canvas::Placement* placed = scene.placementOf(control);
  if (!placed) return nullptr;
  for (const QPointF aim : aimsAt(placed->visible)) {
    const View* target = hitAt(scene, aim).target;
    if (target && &target->control() == &control) return nullptr;
  }
  const View* target = hitAt(scene, placed->visible.center()).target;
  return target ? &target->control() : inFrontAt(scene, placed->visible.center(), control);
}

std::unique_ptr<Window> Screenshots::draw(Control& root) {
  if (!QCoreApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    application_ = std::make_unique<QGuiApplication>(argumentCount_, nullptr);
    prepareWindows();
  }
  auto window = std::make_unique<Window>();
  window->resize(shotSize());
  window->setRoot(root);
  return window;
}

}  // namespace kelvoran
