#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "governance/round_plan.h"

namespace kelvoran {

struct PerkRow {
  Perk id{};
  std::optional<Perk> needs = {};
  int firstCost = 0;
  /// Each level costs this much more than the last, unless the cost `doubles`.
  int costStep = 0;
  bool doubles = false;
  int cap = 1;
  std::string_view capLabel = "已习得";
};

const PerkRow& rowOf(Perk perk);
bool unlocked(const RoundPlan& plan, Perk perk);
int nextCost(const RoundPlan& plan, Perk perk);
/// Buys the next level, if it may.
void learn(RoundPlan& plan, Perk perk);

/// One level of a transcendence skill.
struct SkillLevel {
  Skill skill{};
  int level = 1;
};

int capOf(Skill skill);
int priceOf(SkillLevel target);
/// The level that the skill's button sells next, or its last.
SkillLevel nextLevel(const RoundPlan& plan, Skill skill);
/// The names of the levels of a skill that has a button for each; empty for the other skills.
std::span<const std::string_view> tiersOf(Skill skill);
/// The name of the tier held; empty where there is none.
std::string_view tierHeld(const GameDate& g, Skill skill);

bool canLearn(const GameDate& g, const RoundPlan& plan, SkillLevel target);
/// Buys one level at the price of `target`, if it may.
void learn(const GameDate& g, RoundPlan& plan, SkillLevel target);

}  // namespace kelvoran
