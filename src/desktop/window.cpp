#include "desktop/window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QResource>
#include <QThreadPool>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "desktop/pictures.h"

// Only the display's own words for the event, which the Qt that draws on X hands on.
#include <xcb/xproto.h>

namespace kelvoran {
namespace {

constexpr QSize iconSize{128, 128};
/// While the player does nothing, every third frame is enough for what walks and drifts, and every fourth while they
/// are in another window.
constexpr qreal idleRedrawSeconds = 0.045;
constexpr qreal unattendedRedrawSeconds = 0.062;

/// The game's own typeface, read where the program holds it, so that only the pages of the glyphs it draws are ever
/// read in.
void addTypeface() {
  for (const auto* cut : {":/fonts/KelvoranSans-Regular.otf", ":/fonts/KelvoranSans-Bold.otf"}) {
    const QResource face(QString::fromLatin1(cut));
    QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), static_cast<qsizetype>(face.size())));
  }
}

}  // namespace

void prepareWindows() {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // The window is rendered on the frame's thread, whatever the environment asks: the compositor draws straight from
  // the sprites that this thread keeps and changes between frames, and keeps no copy of them for another.
  qputenv("QSG_RENDER_LOOP", "basic");
  QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
  // Qt shares even small fills out among threads, and waking them costs more than the painting.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  addTypeface();
}

Window::Window()
    : scene_(*contentItem(), Canvas::Ground::opaque),
      menu_(*contentItem()),
      editor_(scene_),
      pointer_(scene_, menu_, editor_),
      keyboard_(scene_, editor_),
      menuKeys_(menu_.canvas(), editor_) {
  pointer_.onTap([this](Control& control) { tapped(control); });
  pointer_.onPress([this] { keyboard_.hideRing(); });
  menuKeys_.walkOptions();
  // The options open as on a tap, with the focus on the chosen one.
  keyboard_.onOptions([this](Control& dropdown) {
    pointer_.offerOptions(dropdown);
    if (!menu_.isOpen()) return;
    menuKeys_.setRoot(menu_.root());
    menuKeys_.show(menu_.current());
  });
  setTitle(QGuiApplication::applicationDisplayName());
  // The scene's ground: it is laid under all that is drawn again, and the scene draws nothing under its sprites.
  setColor(theme::night);
  setMinimumSize(smallestWindow);
  setIcon(QPixmap::fromImage(renderPicture("icon", iconSize)));
  QCoreApplication::instance()->installNativeEventFilter(this);
  // These items stay, in this order, as long as the window does: where one comes, goes or changes places, the scene
  // graph takes all their nodes away and back, and lays the window's colour where each last drew.
  items_ = contentItem()->childItems();
}

Window::~Window() {
  // The controls may be gone, so losing the pointer or the keyboard must not reach them.
  pointer_.forget();
  editor_.end();
}

void Window::setRoot(Control& root) {
  pointer_.forget();
  editor_.end();
  menu_.close();
  root_ = &root;
  asked_ = nullptr;
  scene_.setRoot(&root);
  keyboard_.setRoot(&root);
}

qreal Window::advance(qreal seconds) {
  const bool handled = pointer_.animate(seconds);
  const bool flashing = scene_.animate(seconds);
  sinceRedraw_ += seconds;
  const qreal every = isActive() || offScreen_ ? idleRedrawSeconds : unattendedRedrawSeconds;
  if (!isExposed() && !offScreen_) return every;
  if (handled || flashing || sinceRedraw_ >= every) redraw();
  return handled || flashing ? 0 : every - sinceRedraw_;
}

QRectF Window::boxOf(const Control& control) {
  fitCanvas();
  const Canvas& canvas = canvasOf(control);
  const Canvas::Placement* placed = canvas.placementOf(control);
  return placed ? canvas.toPixels(placed->visible) : QRectF();
}

qreal Window::textPixelsOf(const Control& control) {
  fitCanvas();
  const Canvas& canvas = canvasOf(control);
  const Canvas::Placement* placed = canvas.placementOf(control);
  return placed ? canvas.textPixels(*placed) : 0;
}

bool Window::inMenu(const Control& control) { return menu_.isOpen() && control.isWithin(*menu_.root()); }

Canvas& Window::canvasOf(const Control& control) { return inMenu(control) ? menu_.canvas() : scene_; }

const Canvas& Window::scene() {
  fitCanvas();
  return scene_;
}

std::vector<Reach> Window::reach() {
  fitCanvas();
  // While a menu is open, only its entries take a tap, and the ground around them, which closes it.
  if (menu_.isOpen()) return reachable(menu_.canvas(), *menu_.root());
  return root_ ? reachable(scene_, *root_) : std::vector<Reach>();
}

Aim Window::aimAt(const Control& control) {
  fitCanvas();
  if (menu_.isOpen() && !inMenu(control)) return {.cover = menu_.ground()};
  return kelvoran::aimAt(canvasOf(control), control);
}

