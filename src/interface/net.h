#pragma once

#include <string_view>

#include "core/controller.h"
#include "platform/control.h"
#include "platform/web.h"

namespace kelvoran {

/// What the game asks of its web server: the announcement and the time. Nothing waits for the answers.
class Net : public Controller {
 public:
  using Controller::Controller;
  ~Net() override;

  void begin() override;

  /// Opens the announcement, whether or not it has been read.
  void DoShowNews();
  /// Closes it, not to open by itself again until there is a newer one.
  void NoShow();

  Panel NewsWindow{"NewsWindow"};
  Text NewsTxt{"NewsTxt"};
  Text NowVer{"NowVer"};
  Text StartNetTime{"StartNetTime"};

 private:
  void Do公告();
  void showIfUnread();
  void 时间初始化();
  void GetVer();
  /// Whether the answer is a failure, which is then logged with what was asked for; the want of a server is told once.
  bool failed(const Web::Answer& answer, std::string_view asked);

  /// The number of the server's announcement, once it has told.
  int NewsID = 0;
  int TimeTry = 0;
  int NetTime = 0;
  bool toldNoServer_ = false;
};

}  // namespace kelvoran
