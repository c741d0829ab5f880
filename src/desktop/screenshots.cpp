/*
 * Answers questions about the game's window, and sends it keys and taps, without a display. Every
 * question goes through draw(), which starts Qt if need be, makes a window when the tree is not
 * the one shown, and sets its size. The window is kept between calls, so what one call changes in
 * it is there for the next with the same root. pass() alone goes round draw(), so it never makes a
 * window.
 */
#include "desktop/screenshots.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMetaEnum>
#include <stdexcept>

#include "desktop/heap.h"
#include "desktop/window.h"

namespace kelvoran {
namespace {

constexpr QSize phone{canvasWidth, 1'280};

// Falls back to the phone's size unless there are two parts and both are above zero; toInt() gives
// 0 for what is no number. "1280x720" gives 1280 × 720, "1280x" gives the phone.
QSize shotSize() {
  const QStringList sides = qEnvironmentVariable("KELVORAN_SHOT_SIZE").split(u'x');
  const QSize asked = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
  return asked.isEmpty() ? phone : asked;
}

/// A key by Qt's name for it, in any case ("PageDown", "space"), with the modifiers before it ("Shift+Tab"). A keyboard
/// sends Shift+Tab as a back tab.
QKeyCombination keyNamed(const QString& name) {
  QStringList parts = name.split(u'+');
  // Even an empty name splits into one part, so there is a last one to take.
  const QString last = parts.takeLast();
  Qt::KeyboardModifiers modifiers;
  for (const QString& part : parts) {
    const QString modifier = part.toLower();
    const Qt::KeyboardModifier flag = modifier == u"shift"  ? Qt::ShiftModifier
                                      : modifier == u"ctrl" ? Qt::ControlModifier
                                      : modifier == u"alt"  ? Qt::AltModifier
                                                            : Qt::NoModifier;
    // One unknown modifier makes the whole name unknown, at which press() throws.
    if (flag == Qt::NoModifier) return Qt::Key_unknown;
    modifiers |= flag;
  }
  const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
  Qt::Key key = Qt::Key_unknown;
  for (int index = 0; index < keys.keyCount() && key == Qt::Key_unknown; ++index) {
    // Qt's enumerators begin with "Key_", so "Key_PageDown" is compared as "PageDown".
    if (QString::fromLatin1(keys.key(index)).mid(4).compare(last, Qt::CaseInsensitive) == 0) {
      key = static_cast<Qt::Key>(keys.value(index));
    }
  }
  if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier)) key = Qt::Key_Backtab;
  return QKeyCombination(modifiers, key);
}

}  // namespace

Screenshots::Screenshots() = default;

// Members are destroyed in reverse order, so the window goes before the application it needs.
// Defined here because the header only declares both types, and unique_ptr must see them whole to
// delete them.
Screenshots::~Screenshots() = default;

void Screenshots::take(Control& root, const std::string& file) {
  // Format_RGB32 has no alpha, so the PNG is opaque.
  if (!draw(root).picture().convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(file), "PNG")) {
    throw std::runtime_error("cannot write " + file);
  }
}

QRectF Screenshots::boxOf(Control& root, const Control& control) { return draw(root).boxOf(control); }

std::vector<Control*> Screenshots::reachable(Control& root) {
  std::vector<Control*> controls;
  for (const Reach& reach : draw(root).reach()) controls.push_back(reach.control);
  return controls;
}

qreal Screenshots::textPixelsOf(Control& root, const Control& control) { return draw(root).textPixelsOf(control); }

Aim Screenshots::aimAt(Control& root, Control& control) {
  Window& window = draw(root);
  const Aim aim = window.aimAt(control);
  if (aim.point) window.tapped(control);
  return aim;
}

void Screenshots::press(Control& root, const std::string& keys, const std::function<void()>& escape,
                        const std::function<bool()>& proceed) {
  Window& window = draw(root);
  window.onEscape(escape);
  window.onProceed(proceed);
  for (const QString& name : QString::fromStdString(keys).split(u' ', Qt::SkipEmptyParts)) {
    const QKeyCombination key = keyNamed(name);
    // Names are looked up one at a time, so the keys before an unknown one have already been sent
    // when this throws.
    if (key.key() == Qt::Key_unknown) throw std::runtime_error("no such key: " + name.toStdString());
    // A key of one letter or figure types it, as Space types a blank.
    const QString text = key.key() == Qt::Key_Space ? QStringLiteral(" ") : name.size() == 1 ? name : QString();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key.key(), key.keyboardModifiers(), text);
      // Delivered at once, not queued, so a key has had its effect before the next one is sent.
      QCoreApplication::sendEvent(&window, &event);
    }
  }
  window.onEscape({});
  window.onProceed({});
}

void Screenshots::pass(const Control& root, qreal seconds, bool refreshed) {
  if (!window_ || !window_->shows(root)) return;
  if (refreshed) window_->refreshed();
  window_->advance(seconds);
}

const Control* Screenshots::focused(Control& root) { return draw(root).focused(); }

// The reference holds until a call with another root replaces the window.
Window& Screenshots::draw(Control& root) {
  if (!QCoreApplication::instance()) {
    // As the game's window has it, from the first shot on; a thread that has taken a heap of its own before keeps it.
    tuneHeap();
    // Qt reads both variables while the application is constructed, so they must be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    // QGuiApplication keeps a reference to the count, which is why that is a member and not a
    // local.
    application_ = std::make_unique<QGuiApplication>(argumentCount_, nullptr);
    prepareWindows();
  }
  if (!window_ || !window_->shows(root)) {
    window_ = std::make_unique<Window>();
    window_->drawOffScreen();
    window_->setRoot(root);
  }
  // Done for a kept window too, so a changed KELVORAN_SHOT_SIZE counts from the next call.
  window_->resize(shotSize());
  return *window_;
}

}  // namespace kelvoran