void Window::tapped(Control& control) {
  // An entry of a menu is the window's own and goes with it: the focus stays on what opened it.
  if (inMenu(control)) return;
  keyboard_.tapped(control);
  if (control.layout().look == Look::help) asked_ = &control;
}

const Control* Window::focused() {
  fitCanvas();
  // While a menu is open the keys walk its entries, from the chosen one on until a key has moved.
  if (menu_.isOpen()) return menuKeys_.walks(menu_.root()) ? menuKeys_.focused() : menu_.current();
  return keyboard_.focused();
}

QImage Window::picture() {
  fitCanvas();
  return grabWindow();
}

WindowPlace Window::place() const {
  return {.normal = normalGeometry_.isEmpty() ? geometry() : normalGeometry_,
          .maximised = windowStates().testFlag(Qt::WindowMaximized),
          .fullScreen = windowStates().testFlag(Qt::WindowFullScreen)};
}

void Window::open(const WindowPlace& place) {
  setGeometry(place.normal);
  normalGeometry_ = place.normal;
  setWindowStates((place.maximised ? Qt::WindowMaximized : Qt::WindowNoState) |
                  (place.fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState));
  // show() would make it a plain window again.
  setVisible(true);
}

void Window::keyPressEvent(QKeyEvent* event) {
  // A key acts on what the window shows, brought up to date first, as a dialog that has just opened.
  fitCanvas();
  if (event->key() == Qt::Key_F11 && !event->isAutoRepeat()) {
    setWindowStates(windowStates() ^ Qt::WindowFullScreen);
  } else if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) {
    // While an input is being edited, the keys are its own, but for Tab, which leaves it and walks on; while a menu
    // is open, they walk its entries. A letter typed on an input that has the focus begins its typing.
    const bool walksOn = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (editor_.input() && (!walksOn || menu_.isOpen())) {
      QQuickWindow::keyPressEvent(event);
      return;
    }
    if (!menu_.isOpen() && !editor_.input() && keyboard_.typeInto(*event)) {
      QQuickWindow::keyPressEvent(event);
      return;
    }
    editor_.end();
    Keyboard& keys = menu_.isOpen() ? menuKeys_ : keyboard_;
    // Options that a click opened are walked from the chosen one, as those that a key opened.
    if (menu_.isOpen() && !menuKeys_.walks(menu_.root())) {
      menuKeys_.setRoot(menu_.root());
      menuKeys_.show(menu_.current());
    }
    const bool inMenu = menu_.isOpen();
    if (!keys.press(*event)) QQuickWindow::keyPressEvent(event);
    // A key that chose an option, although a click opened them, leaves the player on the keys: the ring shows where
    // the next one goes.
    if (inMenu && !menu_.isOpen()) keyboard_.showRingAgain();
  } else if (menu_.isOpen()) {
    // Escape alone after a click leaves the ring hidden; after keys that walked the options, it shows.
    const bool walked = menuKeys_.walks(menu_.root());
    pointer_.forget();
    menu_.close();
    if (walked) keyboard_.showRingAgain();
  } else if (editor_.input()) {
    editor_.end();
  } else if (onEscape_ && !event->isAutoRepeat()) {
    onEscape_();
  }
}

void Window::closeEvent(QCloseEvent* event) {
  if (onClose_ && !onClose_()) event->ignore();
}

bool Window::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
  // Qt itself takes the window from the display only once it is closed or goes, and then it has no handle.
  if (eventType != "xcb_generic_event_t" || handle() == nullptr || !onGone_) return false;
  constexpr std::uint8_t sent = 0x80;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~sent) != XCB_DESTROY_NOTIFY ||
      static_cast<const xcb_destroy_notify_event_t*>(message)->window != winId()) {
    return false;
  }
  // Once Qt is done with the event, as what it runs may end the app.
  QMetaObject::invokeMethod(this, [gone = onGone_] { gone(); }, Qt::QueuedConnection);
  return false;
}

void Window::resizeEvent(QResizeEvent* event) {
  QQuickWindow::resizeEvent(event);
  noteNormalGeometry();
  fitCanvas();
}

void Window::moveEvent(QMoveEvent* event) {
  QQuickWindow::moveEvent(event);
  noteNormalGeometry();
}

void Window::noteNormalGeometry() {
  if (windowStates() == Qt::WindowNoState) normalGeometry_ = geometry();
}

void Window::fitCanvas() {
  scene_.setSize(size());
  menu_.canvas().setSize(size());
  pointer_.setSize(size());
  redraw();
}

void Window::redraw() {
  Q_ASSERT(contentItem()->childItems() == items_ && std::ranges::all_of(items_, &QQuickItem::isVisible));
  sinceRedraw_ = 0;
  keyboard_.setCovered(menu_.isOpen());
  scene_.redraw();
  // The help that a ? opens may dock under the list and take the room of that very row: the list then scrolls so that
  // the row it speaks of stays in sight, as a selection is kept in view.
  if (const Control* asked = std::exchange(asked_, nullptr)) kelvoran::aimAt(scene_, *asked);
  keyboard_.follow();
  menu_.canvas().redraw();
  editor_.follow();
}

}  // namespace kelvoran
