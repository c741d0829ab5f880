/*
 * Gives the game its local time, clipboard, digest, screen-saver hold, logs and folders through
 * Qt, D-Bus and the C library. Only keepScreenAwake() carries state from one call to the next: the
 * receipt that it needs to let the screen saver go again.
 */
#include "desktop/services.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <ctime>
#include <iostream>

#include "desktop/digest.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

constexpr int screenSaverPatience = 300;  ///< in milliseconds

// What the rules tell the developer, at debug level, which Qt leaves off unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(engineLog, "kelvoran.engine", QtInfoMsg)

QDBusMessage askScreenSaver(const QString& method, const QVariantList& arguments) {
  const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
  auto call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/ScreenSaver"), service, method);
  call.setArguments(arguments);
  // Holds up the calling thread until the answer comes, or for 300 ms at most.
  return QDBusConnection::sessionBus().call(call, QDBus::Block, screenSaverPatience);
}

// Qt only names the folder; it may not exist yet.
Path standardFolder(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location).toStdString();
}

}  // namespace

LocalTime SystemClock::now() const {
  using namespace std::chrono;
  const auto instant = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(instant);
  std::tm local{};
  localtime_r(&whole, &local);
  // Shifting the instant by the zone's offset lets plain arithmetic split it into local day and
  // time of day: 23:30 UTC at an offset of 3600 seconds becomes 00:30 on the next day.
  const auto wall = floor<milliseconds>(instant) + seconds(local.tm_gmtoff);
  return LocalTime::of(floor<days>(wall), wall - floor<days>(wall));
}

void DesktopDevice::copyToClipboard(std::string_view text) {
  QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), std::ssize(text)));
}

std::string DesktopDevice::md5(std::string_view bytes) const { return md5Hex(bytes); }

void DesktopDevice::keepScreenAwake(bool awake) {
  // Asking for the state already held sends nothing, so there is never a second receipt to give
  // back.
  if (awake == inhibition_.has_value()) return;
  if (inhibition_) {
    // The answer is not looked at; the receipt is dropped either way.
    askScreenSaver(QStringLiteral("UnInhibit"), {*inhibition_});
    inhibition_.reset();
    return;
  }
  const QDBusReply<unsigned> reply =
      askScreenSaver(QStringLiteral("Inhibit"), {QCoreApplication::applicationName(), QStringLiteral("屏幕常亮")});
  // Without a valid reply the receipt stays empty, so the next call with true asks again.
  if (reply.isValid()) inhibition_ = reply.value();
}

void DesktopDevice::quit() { QCoreApplication::exit(); }

void DesktopDevice::log(std::string_view line) {
  // noquote() keeps Qt from putting the line in quotes and escaping it.
  qCDebug(engineLog).noquote() << QString::fromUtf8(line.data(), std::ssize(line));
}

// One write a line, so that lines from the threads that save never run into each other.
void DesktopDevice::warn(std::string_view line) { std::clog << cat(line, "\n") << std::flush; }

// Qt builds this path from the application's name, so that must be set before.
Path usualDataFolder() { return standardFolder(QStandardPaths::AppDataLocation); }

Path documentsFolder() { return standardFolder(QStandardPaths::DocumentsLocation); }

}  // namespace kelvoran
