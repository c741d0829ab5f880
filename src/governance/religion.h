#pragma once

#include "core/controller.h"
#include "core/item_controls.h"
#include "governance/faith.h"

namespace kelvoran {

/// The faith pool, the activities that spend it, and the witch cult. It has no timer, and redraws after each action.
class Religion : public Controller {
 public:
  /// An activity's row, in which the buttons for one point and for a hundred share a place.
  struct ActivityControls {
    Row row;
    Button one;
    Button hundred;
  };

  explicit Religion(const Links& links);

  /// Contributes the faith in stock, divided by `divisor`.
  void 贡献信仰(int divisor);
  /// Faith stands at its cap, and its automatic contribution is on.
  void donateAutomatically();
  void switchAutoDonation();
  void perform(Activity activity, int points);
  void explain(std::string_view activity);
  void Change1to100();
  void 魔教等级();
  void 魔女教();

  void NewDate();

  Panel ReligionMenu{"ReligionMenu"};
  Text FaithPool{"FaithPool"};
  Button FaithAuto{"FaithAuto"};
  Text ReligionLevel{"ReligionLevel"};
  Bar ReligionLevelSlider{"ReligionLevelSlider"};
  Button Button10k{"Button10k"};
  Button Button100k{"Button100k"};
  /// The two selectors.
  Button Button1{"Button1[0]"};
  Button Button100{"Button100[0]"};
  EnumArray<Activity, ActivityControls, 9, number(Activity::做礼拜)> rites;
  LevelButton witchCult;
  Button ArcanaButton{"ArcanaButton"};

 private:
  void showBatchSize();
  void showWitchCult();

  bool mode100_ = false;
};

}  // namespace kelvoran
