#pragma once

#include <cstdint>
#include <span>

#include "core/controller.h"
#include "core/item_controls.h"
#include "core/state/building.h"

namespace kelvoran {

/// What permits can be spent on, level by level, beside buildings.
enum class Land : std::uint8_t { 公有用地, 万魔殿用地 };

/// The buildings that can hold a permit.
std::span<const Building> expandableBuildings();

/// The dialog 扩建许可. Nothing reaches the record until the player confirms, and nothing granted is taken back.
class Permits : public Controller {
 public:
  explicit Permits(const Links& links);

  void ExtensionOpen();
  void ExtensionSetChange(Building building);
  void ExtensionSetChangeEX(Land land);
  void ExtensionOK();

  Panel ExtensionMenu{"ExtensionMenu"};
  Text ExtensionInf{"ExtensionInf"};
  EnumArray<Building, Button, number(Building::祭坛), 1> ExtensionButton;
  EnumArray<Land, LevelButton, 2> lands;

 private:
  enum class Choice : std::uint8_t { none, chosen, granted };

  void draw();

  EnumArray<Building, Choice, number(Building::祭坛), 1> choices_;
  EnumArray<Land, int, 2> landLevels_;
  int left_ = 0;
  int limit_ = 0;
};

}  // namespace kelvoran
