#include "desktop/http_web.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <array>
#include <vector>

#include "platform/text.h"

namespace kelvoran {
namespace {

using namespace std::chrono_literals;

std::string page(int status, std::string_view body) {
  return cat("HTTP/1.1 ", status, " Status\r\nContent-Length: ", std::ssize(body), "\r\n\r\n", body);
}

/// A server on loopback that sends `response` to each request, and never hangs up.
class WebServer : public testing::Test {
 protected:
  WebServer() {
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      QTcpSocket* client = server.nextPendingConnection();
      QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
        request += client->readAll().toStdString();
        if (request.ends_with("\r\n\r\n")) client->write(QByteArray::fromStdString(response));
      });
    });
    host = cat("127.0.0.1:", int{server.serverPort()});
  }

  void ask(Web& web) {
    answers.clear();
    web.get("/news?type=txt", [this](const Web::Answer& answer) { answers.push_back(answer); });
  }

  Web::Answer fetch(std::chrono::milliseconds timeOut = 60s) {
    HttpWeb web(host, timeOut);
    ask(web);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !answers.empty(); }));
    return answers.at(0);
  }

  int argumentCount = 0;
  std::array<char*, 1> arguments{};
  QCoreApplication application{argumentCount, arguments.data()};
  QTcpServer server;
  std::string host;
  std::string request;
  std::string response;
  std::vector<Web::Answer> answers;
};

TEST_F(WebServer, APageArrivesAsItWasSent) {
  response = page(200, "<color=red>公告</color>\n");
  EXPECT_EQ(fetch(), "<color=red>公告</color>\n");
  EXPECT_TRUE(request.starts_with("GET /news?type=txt HTTP/1.1"));
}

TEST_F(WebServer, AnErrorPageOrAFloodIsAFailure) {
  const std::string flood(HttpWeb::mostBytes + 1, 'x');
  for (const std::string& each : {page(404, "gone"), page(500, "oops"), page(300, "choose"), page(200, flood),
                                  cat("HTTP/1.1 200 OK\r\n\r\n", flood)}) {
    response = each;
    EXPECT_EQ(fetch(), std::nullopt) << each.substr(0, 40);
  }
}

TEST_F(WebServer, SilenceARefusalAndNoHostAreFailures) {
  EXPECT_EQ(fetch(50ms), std::nullopt);
  server.close();
  EXPECT_EQ(fetch(), std::nullopt);
  host.clear();
  EXPECT_EQ(fetch(), std::nullopt);
}

TEST_F(WebServer, ACancelledRequestIsNeverAnswered) {
  response = page(200, "8");
  HttpWeb web(host, 50ms);
  ask(web);
  web.cancelAll();
  QTest::qWait(100);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace kelvoran
