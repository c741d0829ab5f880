/*
 * Asks the web server for the announcement's number, its text and the time, and shows what comes
 * back. The answers arrive in callbacks that write to the members, and each passes through failed
 * before its content is read. The number is fetched first, since whether the text opens by itself
 * depends on comparing NewsID with the saved gameDate.NewsRead.
 */
#include "interface/net.h"

#include <algorithm>

#include "core/state/game_date.h"
#include "platform/device.h"
#include "platform/parse.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "platform/web.h"
#include "settings.h"

namespace kelvoran {
namespace {

constexpr std::string_view newsNumberPath = "/vesk/gonggao.php?type=id";
constexpr std::string_view newsTextPath = "/vesk/gonggao.php?type=txt";
constexpr std::string_view timePath = "/vesk/time.php";

constexpr int mostTimeTries = 5;

}  // namespace

// Returns true for every failure, also for those it no longer logs, so callers can rely on it
// before they dereference the answer.
bool Net::failed(const Web::Answer& answer, std::string_view asked) {
  if (answer) return false;
  if (answer.asked()) {
    platform.device.log(cat("获取", asked, "失败：", answer.failure()));
  } else if (!toldNoServer_) {
    // That is how the game was built, not something going wrong: the web's own words say so, once.
    toldNoServer_ = true;
    platform.device.log(answer.failure());
  }
  return true;
}

// The callbacks hold this, so none may run once the object is gone.
Net::~Net() { platform.web.cancelAll(); }

void Net::begin() {
  Do公告();
  时间初始化();
  GetVer();
}

void Net::Do公告() {
  platform.web.get(newsNumberPath, [this](const Web::Answer& answer) {
    if (failed(answer, "公告编号")) return;
    // An answer that is no number leaves NewsID as it was, and the text is not asked for.
    if (const std::optional<int> id = parseInt(*answer)) {
      NewsID = *id;
      showIfUnread();
    }
  });
}

void Net::showIfUnread() {
  platform.web.get(newsTextPath, [this](const Web::Answer& answer) {
    // With NewsRead at 7, announcement 7 stays shut and 8 opens.
    if (failed(answer, "公告") || gameDate.NewsRead >= NewsID) return;
    NewsTxt.setText(*answer);
    NewsWindow.show();
  });
}

void Net::DoShowNews() {
  NewsTxt.setText("正在获取公告…");
  NewsWindow.show();
  platform.web.get(newsTextPath, [this](const Web::Answer& answer) {
    NewsTxt.setText(failed(answer, "公告") ? "网络错误" : *answer);
  });
}

void Net::NoShow() {
  // The number may never have arrived.
  gameDate.NewsRead = std::max(gameDate.NewsRead, NewsID);
  NewsWindow.hide();
}

void Net::时间初始化() {
  // A NetTime of 0 stands for no time yet. TimeTry counts requests sent, not failures, and each
  // call sends at most one.
  if (NetTime != 0 || TimeTry >= mostTimeTries) return;
  ++TimeTry;
  platform.web.get(timePath, [this](const Web::Answer& answer) {
    if (failed(answer, "网络时间")) {
      StartNetTime.write("获取网络时间失败，重试次数", TimeTry);
    } else if (const std::optional<int> time = parseInt(*answer)) {
      NetTime = *time;
      StartNetTime.setText("获取网络时间成功");
    }
  });
}

void Net::GetVer() { NowVer.write("当前版本：", settings::version); }

}  // namespace kelvoran
