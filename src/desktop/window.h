#pragma once

#include <QAbstractNativeEventFilter>
#include <QQuickWindow>
#include <functional>

#include "desktop/canvas.h"
#include "desktop/editor.h"
#include "desktop/keyboard.h"
#include "desktop/menu.h"
#include "desktop/pointer.h"
#include "desktop/reach.h"
#include "desktop/window_place.h"

namespace kelvoran {

/// Shows any control tree and lets the player work it. It knows nothing of the game.
class Window final : public QQuickWindow, QAbstractNativeEventFilter {
 public:
  Window();
  ~Window() override;

  /// The controls shown before may be gone already.
  void setRoot(Control& root);
  bool shows(const Control& root) const { return scene_.draws(root); }
  /// Runs when Escape is pressed and the window has nothing of its own to close.
  void onEscape(Action action) { onEscape_ = std::move(action); }
  /// Asked first on Enter and Space: true if it took the key, whatever has focus.
  void onProceed(std::function<bool()> proceed) { keyboard_.onProceed(std::move(proceed)); }
  /// The control that has the keyboard's focus, brought up to date with the controls, an entry of the menu while one is
  /// open; null for none.
  const Control* focused();
  /// Asked when the player closes the window: false keeps it open.
  void onClose(std::function<bool()> mayClose) { onClose_ = std::move(mayClose); }
  /// Runs when another program destroys the window, which no close button does: no one is left to see it or answer
  /// it, and the display forgets it.
  void onGone(Action gone) { onGone_ = std::move(gone); }
  /// Draws what has changed, `seconds` after it was last asked to, and tells how many seconds it can wait before it is
  /// next asked: none while something is held or glides, else until its next redraw is due.
  qreal advance(qreal seconds);
  /// The game has refreshed what it shows, as it does every half second: what was to come in the place of a control
  /// that went has come.
  void refreshed() { keyboard_.refreshed(); }
  /// It is drawn off screen, as the driver's window, and draws at its frames as a window on screen does.
  void drawOffScreen() { offScreen_ = true; }

  /// Where a control is in the window, in pixels; empty if none of it is on screen.
  QRectF boxOf(const Control& control);
  /// The pixel height of the smallest of its text as drawn; 0 if it shows none or is not drawn.
  qreal textPixelsOf(const Control& control);
  /// What is drawn, brought up to date with the controls and the window's size.
  const Canvas& scene();
  /// What a player can reach now, in reading order: the menu's entries while one is open.
  std::vector<Reach> reach();
  /// Scrolls the control into view as its list would, and tells where a tap on it lands; while a menu is open, only its
  /// entries are within reach.
  Aim aimAt(const Control& control);
  /// Told of a tap that did not come through the pointer, as the driver's: the focus goes to it, without its ring.
  void tapped(Control& control);
  QImage picture();

  /// Where it stands now, to be kept for the next time.
  WindowPlace place() const;
  /// Shows it in that place, maximised or full screen as it was, and in its normal place once it is neither.
  void open(const WindowPlace& place);

 private:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void noteNormalGeometry();
  void fitCanvas();
  /// Whether the control is an entry of the open menu, or its ground.
  bool inMenu(const Control& control);
  /// The canvas that draws the control: the open menu's, or the scene.
  Canvas& canvasOf(const Control& control);
  void redraw();

  Control* root_ = nullptr;
  Canvas scene_;
  Menu menu_;
  Editor editor_;
  Pointer pointer_;
  Keyboard keyboard_;
  Keyboard menuKeys_;
  Action onEscape_;
  std::function<bool()> onClose_;
  Action onGone_;
  /// The ? tapped last, until the window has drawn what it opened.
  const Control* asked_ = nullptr;
  qreal sinceRedraw_ = 0;
  bool offScreen_ = false;
  QRect normalGeometry_;
  QList<QQuickItem*> items_;
};

/// Chooses software rendering. Call it before the first window is made.
void prepareWindows();

}  // namespace kelvoran
