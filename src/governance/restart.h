#pragma once

#include <deque>

#include "core/controller.h"
#include "governance/perks.h"
#include "governance/three_forms.h"
#include "platform/control.h"

namespace kelvoran {

/// The end of a round: the perk screen, with its pages of transcendence skills and challenges, and the step into the
/// next round. A refused purchase says nothing; the button's colour has told it already.
class Restart : public Controller {
 public:
  /// The button of a perk or a skill, with the labels at its right end.
  struct Offer {
    Button button;
    Text level;
    Text cost;
  };

  struct SkillOffer : Offer {
    Skill skill{};
    /// The level it sells; 0 where one button sells all the skill's levels.
    int tier = 0;
  };

  struct ChallengeChoice {
    Button button;
    Text state;
  };

  explicit Restart(const Links& links);

  void begin() override { GetExp(); }

  /// The notice that ends the first round.
  void RestartMSGBOX();
  /// Opens the perk screen.
  void Restart世界大战();
  void 确认重置();
  /// Begins the next round. Where that cannot be saved, the running round goes on and the plan stands.
  void DoNewGame();
  void 设置三段变身() { forms.open(); }

  void DoExp(Perk perk);
  void SExp(const SkillOffer& offer);
  void exchange();
  void SExpOpen();
  void ChallengeOpen();
  void 从世界大战开始();
  void DoChallenge(Trial trial);

  Panel ReStartPanel{"ReStartPanel"};
  Text ReStartPanelTxt{"ReStartPanelTxt"};
  Panel ReStartPanel2{"ReStartPanel2"};
  Text ReStartPanel2Txt{"ReStartPanel2Txt"};

  Panel ReStartMenu{"ReStartMenu"};
  Text GetExpTXT{"GetExpTXT"};
  Text NowExpTxt{"NowExpTxt"};
  EnumArray<Perk, Offer, 18, 1> perks;

  Button SExpSelect{"打开超越菜单"};
  Panel SExpMenu{"SExpMenu"};
  Text NowSExpTxt{"NowSExpTxt"};
  Button ButtonSChange{"兑换超越"};
  Button ButtonStartPoint{"从世界大战开始游戏"};
  Button ButtonStartPointOn{"ButtonStartPointOn"};
  std::deque<SkillOffer> skills;

  Button ChallengeSelect{"打开挑战菜单"};
  Panel ChallengeMenu{"ChallengeMenu"};
  EnumArray<Trial, ChallengeChoice, 16, 1> challenges;
  Text ChallengeScoreNow{"ChallengeScoreNow"};
  Text ChallengeScoreBuff{"ChallengeScoreBuff"};

  ThreeForms forms;

 private:
  void addSkillOffers(Skill skill);
  /// Starts the plan afresh from the record, and gives the experience that the round has earned.
  int ExpReset();
  /// The same, for a player who is looking: exactly 99 is an achievement.
  int GetExp();
  SkillLevel targetOf(const SkillOffer& offer) const;

  void ExpCheck();
  void drawPerk(Perk perk);
  void drawTranscendence();
  void drawSkill(SkillOffer& offer);
  void ShowChallenge();

  RoundPlan plan_;
};

}  // namespace kelvoran
