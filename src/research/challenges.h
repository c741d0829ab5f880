#pragma once

#include "core/controller.h"
#include "core/state/military_items.h"
#include "platform/control.h"

namespace kelvoran {

/// The dialog that lists the challenges in force, scores them and lets the player give one up.
class Challenges : Links {
 public:
  explicit Challenges(const Links& links);

  void ChallengeOpen();
  /// Asks whether the player really wants to give the challenge up.
  void ChallengeStop(Trial trial);

  Panel ChallengeMenu{"ChallengeMenu"};
  Text ChallengeScoreNow{"ChallengeScoreNow"};
  Text noChallenge{"ChallengeList[0]"};
  EnumArray<Trial, Row, number(Trial::命运暴走), 1> ChallengeList;
  EnumArray<Trial, Text, number(Trial::命运暴走), 1> ChallengeWin;

  Panel ChallengeStopMenu{"ChallengeStopMenu"};
  Text ChallengeStopTxt{"ChallengeStopTxt"};
  Button ChallengeStopButton{"ChallengeStopButton"};

 private:
  void ChallengeStopOK(Trial trial);
};

}  // namespace kelvoran
