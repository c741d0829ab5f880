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
  if (!application_) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    application_ = std::make_unique<QGuiApplication>(argumentCount_, nullptr);
    prepareWindows();
  }
  Window window;
  window.resize(shotSize());
  window.setRoot(root);
  if (!window.picture().convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(file), "PNG")) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace kelvoran
