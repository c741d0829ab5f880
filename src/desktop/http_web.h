#pragma once

#include <QString>
#include <chrono>
#include <memory>

#include "platform/web.h"

class QNetworkAccessManager;

namespace kelvoran {

/// Asks a real server. The network is not touched until there is something to ask of one.
class HttpWeb final : public Web {
 public:
  static constexpr qint64 mostBytes = 65'536;

  /// `host` is "name", "name:port" or the start of a URL. Without one, every request fails at once, unsent.
  explicit HttpWeb(std::string_view host, std::chrono::milliseconds timeOut = std::chrono::seconds{10});
  ~HttpWeb() override;

  void get(std::string_view path, Receiver receiver) override;
  void cancelAll() override;

 private:
  QString origin_;
  std::chrono::milliseconds timeOut_;
  std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace kelvoran
