#pragma once

#include <QQuickItem>
#include <cstdint>
#include <functional>

#include "desktop/editor.h"
#include "desktop/hit.h"
#include "desktop/menu.h"
#include "desktop/scroller.h"

namespace kelvoran {

/// Lies over the whole window and turns mouse, touch and wheel into taps, long presses, scrolling and editing.
class Pointer final : public QQuickItem {
 public:
  Pointer(Canvas& scene, Menu& menu, Editor& editor);

  /// Told of each tap, before the control hears of it.
  void onTap(std::function<void(Control&)> listener) { onTap_ = std::move(listener); }
  /// Told of each press of a button and each turn of the wheel, wherever it lands.
  void onPress(std::function<void()> listener) { onPress_ = std::move(listener); }
  /// Drops everything it holds of the controls, which may be gone already.
  void forget();
  /// Moves flicks and long presses on, and tells whether the player is in the middle of something.
  bool animate(qreal seconds);
  /// Opens a dropdown's options, as a tap on it does.
  void offerOptions(Control& dropdown);

 private:
  enum class Gesture : std::uint8_t { none, pressing, scrolling, sliding, selecting };

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  Canvas& front();
  Hit hitUnder(QPointF pixel);
  void hover(QPointF pixel);
  /// Ends the press on the target, and gives the target.
  View* lift();
  void tap(View& target, QPointF pixel);
  void slide(View& slider, QPointF pixel);
  void openMenu(std::vector<Menu::Entry> entries, const QRectF& anchor);
  void offerPaste(View& input, QPointF pixel);

  Canvas& scene_;
  Menu& menu_;
  Editor& editor_;
  Scroller scroller_;
  Gesture gesture_ = Gesture::none;
  Hit held_;
  QPointF start_;
  QPointF last_;
  qreal heldFor_ = 0;
  std::function<void(Control&)> onTap_;
  std::function<void()> onPress_;
};

}  // namespace kelvoran
