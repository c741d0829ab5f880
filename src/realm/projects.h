#pragma once

#include <optional>

#include "core/state/game_date.h"

namespace kelvoran {

/// No project but 豆腐渣工程 rises beyond this level.
inline constexpr int topProjectLevel = 5'000;

struct ProjectRow {
  Project id;
  Resource fedWith;
  int firstCost;  ///< doubles with each level
  std::optional<Achievement> atLevelFive = {};
};

const ProjectRow& rowOf(Project project);
/// Faith and chakra feed none of these.
std::optional<Project> projectFedWith(Resource resource);

/// What a project's next level takes in all.
int levelCost(const GameDate& g, Project project);
/// 潘多拉魔盒, in crafted materials of any kind.
int pandoraCost(const GameDate& g);
/// 精神时间屋, in chakra.
int timeChamberCost(const GameDate& g);
/// 豆腐渣工程, in resources of any kind.
int shoddyWorksCost(const GameDate& g);

bool isMaxed(const GameDate& g, Project project);

/// The part of a stock that one investment offers. A debt offers nothing.
int investedShare(int stock, int divisor);
/// As much of an offer as the next level still lacks.
int amountTaken(const Progress& progress, int cost, int offer);
/// Moves that amount from the stock into the project. True if it completes a level, which is never more than one.
bool invest(Progress& progress, int cost, int& stock, int offer);

/// 平衡发展: the projects up to 超魔导锅炉 stand at one level, of 10 or more.
bool projectsBalanced(const GameDate& g);
/// 面子工程: 豆腐渣工程 is eight levels ahead of every project but 调停局.
bool shoddyWorksTower(const GameDate& g);

}  // namespace kelvoran
