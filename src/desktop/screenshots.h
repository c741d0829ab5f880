#pragma once

#include <QRectF>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/reach.h"

class QGuiApplication;

namespace kelvoran {

class Control;
class Window;

/// Draws the real window without a display, 720 × 1280 or the size in KELVORAN_SHOT_SIZE ("1280x720"), brought up to
/// date for each question; a new tree gets a new window. Qt is started for the first of them, unless it runs already.
class Screenshots {
 public:
  Screenshots();
  ~Screenshots();
  Screenshots(const Screenshots&) = delete;
  Screenshots& operator=(const Screenshots&) = delete;

  /// Writes a PNG of the window. Throws if it cannot.
  void take(Control& root, const std::string& file);
  /// Where the control is, in pixels; empty if it is not drawn.
  QRectF boxOf(Control& root, const Control& control);
  /// What a player can reach now, in reading order.
  std::vector<Control*> reachable(Control& root);
  /// Scrolls the control into view as its list would, and tells where a tap on it lands. A tap that lands takes the
  /// keyboard's focus there and hides its ring.
  Aim aimAt(Control& root, Control& control);
  /// Presses and releases keys as a keyboard does, in Qt's names ("Tab", "Shift+Tab", "Return", "space"). Escape, and
  /// Enter or Space where nothing else takes them, go to the actions. Throws on a name that is no key.
  void press(Control& root, const std::string& keys, const std::function<void()>& escape,
             const std::function<bool()>& proceed);
  /// A frame of the game passes, as in the window on screen, at which the game may have refreshed what it shows: it
  /// draws what has changed, and its keyboard follows. Only
  /// a window that has been asked for already has anything to follow.
  void pass(const Control& root, qreal seconds, bool refreshed);
  /// What has the keyboard's focus; null for none.
  const Control* focused(Control& root);
  /// The pixel height of the smallest of its text as drawn; 0 if it shows none or is not drawn.
  qreal textPixelsOf(Control& root, const Control& control);

 private:
  Window& draw(Control& root);

  int argumentCount_ = 0;
  std::unique_ptr<QGuiApplication> application_;
  std::unique_ptr<Window> window_;
};

}  // namespace kelvoran
