#pragma once

#include <array>
#include <string_view>

#include "core/controller.h"
#include "interface/presets.h"
#include "platform/control.h"

namespace kelvoran {

/// The settings. Each is a field of the record, and so is saved with the game.
class Setup : public Controller {
 public:
  /// A setting that is on or off.
  struct Switch {
    std::string_view label;
    bool GameDate::* field;
    Toggle toggle;
  };

  explicit Setup(const Links& links);

  void start() override { SetCheck(); }
  void begin() override { SetCheck(); }

  /// Shows and applies the settings as the record has them.
  void SetCheck();
  void store(const Switch& setting);
  void Set10();
  void SplitScreen();
  void DeletSaveQ();
  void DeletSaveOK();
  void OnCloseGame();

  /// The upper half is low, which leaves no room for the overlays of materials. Not saved.
  bool SplitScreenOn = false;

  Presets presets;

  Panel SetupMenu{"SetupMenu"};
  std::array<Switch, 6> switches;
  Dropdown Dropdown10{"Dropdown10"};
  Toggle Toggle10{"Toggle10"};
  Text SaveWay{"SaveWay"};
  Input Q1{"Q1"};
  Panel Delete2{"Delete2"};
  Panel StaffList{"StaffList"};

 private:
  void AboutSave();
};

}  // namespace kelvoran
