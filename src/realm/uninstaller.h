#pragma once

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

/// The four pages with which 魔王安全卫士 resists being removed. The page shown is all its state.
class Uninstaller : private Links {
 public:
  explicit Uninstaller(const Links& links);

  void open();
  // Each page's way on.
  void dismissPlea();
  void submitReason();
  void submitOptions();
  void finish();

  void Do安装最新版本();
  void Do取消卸载();

  Panel window{"SaferWindow[0]"};
  Panel pleaPage{"SaferWindow[1]"};
  Panel reasonPage{"SaferWindow[2]"};
  Panel optionsPage{"SaferWindow[3]"};
  Panel lastPage{"SaferWindow[4]"};
  Input SaferInput{"SaferInput"};
  Toggle keepProtection{"SaferToggle[0]"};
  Toggle keepWallpaper{"SaferToggle[1]"};
  Toggle declineLatest{"SaferToggle[2]"};
  Toggle praiseSuite{"SaferToggle[3]"};
  Toggle installLatest{"SaferToggle[4]"};

 private:
  /// Back to the first page, with the boxes as the suite would like them.
  void startOver();
  void turnTo(const Panel& page);
};

}  // namespace kelvoran
