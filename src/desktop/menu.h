#pragma once

#include <QRectF>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "desktop/canvas.h"

namespace kelvoran {

/// The window's own pop-up, for a dropdown's options and for pasting. It is a small control tree on a canvas of its
/// own.
class Menu {
 public:
  struct Entry {
    std::string text;
    Action action;
    bool current = false;
  };

  explicit Menu(QQuickItem& parent) : canvas_(parent, Canvas::Ground::clear) {}

  /// Opens below `anchor`, or above it where there is more room.
  void open(std::vector<Entry> entries, const QRectF& anchor);
  void close();
  bool isOpen() const { return controls_ && controls_->outside.visible(); }
  /// The open menu's controls, and its entry that is chosen now, else its first; null while none is open.
  Control* root() { return controls_ ? &controls_->root : nullptr; }
  Control* current() { return controls_ ? controls_->current : nullptr; }
  /// The ground around the entries, which closes the menu on a tap; null while none is open.
  Control* ground() { return controls_ ? &controls_->outside : nullptr; }
  Canvas& canvas() { return canvas_; }

 private:
  struct Controls {
    Stack root;
    Stack outside;
    List choices;
    std::deque<Button> buttons;
    Control* current = nullptr;
  };

  std::unique_ptr<Controls> controls_;
  Canvas canvas_;
};

}  // namespace kelvoran
