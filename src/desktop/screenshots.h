#pragma once

#include <QRectF>
#include <memory>
#include <string>

class QGuiApplication;

namespace kelvoran {

class Control;
class Window;

/// Draws the real window without a display, 720 × 1280 or the size in KELVORAN_SHOT_SIZE ("1280x720"), anew for each
/// question. Qt is started for the first of them, unless it runs already.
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
  /// The pixel height of the smallest of its text as drawn; 0 if it shows none or is not drawn.
  qreal textPixelsOf(Control& root, const Control& control);
  /// What a click meets instead, where the control is drawn and no point of it that a player could click reaches it;
  /// null otherwise.
  const Control* coverOf(Control& root, const Control& control);

 private:
  std::unique_ptr<Window> draw(Control& root);

  int argumentCount_ = 0;
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace kelvoran
