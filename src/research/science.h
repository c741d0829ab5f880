#pragma once

#include "core/controller.h"
#include "core/state/tech.h"
#include "platform/control.h"
#include "research/challenges.h"
#include "research/duels.h"
#include "research/invasions.h"
#include "research/penalties.h"

namespace kelvoran {

/// The research screen (科学) and the military screen (军事).
class Science : public Controller {
 public:
  explicit Science(const Links& links);

  void update(float seconds) override;
  /// Redraws both screens, and unlocks what conquests and duels have earned.
  void refresh();

  /// A tap on the button of a research item or a milestone.
  void SwitchScience(Tech tech);
  /// The player has read the warning of 次元超越 and crosses over.
  void 探索次元();

  /// Explains the penalty in force on the military screen. Every production tick runs it.
  void showPenalty();
  /// The repulsion that the last tick was produced under.
  const Repulsion& lastRepulsion() const { return lastRepulsion_; }

  Invasions invasions;
  Duels duels;
  Challenges challenges;

  Panel ScienceMenu{"ScienceMenu"};
  Panel TacticsMenu{"TacticsMenu"};
  EnumArray<Tech, Button, techCount> buttons;
  /// In the list of research once nothing is left to research there, which would otherwise look as if it had failed to
  /// show.
  Text AllResearched{"AllResearched"};
  /// The warning before the dimension is crossed.
  Panel T25P{"T25P"};

  Button ChakraButton{"ChakraButton"};
  Button AutoBuildButton{"AutoBuildButton"};
  /// The hero hunt.
  Button buttonTacticsEX2{"buttonTacticsEX2"};
  Button buttonADOn{"buttonADOn"};
  Button ThreeChangesButton{"ThreeChangesButton"};
  /// The endings, before and after this round has had one.
  Button buttonTacticsEND{"buttonTacticsEND"};
  Button buttonTacticsEND2{"buttonTacticsEND2"};
  Button ButtonSituation{"ButtonSituation"};
  Button ButtonChallenge{"ButtonChallenge"};

  Row HumanAttackButton{"HumanAttackButton"};
  Text HumanAttackTxt{"HumanAttackTxt"};
  Row DimensionAttack{"DimensionAttack"};
  Text DimensionAttackTxt{"DimensionAttackTxt"};

 private:
  void ScienceCheck();
  void showSideButtons();

  void choose(Tech tech);
  void refuse(Tech tech);
  void buy(Tech tech);
  void followUp(Tech tech);

  /// Seconds since the last refresh. It runs on while both screens are closed.
  float oneSecond_ = 0;
  Repulsion lastRepulsion_;
};

}  // namespace kelvoran
