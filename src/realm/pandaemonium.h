#pragma once

#include "core/controller.h"
#include "core/item_controls.h"
#include "core/state/overlord_items.h"
#include "platform/control.h"

namespace kelvoran {

struct TempleCaps;

/// The temples' tab (万魔殿): each temple has a cap of its own, and all of them share another.
class Pandaemonium : public Controller {
 public:
  explicit Pandaemonium(const Links& links);

  void update(float seconds) override;

  void levelUp(Temple temple);
  /// Refunds nothing.
  void DoLvDown(Temple temple);
  /// Shows or hides the buttons that lower the temples.
  void 降级按钮();
  /// Opens the box that explains the caps.
  void 合计等级上限();

  /// Raises the temples that level themselves as far as they will go, first to last, and draws the screen.
  void PandaemoniumCheck();
  /// Brings the record's sums of the levels up to date, and gives the caps.
  TempleCaps MaxLvCheck();

  Panel PandaemoniumMenu{"PandaemoniumMenu"};
  Text totalLv{"PandaemoniumLv[0]"};
  Button lvDownSwitch{"LvDownButton[0]"};
  EnumArray<Temple, LevelButton, 32, 1> temples;
  EnumArray<Temple, Button, 32, 1> LvDownButton;
  Panel MaxLvMSG{"MaxLvMSG"};
  Text MaxLvMSG_t{"MaxLvMSG_t"};

 private:
  bool AutoOn() const;
  bool acceptsTap();
  void raise(Temple temple);
  void PandaemoniumAuto(Temple temple, TempleCaps& caps);
  void ShowPandaemonium(Temple temple, const TempleCaps& caps);

  bool ShowLvDown = false;
  /// Keeps growing while there is nothing to refresh, so that the next refresh comes at once.
  float oneSecond = 0;
};

}  // namespace kelvoran
