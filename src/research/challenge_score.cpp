/*
 * Works out what the challenges in force are worth in this round. A table gives each one a score
 * and one of two goals, fulfilled checks the goal against the record, and ChallengeScore adds up
 * the rows that pass. The sum is then handed to ChallengeScoreMC, which turns it into grimoires.
 */
#include "research/challenge_score.h"

#include <algorithm>
#include <array>

namespace kelvoran {
namespace {

/// How far a round must come for a challenge to count.
enum class Goal { quantumMechanics, duels };

// Compared with VSNo, which goes up after a retreat as well as after a win.
constexpr int duelsToWin = 25;

struct Terms {
  Trial id;
  int score = 0;
  Goal goal = Goal::quantumMechanics;
};

// Rows are looked up by position, so they must keep the order of the enum, starting at 盗版横行.
constexpr EnumArray<Trial, Terms, number(Trial::命运暴走), number(Trial::盗版横行)> terms{{{
    {.id = Trial::盗版横行, .score = 10},
    {.id = Trial::工作你就输了, .score = 40},
    {.id = Trial::战斗力只有5的渣渣, .score = 20},
    {.id = Trial::强敌, .score = 30, .goal = Goal::duels},
    {.id = Trial::水土不服, .score = 20, .goal = Goal::duels},
    {.id = Trial::党争, .score = 20, .goal = Goal::duels},
    {.id = Trial::浪费, .score = 20},
    {.id = Trial::瓶颈, .score = 20},
    {.id = Trial::发展困难, .score = 30},
    {.id = Trial::懒癌, .score = 20},
    {.id = Trial::文化审查, .score = 20},
    {.id = Trial::库存紧张, .score = 30},
    {.id = Trial::无魔神论, .score = 20},
    {.id = Trial::无氪玩家, .score = 30},
    {.id = Trial::土地公有, .score = 10},
    {.id = Trial::命运暴走, .score = 60},
}}};

/// Each of these scores is worth one more grimoire.
constexpr std::array grimoireSteps{30, 50, 70, 100, 130, 150};

}  // namespace

int scoreOf(Trial trial) { return terms[trial].score; }

bool fulfilled(const GameDate& g, Trial trial) {
  if (g.Challenge[trial] != 1) return false;
  return terms[trial].goal == Goal::duels ? g.VSNo >= duelsToWin : g.done(Tech::量子力学);
}

int ChallengeScore(const GameDate& g) {
  int score = 0;
  for (const Terms& row : terms) {
    if (fulfilled(g, row.id)) score += row.score;
  }
  return score;
}

// Counts the steps reached: 70 passes 30, 50 and 70 and gives 3, while anything from 150 up gives
// 6.
int ChallengeScoreMC(int score) {
  return static_cast<int>(std::ranges::count_if(grimoireSteps, [score](int step) { return score >= step; }));
}

}  // namespace kelvoran
