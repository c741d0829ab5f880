#include "desktop/editor.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>

#include "desktop/arrangement.h"

namespace kelvoran {

Editor::Editor(Canvas& canvas) : canvas_(canvas), holder_(std::make_unique<QQuickItem>()) {
  // The field comes and goes within an item of its own, which stands over the canvas from the start: where an item
  // comes, goes or is stacked among the window's own, the scene graph takes all their nodes away and back, and lays the
  // window's colour over where each last was.
  holder_->setParentItem(canvas_.parentItem());
  holder_->stackAfter(&canvas_);
}

Editor::~Editor() = default;

void Editor::load() {
  engine_ = std::make_unique<QQmlEngine>();
  QQmlComponent component(engine_.get(), QUrl(QStringLiteral("qrc:/Editor.qml")));
  item_.reset(qobject_cast<QQuickItem*>(component.create()));
  if (!item_) {
    qWarning("%s", qPrintable(component.errorString()));
    return;
  }
  item_->setParentItem(holder_.get());
  item_->setProperty("selection", theme::accent);
  item_->setProperty("selectedInk", theme::onAccent);
  connect(item_.get(), SIGNAL(edited()), SLOT(passTextOn()));
  connect(item_.get(), SIGNAL(finished()), SLOT(end()));
}

void Editor::begin(View& input) {
  if (input_ == &input) return;
  end();
  if (!item_) load();
  if (!item_) return;
  text_ = input.control().text();
  item_->setProperty("text", QString::fromStdString(text_));
  item_->setProperty("multiline", input.hints().lines > 1);
  item_->setProperty("ink", theme::inkOf(input.control()));
  item_->setParentItem(holder_.get());
  input_ = &input;
  canvas_.setEdited(input_);
  follow();
  QMetaObject::invokeMethod(item_.get(), "begin");
}

void Editor::end() {
  if (!input_) return;
  input_ = nullptr;
  canvas_.setEdited(nullptr);
  QMetaObject::invokeMethod(item_.get(), "end");
  // Its nodes go with the edit, which has the scene graph clear where each last stood while the canvas draws all that
  // the field has covered; hidden, they would keep those places, to be cleared wherever the field next appears.
  item_->setParentItem(nullptr);
  canvas_.setFieldArea({});
}

void Editor::follow() {
  if (!input_) return;
  const Control& control = input_->control();
  const Canvas::Placement* placed = canvas_.placementOf(control);
  if (!placed || canvas_.isBehindModal(*placed)) {
    end();
    return;
  }
  const QRectF area = textBox(*input_, placed->box.size()).translated(placed->box.topLeft());
  const QRectF onScreen = canvas_.toPixels(area & placed->visible);
  item_->setPosition(onScreen.topLeft());
  item_->setSize(onScreen.size());
  canvas_.setFieldArea(onScreen);
  item_->setProperty("area", canvas_.toPixels(area).translated(-onScreen.topLeft()));
  item_->setProperty(
      "font", theme::font(std::max(1, qRound(theme::typeOf(control, canvas_.isWide()).size * canvas_.unit())), false));
  if (control.text() != text_) {
    text_ = control.text();
    const QSignalBlocker setFromCode(item_.get());
    item_->setProperty("text", QString::fromStdString(text_));
  }
}

void Editor::passTextOn() {
  if (!input_) return;
  std::string text = item_->property("text").toString().toStdString();
  if (text == text_) return;
  text_ = std::move(text);
  input_->control().enter(text_);
}

void Editor::placeCursor(QPointF point) { callAt("placeCursor", point); }

void Editor::selectTo(QPointF point) { callAt("selectTo", point); }

void Editor::callAt(const char* function, QPointF point) {
  if (!input_) return;
  const QPointF local = point - item_->position();
  QMetaObject::invokeMethod(item_.get(), function, Q_ARG(double, local.x()), Q_ARG(double, local.y()));
}

std::vector<Menu::Entry> Editor::menuEntries() {
  const auto call = [this](const char* function) {
    return [this, function] {
      if (input_) QMetaObject::invokeMethod(item_.get(), function);
    };
  };
  return {{"粘贴", call("paste")}, {"复制", call("copy")}, {"全选", call("selectAll")}, {"清空", call("clear")}};
}

}  // namespace kelvoran
