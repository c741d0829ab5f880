#include "desktop/http_web.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <utility>

namespace kelvoran {
namespace {

QString originOf(std::string_view host) {
  const QString given = QString::fromUtf8(host);
  return given.isEmpty() || given.contains(u"://") ? given : QStringLiteral("http://") + given;
}

Web::Answer answerOf(QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply.error() != QNetworkReply::NoError || status / 100 != 2 || reply.bytesAvailable() > HttpWeb::mostBytes) {
    return std::nullopt;
  }
  return QString::fromUtf8(reply.readAll()).toStdString();
}

}  // namespace

HttpWeb::HttpWeb(std::string_view host, std::chrono::milliseconds timeOut)
    : origin_(originOf(host)), timeOut_(timeOut) {}

HttpWeb::~HttpWeb() { cancelAll(); }

void HttpWeb::get(std::string_view path, Receiver receiver) {
  if (origin_.isEmpty()) {
    receiver(std::nullopt);
    return;
  }
  if (!network_) network_ = std::make_unique<QNetworkAccessManager>();

  QNetworkReply* reply = network_->get(QNetworkRequest(QUrl(origin_ + QString::fromUtf8(path))));
  // The time-out covers the whole exchange, so that a server cannot keep it open by trickling.
  QTimer::singleShot(timeOut_, reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
    if (reply->bytesAvailable() > mostBytes)
      QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
  });
  QObject::connect(reply, &QNetworkReply::finished, network_.get(), [reply, receiver = std::move(receiver)] {
    reply->deleteLater();
    receiver(answerOf(*reply));
  });
}

void HttpWeb::cancelAll() {
  if (!network_) return;
  for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
    reply->disconnect(network_.get());
    reply->abort();
    reply->deleteLater();
  }
}

}  // namespace kelvoran
