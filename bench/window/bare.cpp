#include <QFont>
#include <QGuiApplication>
#include <QQuickView>
#include <QThreadPool>

/// The least that a Qt Quick window costs to show what the game shows while the player does nothing, for
/// bench/bare.sh to weigh the game's window against: set up as the game sets up its own (prepareWindows and
/// theme::font), in a window of the size given as WIDTHxHEIGHT, showing a moving line and a figure, or with `realm`
/// after the size, what the idle late realm moves.
int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
  QThreadPool::globalInstance()->setMaxThreadCount(1);

  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  QGuiApplication::setFont(font);

  const QStringList size = QGuiApplication::arguments().value(1, QStringLiteral("720x1280")).split('x');
  QQuickView view;
  const bool realm = QGuiApplication::arguments().value(2) == QStringLiteral("realm");
  view.setTitle(realm ? QStringLiteral("bare realm") : QStringLiteral("bare"));
  view.setColor(QColor(0x17, 0x11, 0x2b));
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setSource(QUrl(realm ? QStringLiteral("qrc:/realm.qml") : QStringLiteral("qrc:/bare.qml")));
  view.setGeometry(0, 0, size.value(0).toInt(), size.value(1).toInt());
  view.show();
  return QGuiApplication::exec();
}
