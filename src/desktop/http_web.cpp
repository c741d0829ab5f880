/*
 * Fetches text over HTTP and hands each receiver either the body or a failure message that names
 * the URL. A reply ends through its `finished` signal, whether it completes, runs late or grows
 * too large; the last two leave their reason on the reply before aborting it, and `failureOf`
 * reads it back. Cancelling cuts that signal first, so those receivers are never called.
 */
#include "desktop/http_web.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <utility>

namespace kelvoran {
namespace {

QString tooLong() { return QStringLiteral("回答超过 %1 字节").arg(HttpWeb::mostBytes); }

QString originOf(std::string_view host) {
  const QString given = QString::fromUtf8(host);
  return given.isEmpty() || given.contains(u"://") ? given : QStringLiteral("http://") + given;
}

/// Set on a reply that is cut off, with the reason.
constexpr char cutOff[] = "kelvoranCutOff";

void cutShort(QNetworkReply& reply, const QString& reason) {
  reply.setProperty(cutOff, reason);
  reply.abort();
}

QString failureOf(QNetworkReply& reply) {
  // Comes first, as an aborted reply also carries Qt's own cancellation error, which would hide
  // the reason.
  if (const QVariant reason = reply.property(cutOff); reason.isValid()) return reason.toString();
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status != 0 && status / 100 != 2) return QStringLiteral("服务器回答 HTTP %1").arg(status);
  if (reply.error() != QNetworkReply::NoError) return reply.errorString();
  if (status == 0) return QStringLiteral("回答不是 HTTP");
  // Catches a body that finished before the queued cut in `get` could run.
  return reply.bytesAvailable() > HttpWeb::mostBytes ? tooLong() : QString();
}

Web::Answer answerOf(QNetworkReply& reply) {
  if (const QString failure = failureOf(reply); !failure.isEmpty())
    return Web::Answer::failure(QStringLiteral("%1（%2）").arg(failure, reply.url().toString()).toStdString());
  // Goes through QString so that the result is valid UTF-8: malformed bytes become replacement
  // characters.
  return QString::fromUtf8(reply.readAll()).toStdString();
}

}  // namespace

HttpWeb::HttpWeb(std::string_view host, std::chrono::milliseconds timeOut)
    : origin_(originOf(host)), timeOut_(timeOut) {}

HttpWeb::~HttpWeb() { cancelAll(); }

void HttpWeb::get(std::string_view path, Receiver receiver) {
  if (origin_.isEmpty()) {
    // Said once in the log of every run of such a build, to whoever started it: in both languages.
    receiver(
        Answer::noServer("没有设置服务器（构建设置 KELVORAN_WEB_HOST 为空），不获取公告和网络时间。\n"
                         "No server is set (the build setting KELVORAN_WEB_HOST is empty): "
                         "no announcements or network time are fetched."));
    return;
  }
  if (!network_) network_ = std::make_unique<QNetworkAccessManager>();

  QNetworkReply* reply = network_->get(QNetworkRequest(QUrl(origin_ + QString::fromUtf8(path))));
  // The time-out covers the whole exchange, so that a server cannot keep it open by trickling.
  const QString late = QStringLiteral("%1 秒内没有回答").arg(static_cast<double>(timeOut_.count()) / 1000);
  // With the reply as its context, the timer goes when the reply is deleted.
  QTimer::singleShot(timeOut_, reply, [reply, late] { cutShort(*reply, late); });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
    // Queued, so that the abort, which emits `finished`, does not run inside the reply's own
    // `readyRead`.
    if (reply->bytesAvailable() > mostBytes)
      QMetaObject::invokeMethod(reply, [reply] { cutShort(*reply, tooLong()); }, Qt::QueuedConnection);
  });
  QObject::connect(reply, &QNetworkReply::finished, network_.get(), [reply, receiver = std::move(receiver)] {
    // Deferred, because the reply is still emitting and is read on the next line.
    reply->deleteLater();
    receiver(answerOf(*reply));
  });
}

void HttpWeb::cancelAll() {
  if (!network_) return;
  for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
    // Must precede `abort`, which would otherwise emit `finished` and call the receiver.
    reply->disconnect(network_.get());
    reply->abort();
    reply->deleteLater();
  }
}

}  // namespace kelvoran
