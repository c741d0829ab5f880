#pragma once

#include "core/buildings/catalogue.h"
#include "core/controller.h"
#include "core/item_controls.h"

namespace kelvoran {

struct BuildingStanding;

/// The build screen: taming the first creatures, raising buildings by hand and automatically.
class Buildings : public Controller {
 public:
  explicit Buildings(const Links& links);

  /// Redraws the screen, shows the counters and tabs that have been earned, and buys a level of each building that
  /// levels itself and can.
  void BuildCheck();

  /// A tap on a building's button.
  void SwitchBuild(Building building);
  void tame(Building creature);
  void MaxHideChange();

  LevelButton& SwitchBuildButton(Building building) { return buttons_[building]; }

  PerTaming<Button> tamingButtons;
  Button bottonMadant{"bottonMadant"};
  Button buttonCapitalismPower{"buttonCapitalismPower"};
  Button MaxHideOn{"MaxHideOn"};
  Text MaxHideOnType{"MaxHideOnType"};
  Button ButtonWork996On{"ButtonWork996On"};

 private:
  void levelUp(Building building);
  void drawActions();
  void drawHideSwitch();
  void drawTamings();
  void drawRow(Building building, const BuildingStanding& standing);

  EnumArray<Building, LevelButton, number(Building::怪人开发部) + 1> buttons_;
};

}  // namespace kelvoran
