/*
 * Turns the window's place into a few lines of text and back, and works out where a window can
 * stand on the screens at hand. A place read by `parseWindowPlace` goes on to `fitToScreens`, and
 * `firstWindowPlace` supplies one where either gives none. The functions share no state and touch
 * neither file nor window.
 */
#include "desktop/window_place.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>

#include "platform/layout.h"

namespace kelvoran {
namespace {

constexpr QSize phoneSize{canvasWidth, 1'280};
/// Of each side, so about four fifths of the area.
constexpr qreal shareOfScreen = 0.9;

std::optional<QRect> rectOf(const QString& value) {
  static const QRegularExpression pattern(QStringLiteral(R"(^@Rect\((-?\d+) (-?\d+) (\d+) (\d+)\)$)"));
  const QRegularExpressionMatch match = pattern.match(value);
  if (!match.hasMatch()) return std::nullopt;
  std::array<int, 4> numbers{};
  for (int index = 0; index < 4; ++index) {
    bool read = false;
    numbers.at(index) = match.captured(index + 1).toInt(&read);
    // The pattern takes digits of any length, so a number too large for an int, such as
    // 99999999999, is caught only here.
    if (!read) return std::nullopt;
  }
  return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

QString text(bool flag) { return flag ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

// The file keeps the form that Qt's settings gave it, so that the places kept by earlier versions still open.
std::optional<WindowPlace> parseWindowPlace(std::string_view bytes) {
  std::optional<QRect> normal;
  WindowPlace place;
  bool inWindow = false;
  for (const QString& line : QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).split('\n')) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith('[')) {
      inWindow = trimmed == QStringLiteral("[window]");
      continue;
    }
    const qsizetype equals = trimmed.indexOf('=');
    if (!inWindow || equals < 0) continue;
    const QString key = trimmed.first(equals).trimmed();
    const QString value = trimmed.sliced(equals + 1).trimmed();
    // A repeated key overrides the earlier one, so a malformed `normal` after a good one leaves no
    // place at all.
    if (key == QStringLiteral("normal")) normal = rectOf(value);
    if (key == QStringLiteral("maximised")) place.maximised = value == text(true);
    if (key == QStringLiteral("fullScreen")) place.fullScreen = value == text(true);
  }
  if (!normal || normal->width() < smallestWindow.width() || normal->height() < smallestWindow.height()) {
    return std::nullopt;
  }
  place.normal = *normal;
  return place;
}

std::string formatWindowPlace(const WindowPlace& place) {
  const QRect& normal = place.normal;
  // Each later `arg` fills the lowest marker left, so these calls must keep the order that
  // `rectOf` reads.
  return QStringLiteral("[window]\nfullScreen=%1\nmaximised=%2\nnormal=@Rect(%3 %4 %5 %6)\n")
      .arg(text(place.fullScreen), text(place.maximised))
      .arg(normal.x())
      .arg(normal.y())
      .arg(normal.width())
      .arg(normal.height())
      .toStdString();
}

std::optional<WindowPlace> fitToScreens(const WindowPlace& kept, const QList<QRect>& screens) {
  const QPoint topEdge(kept.normal.center().x(), kept.normal.top());
  const auto screen = std::ranges::find_if(screens, [&](const QRect& area) { return area.contains(topEdge); });
  if (screen == screens.end()) return std::nullopt;
  WindowPlace place = kept;
  // Each side is cut on its own and the corner stays: 1600 by 900 on a 1280 by 1024 screen becomes
  // 1280 by 900.
  place.normal.setSize(kept.normal.size().boundedTo(screen->size()));
  return place;
}

QRect firstWindowPlace(const QRect& screen) {
  const QSize share = screen.size() * shareOfScreen;
  // A square screen counts as portrait. There the phone's size is cut to the share, then scaled
  // whole into that box, so it keeps its proportions and never grows.
  QRect place(
      {}, screen.width() > screen.height() ? share : phoneSize.scaled(phoneSize.boundedTo(share), Qt::KeepAspectRatio));
  place.moveCenter(screen.center());
  return place;
}

}  // namespace kelvoran
