#pragma once

#include "core/controller.h"
#include "core/state/game_date.h"
#include "platform/control.h"

namespace kelvoran {

/// What one level of the form costs, in points.
int pointsFor(Form form);

/// The dialog in which the points of the perk 三段变身 are spread over the three forms, once a round.
class ThreeForms : private Links {
 public:
  static constexpr int resetPrice = 1'000'000;

  explicit ThreeForms(const Links& links);

  void open();
  /// Raises the form by a level (`step` 1) or lowers it (-1). The first form keeps at least one.
  void Change三段变身(Form form, int step);
  /// Confirms. Points left over go to the first form.
  void Do三段变身();
  /// Gives the points back for chakra, once a round.
  void 重置三段变身();

  Panel ChangeMenu{"ChangeMenu"};
  Text Change0{"Change0"};
  EnumArray<Form, Text, 3, 1> levels;
  Button ChangeOK{"ChangeOK"};
  Button ChangeReset{"ChangeReset"};
  Text ChangeResetTxt{"ChangeResetTxt"};

 private:
  int& freePoints() { return TChange.elements[0]; }
  void draw();

  /// The working copy, laid out like the record's.
  decltype(GameDate::ThreeChanges) TChange;
};

}  // namespace kelvoran
