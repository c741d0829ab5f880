#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "desktop/canvas.h"
#include "desktop/menu.h"

class QQmlEngine;

namespace kelvoran {

/// Lets the player type and paste into one input at a time. Its QML is loaded when the first input is touched.
class Editor final : public QObject {
  Q_OBJECT

 public:
  explicit Editor(Canvas& canvas);
  ~Editor() override;

  /// None while nothing is being edited.
  View* input() const { return input_; }
  void begin(View& input);
  /// Keeps to the input's place and text, and ends if it has gone from the screen.
  void follow();
  /// Points are in the window's pixels.
  void placeCursor(QPointF point);
  void selectTo(QPointF point);
  std::vector<Menu::Entry> menuEntries();

 public Q_SLOTS:
  void end();

 private Q_SLOTS:
  void passTextOn();

 private:
  void load();
  void callAt(const char* function, QPointF point);

  Canvas& canvas_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickItem> holder_;
  std::unique_ptr<QQuickItem> item_;
  View* input_ = nullptr;
  std::string text_;
};

}  // namespace kelvoran
