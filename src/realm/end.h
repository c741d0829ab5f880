#pragma once

#include <optional>

#include "core/controller.h"
#include "core/state/prestige_items.h"
#include "platform/control.h"

namespace kelvoran {

/// The choice of an ending. A round has at most one, and goes on after it.
class End : public Controller {
 public:
  explicit End(const Links& links);

  void update(float seconds) override;

  void EndCheck();
  /// Asks for confirmation, if the ending can be chosen.
  void SwithEnd(Ending ending);
  /// Plays the ending last asked for, without testing its conditions again.
  void EndPlay();
  void showStory(Ending ending);

  Panel ENDMenu{"ENDMenu"};
  Text T1{"T1"};
  Text T2{"T2"};
  EnumArray<Ending, Button, 9, 1> ButtonEnd;
  EnumArray<Ending, Button, 9, 1> ButtonEndHelp;

  Panel EndOK{"EndOK"};
  Text OKTxt{"OKTxt"};
  Button EndOKButton{"EndOKButton"};

  Panel storyScreen{"GameEnd[0]"};
  EnumArray<Ending, Panel, 9, 1> GameEnd;

 private:
  void End确认(Ending ending);

  std::optional<Ending> asked_;
};

}  // namespace kelvoran
