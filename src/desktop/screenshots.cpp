#include "desktop/screenshots.h"

#include <QGuiApplication>
#include <QImage>
#include <stdexcept>

#include "desktop/window.h"

namespace kelvoran {
namespace {

constexpr QSize phone{canvasWidth, 1'280};

QSize shotSize() {
  const QStringList sides = qEnvironmentVariable("KELVORAN_SHOT_SIZE").split(u'x');
  const QSize asked = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
  return asked.isEmpty() ? phone : asked;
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

std::vector<Control*> Screenshots::reachable(Control& root) {
  const std::unique_ptr<Window> window = draw(root);
  std::vector<Control*> controls;
  for (const Reach& reach : window->reach()) controls.push_back(reach.control);
  return controls;
}

Aim Screenshots::aimAt(Control& root, const Control& control) { return draw(root)->aimAt(control); }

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
