/*
 * Exercises the HTTP client over real loopback sockets, with a small Qt server playing the other
 * end. Each test sets the canned response, then starts a request whose callback stores the answer
 * in the fixture. Both ends make progress only while the Qt event loop runs, so tests wait by
 * spinning it rather than by blocking.
 */
#include "desktop/http_web.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <array>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace kelvoran {
namespace {

using namespace std::chrono_literals;

// The length counts bytes, not characters: in UTF-8 the two characters 公告 add 6. It marks where
// the body ends, since the server keeps the connection open.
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
        // A request may arrive in pieces, so the reply waits for the blank line that ends a GET's
        // headers.
        if (request.ends_with("\r\n\r\n")) client->write(QByteArray::fromStdString(response));
      });
    });
    // The system picks a free port during listen, so it can be read only afterwards.
    host = cat("127.0.0.1:", int{server.serverPort()});
  }

  void ask(Web& web) {
    answers.clear();
    web.get("/news?type=txt", [this](const Web::Answer& answer) { answers.push_back(answer); });
  }

  Web::Answer fetch(std::chrono::milliseconds timeOut = 60s) {
    HttpWeb web(host, timeOut);
    ask(web);
    // The default wait is 5 seconds, well under the 60-second time-out, so a missing answer fails
    // here and at(0) then throws.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !answers.empty(); }));
    return answers.at(0);
  }

  // QCoreApplication keeps a reference to the count, so both arguments are declared before it and
  // outlive it. The server follows because it needs the application.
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
  EXPECT_EQ(*fetch(), "<color=red>公告</color>\n");
  EXPECT_TRUE(request.starts_with("GET /news?type=txt HTTP/1.1"));
}

TEST_F(WebServer, AnErrorPageOrAFloodIsAFailureThatSaysWhatCameBack) {
  const std::string flood(HttpWeb::mostBytes + 1, 'x');
  const std::pair<std::string, std::string_view> cases[] = {
      {page(404, "gone"), "服务器回答 HTTP 404"},
      {page(500, "oops"), "服务器回答 HTTP 500"},
      {page(300, "choose"), "服务器回答 HTTP 300"},
      {page(200, flood), "回答超过 65536 字节"},
      {cat("HTTP/1.1 200 OK\r\n\r\n", flood), "回答超过 65536 字节"}};
  for (const auto& [each, reason] : cases) {
    response = each;
    const Web::Answer answer = fetch();
    EXPECT_FALSE(answer) << each.substr(0, 40);
    EXPECT_EQ(answer.failure(), cat(reason, "（http://", host, "/news?type=txt）")) << each.substr(0, 40);
  }
}

TEST_F(WebServer, SilenceARefusalAndNoHostAreFailuresThatSayWhy) {
  // The response is still empty, so the server accepts the request but sends nothing.
  EXPECT_TRUE(fetch(50ms).failure().starts_with("0.05 秒内没有回答（"));
  // The host keeps the old port, where nothing listens any more.
  server.close();
  const Web::Answer refused = fetch();
  EXPECT_FALSE(refused);
  EXPECT_TRUE(refused.failure().starts_with("Connection refused（")) << refused.failure();
  EXPECT_TRUE(refused.asked());
  host.clear();
  const Web::Answer none = fetch();
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.asked());
  // In the log of every run of a build without a server, so in both languages.
  EXPECT_TRUE(none.failure().starts_with("没有设置服务器（构建设置 KELVORAN_WEB_HOST 为空）")) << none.failure();
  EXPECT_NE(none.failure().find("\nNo server is set (the build setting KELVORAN_WEB_HOST is empty)"),
            std::string::npos);
}

TEST_F(WebServer, ACancelledRequestIsNeverAnswered) {
  response = page(200, "8");
  HttpWeb web(host, 50ms);
  ask(web);
  web.cancelAll();
  // One asked after it is answered after it would have been, by the server or by the time-out.
  bool later = false;
  web.get("/news?type=txt", [&later](const Web::Answer& /*answer*/) { later = true; });
  ASSERT_TRUE(QTest::qWaitFor([&later] { return later; }));
  // Runs pending deleteLater calls first, so an answer given during destruction would be caught
  // too.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace kelvoran
