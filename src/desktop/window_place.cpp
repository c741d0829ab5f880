#include "desktop/window_place.h"

#include <QSettings>
#include <algorithm>

namespace kelvoran {

std::optional<WindowPlace> readWindowPlace(const Path& file, const QList<QRect>& screens) {
  const QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  const QRect normal = settings.value("window/normal").toRect();
  if (settings.status() != QSettings::NoError || normal.isEmpty()) return std::nullopt;
  const QPoint topEdge(normal.center().x(), normal.top());
  const auto screen = std::ranges::find_if(screens, [&](const QRect& area) { return area.contains(topEdge); });
  if (screen == screens.end()) return std::nullopt;
  return WindowPlace{.normal = QRect(normal.topLeft(), normal.size().boundedTo(screen->size())),
                     .maximised = settings.value("window/maximised").toBool(),
                     .fullScreen = settings.value("window/fullScreen").toBool()};
}

void writeWindowPlace(const Path& file, const WindowPlace& place) {
  QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  settings.setValue("window/normal", place.normal);
  settings.setValue("window/maximised", place.maximised);
  settings.setValue("window/fullScreen", place.fullScreen);
}

}  // namespace kelvoran
