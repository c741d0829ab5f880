/*
 * Leads the player through four pages, one visible at a time, and gives way only on the last. The
 * boxes start out so that simply pressing on ends in an upgrade; getting through takes
 * declineLatest on, then keepProtection and installLatest off.
 */
#include "realm/uninstaller.h"

#include "core/state/game_date.h"
#include "governance/memory.h"
#include "help/help.h"

namespace kelvoran {
namespace {

constexpr int shortestReason = 50;

/// In 16-bit units, as phones count: a Chinese character is one, most emoji are two.
int lengthOf(std::string_view utf8) {
  int length = 0;
  for (const char unit : utf8) {
    const auto byte = static_cast<unsigned char>(unit);
    // Continuation bytes of UTF-8 are skipped. A lead byte from 0xF0 up starts a four-byte
    // character, which takes two 16-bit units, so "魔A" and one emoji make 1 + 1 + 2 = 4.
    if ((byte & 0xC0U) != 0x80U) length += byte >= 0xF0U ? 2 : 1;
  }
  return length;
}

}  // namespace

Uninstaller::Uninstaller(const Links& links) : Links(links) { startOver(); }

void Uninstaller::open() {
  startOver();
  window.show();
}

void Uninstaller::startOver() {
  SaferInput.setText("");
  for (Toggle* box : {&keepProtection, &installLatest}) box->setOn(true);
  for (Toggle* box : {&keepWallpaper, &declineLatest, &praiseSuite}) box->setOn(false);
  turnTo(pleaPage);
}

void Uninstaller::dismissPlea() { turnTo(reasonPage); }

void Uninstaller::submitReason() {
  if (lengthOf(SaferInput.text()) < shortestReason) {
    useHelp.GetHelp("卸载理由不足50字");
  } else {
    turnTo(optionsPage);
  }
}

void Uninstaller::submitOptions() {
  // Tested first, so keepProtection has no say until the new version is declined.
  if (!declineLatest.isOn()) {
    Do安装最新版本();
  } else if (keepProtection.isOn()) {
    Do取消卸载();
  } else {
    turnTo(lastPage);
  }
}

void Uninstaller::finish() {
  if (installLatest.isOn()) {
    Do安装最新版本();
    return;
  }
  window.hide();
  // Also takes the wish 卸载魔王安全卫士 off the dragon's menu, since that needs Safer above 0.
  gameDate.Safer = 0;
  useMemory.award(Achievement::什么破软件);
}

void Uninstaller::Do安装最新版本() {
  window.hide();
  useHelp.GetHelp("魔王安全卫士已升级到了最新版本，继续为您提供全面的游戏保护");
}

void Uninstaller::Do取消卸载() {
  window.hide();
  useHelp.GetHelp("卸载已取消，魔王安全卫士将继续为您提供全面的游戏保护");
}

void Uninstaller::turnTo(const Panel& page) {
  for (Panel* each : {&pleaPage, &reasonPage, &optionsPage, &lastPage}) each->setVisible(each == &page);
}

}  // namespace kelvoran
