#pragma once

#include "core/controller.h"
#include "core/item_controls.h"
#include "core/state/overlord_items.h"
#include "platform/control.h"
#include "realm/dragon.h"
#include "realm/uninstaller.h"

namespace kelvoran {

/// The tab 霸业: the buildings paid for in crafted materials, and the dragon balls.
class Overlord : public Controller {
 public:
  explicit Overlord(const Links& links);

  void update(float seconds) override;

  void OverlordCheck();
  /// Runs the handler of a control of this screen: automatic level-ups wait, and what it has changed is drawn.
  void SwitchOverlord(const Action& handler);

  /// Silent at the cap.
  void levelUp(Facility facility);
  /// Explains the search for the kind being collected.
  void 龙珠();
  void 召唤神龙();
  void SetMiracle();

  Panel OverlordMenu{"OverlordMenu"};
  Button MiracleNumOn{"MiracleNumOn"};
  EnumArray<Facility, LevelButton, 34, 1> facilities;
  Button SitennouGrow{"SitennouGrow"};

  Button bottonOverlord3A{"龙珠"};
  Button bottonOverlord3B{"召唤神龙"};
  Text DBName1{"DBName1"};
  Text DBName2{"DBName2"};
  Text levelOverlord3{"levelOverlord3"};
  Dragon earthDragon;
  Dragon namekDragon;

  Button buttonSafer{"魔王安全卫士"};
  Uninstaller uninstaller{*this};
  Button buttonAIcore{"buttonAIcore"};
  Text AIcoreTxt{"AIcoreTxt"};

 private:
  /// Nothing here is paid for in grimoires, so the overlay leaves them out.
  void TopMiracle();
  void EventAppear(Facility facility);
  void showDragonBalls();
  void celebrate(Facility facility);
  Dragon& currentDragon();

  /// Keeps growing while the tab is closed, so that the next refresh comes at once.
  float oneSecond = 0;
};

}  // namespace kelvoran
