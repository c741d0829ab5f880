/*
 * Fills the challenge dialog from the record and ends a challenge in two steps. ChallengeStop only
 * asks and ties the chosen challenge to the confirming button; ChallengeStopOK clears it in the
 * record and draws the list again, so the score shown no longer includes it.
 */
#include "research/challenges.h"

#include "governance/memory.h"
#include "help/help.h"
#include "research/challenge_score.h"

namespace kelvoran {
namespace {

/// The score that earns the achievement 逆流而上.
constexpr int heroicScore = 150;

}  // namespace

Challenges::Challenges(const Links& links) : Links(links) {
  for (const Trial trial : all<Trial>()) {
    ChallengeList[trial].named(cat("ChallengeList[", number(trial), "]")).hide();
    ChallengeWin[trial].named(cat("ChallengeWin[", number(trial), "]"));
  }
}

void Challenges::ChallengeOpen() {
  ChallengeMenu.show();
  noChallenge.show();
  for (const Trial trial : all<Trial>()) {
    ChallengeWin[trial].setText(fulfilled(gameDate, trial) ? "<color='green'>已达成</color>" : "未达成");
    ChallengeList[trial].setVisible(gameDate.under(trial));
    // The notice was shown before the loop, so a single challenge in force is enough to hide it.
    if (gameDate.under(trial)) noChallenge.hide();
  }
  const int score = ChallengeScore(gameDate);
  ChallengeScoreNow.write("当前挑战分：", score, "\n挑战分收益：经验+", challengeExperience(score), "  魔典+",
                          ChallengeScoreMC(score));
  if (score >= heroicScore) useMemory.award(Achievement::逆流而上);
}

void Challenges::ChallengeStop(Trial trial) {
  ChallengeStopMenu.show();
  ChallengeStopTxt.write("你将退出挑战", nameOf(trial));
  ChallengeStopButton.onAction([this, trial] { ChallengeStopOK(trial); });
}

void Challenges::ChallengeStopOK(Trial trial) {
  // The action being cleared is the one that called this. The challenge was passed by value and so
  // outlives it.
  ChallengeStopButton.onAction({});
  gameDate.Challenge[trial] = 0;
  useHelp.GetHelp(cat("已结束挑战", nameOf(trial)));
  ChallengeOpen();
  ChallengeStopMenu.hide();
}

}  // namespace kelvoran
