/*
 * Holds the price lists and conditions of the perks and skills, and applies purchases to a
 * RoundPlan. Perks are paid from NowExp and skills from NowSEXP, and both kinds of purchase change
 * only the plan, never the save. Some conditions look at the plan, so an earlier choice in the
 * same plan can open a later one, while others look at what the save already holds.
 */
#include "governance/perks.h"

#include <algorithm>
#include <array>

#include "core/state/numbers.h"

namespace kelvoran {
namespace {

// Rows are looked up by perk, so they must stand in the order of the enum. `needs` names the perk
// that must have at least one level first; a perk without it is open from the start.
constexpr EnumArray<Perk, PerkRow, 18, 1> perks{{{
    {.id = Perk::穿越时空, .firstCost = 1},
    {.id = Perk::物资管理, .needs = Perk::穿越时空, .firstCost = 1, .costStep = 1, .cap = 99},
    {.id = Perk::工程策划, .needs = Perk::物资管理, .firstCost = 1, .doubles = true, .cap = 9},
    {.id = Perk::金融, .needs = Perk::工程策划, .firstCost = 2},
    {.id = Perk::三段变身, .needs = Perk::金融, .firstCost = 2, .costStep = 2, .cap = 9},
    {.id = Perk::节约, .needs = Perk::三段变身, .firstCost = 3, .costStep = 3, .cap = 10},
    {.id = Perk::精工, .needs = Perk::节约, .firstCost = 4, .costStep = 2, .cap = 10},
    {.id = Perk::高效, .needs = Perk::精工, .firstCost = 5, .costStep = 5, .cap = 20},
    {.id = Perk::谋略, .needs = Perk::高效, .firstCost = 1, .costStep = 1, .cap = 99},
    {.id = Perk::暴君, .needs = Perk::谋略, .firstCost = 2, .costStep = 2, .cap = 9},
    {.id = Perk::土地规划, .needs = Perk::暴君, .firstCost = 10, .costStep = 10, .cap = 10, .capLabel = "已满级"},
    {.id = Perk::建设规划, .needs = Perk::土地规划, .firstCost = 10, .costStep = 10, .cap = 10, .capLabel = "已满级"},
    {.id = Perk::权力下放, .needs = Perk::建设规划, .firstCost = 10, .costStep = 10, .cap = 10, .capLabel = "已满级"},
    {.id = Perk::神学理论, .needs = Perk::权力下放, .firstCost = 10, .costStep = 10, .cap = 10, .capLabel = "已满级"},
    {.id = Perk::环境适应, .needs = Perk::神学理论, .firstCost = 10, .costStep = 10, .cap = 10, .capLabel = "已满级"},
    {.id = Perk::无我境界, .needs = Perk::环境适应, .firstCost = 60, .costStep = 60, .cap = 3, .capLabel = "已满级"},
    {.id = Perk::善用魔才, .needs = Perk::环境适应, .firstCost = 15, .costStep = 15, .cap = 10, .capLabel = "已满级"},
    {.id = Perk::作息管理, .needs = Perk::节约, .firstCost = 1, .costStep = 1, .cap = 4, .capLabel = "已满级"},
}}};

struct SkillRow {
  // As with the perks, the rows of the table are indexed by skill and must follow the enum's
  // order.
  Skill id{};
  /// Of each level in turn, in transcendence points; 0 beyond the cap.
  std::array<int, 6> prices{};
  // One name for each level, in order; empty for skills whose levels have no names.
  std::span<const std::string_view> tiers = {};
  // Null means that the price is the only hurdle.
  bool (*condition)(const GameDate&, const RoundPlan&) = nullptr;
};

constexpr std::string_view adaptabilityTiers[] = {"真适应性", "超适应性", "极适应性",
                                                  "绝适应性", "鬼适应性", "魔适应性"};
constexpr std::string_view transcendenceTiers[] = {"超越超越", "超越超越超越", "超越超越超越超越", "禁止套娃",
                                                   "超越禁止套娃"};

bool wishedForDanger(const GameDate& g, const RoundPlan& /*plan*/) { return g.ExpDB[WishCounter::地球愿望链] >= 4; }

/// Only the first level asks for grimoires.
bool canTrainKings(const GameDate& g, const RoundPlan& plan) {
  // Grimoires already held and those this plan brings are added up, so 4 and 2 are enough. Wide
  // keeps the sum from overflowing.
  return plan.UseSExp[Skill::四天王出阵] > 0 || Wide{g.MaCode} + plan.ThisMaCode >= 6;
}

bool readyForChallenges(const GameDate& /*g*/, const RoundPlan& plan) {
  // Both parts read the plan, so levels bought a moment ago count at once.
  return plan.UseExp[Perk::精工] >= 10 && plan.UseSExp[Skill::四天王出阵] > 0;
}

bool capsuleComplete(const GameDate& g, const RoundPlan& /*plan*/) { return g.EpicBLv[EpicStructure::时间胶囊] >= 100; }

// Reads the save and not the plan: taking 四天王出阵 in this plan does not yet open 预知未来.
bool kingsFromEarlierRound(const GameDate& g, const RoundPlan& /*plan*/) { return g.SExpLv[Skill::四天王出阵] > 0; }

// The number of prices above 0 is also the skill's cap, so adding a price adds a level. The array
// has room for six.
constexpr EnumArray<Skill, SkillRow, 11> skills{{{
    {.id = Skill::时间掌握, .prices = {1}},
    {.id = Skill::大局观, .prices = {1}},
    {.id = Skill::神话学, .prices = {2}},
    {.id = Skill::适应性, .prices = {2, 3, 4, 5, 6, 7}, .tiers = adaptabilityTiers},
    {.id = Skill::超越超越, .prices = {3, 6, 9, 12, 12}, .tiers = transcendenceTiers},
    {.id = Skill::超越极限, .prices = {2}, .condition = wishedForDanger},
    {.id = Skill::历史的赞美歌, .prices = {1, 2, 3, 4, 5}},
    {.id = Skill::四天王出阵, .prices = {1, 2, 3}, .condition = canTrainKings},
    {.id = Skill::挑战自我, .prices = {1}, .condition = readyForChallenges},
    {.id = Skill::永恒的叙事诗, .prices = {5}, .condition = capsuleComplete},
    {.id = Skill::预知未来, .prices = {5}, .condition = kingsFromEarlierRound},
}}};

}  // namespace

const PerkRow& rowOf(Perk perk) { return perks[perk]; }

bool unlocked(const RoundPlan& plan, Perk perk) {
  const auto& needs = perks[perk].needs;
  return !needs || plan.UseExp[*needs] > 0;
}

int nextCost(const RoundPlan& plan, Perk perk) {
  const PerkRow& row = perks[perk];
  const int level = plan.UseExp[perk];
  // The other perks grow in a straight line: 精工 at level 3 costs 4 + 2 * 3 = 10 for the next
  // level.
  if (row.doubles) return grownPrice(static_cast<float>(row.firstCost), 2, level);
  return saturate(row.firstCost + Wide{row.costStep} * level);
}

void learn(RoundPlan& plan, Perk perk) {
  // Taken before the level goes up, because the price depends on the level held.
  const int cost = nextCost(plan, perk);
  // A purchase that is locked, at its cap or too dear is dropped without a word. Having exactly
  // the cost is enough.
  if (!unlocked(plan, perk) || plan.UseExp[perk] >= perks[perk].cap || plan.NowExp < cost) return;
  gain(plan.NowExp, -Wide{cost});
  ++plan.UseExp[perk];
}

int capOf(Skill skill) {
  // The prices of 四天王出阵 are 1, 2, 3 and then zeros, which gives a cap of 3.
  return static_cast<int>(std::ranges::count_if(skills[skill].prices, [](int price) { return price > 0; }));
}

// Levels count from 1 and prices from 0. at() throws for a level below 1 or above 6.
int priceOf(SkillLevel target) { return skills[target.skill].prices.at(static_cast<std::size_t>(target.level - 1)); }

SkillLevel nextLevel(const RoundPlan& plan, Skill skill) {
  // With nothing held this is level 1. At the cap it stays on the last level: 3 of 3 gives min(3,
  // 2) + 1 = 3, which canLearn() then refuses as already held.
  return {.skill = skill, .level = std::clamp(plan.UseSExp[skill], 0, capOf(skill) - 1) + 1};
}

std::span<const std::string_view> tiersOf(Skill skill) { return skills[skill].tiers; }

std::string_view tierHeld(const GameDate& g, Skill skill) {
  const auto tiers = tiersOf(skill);
  const int level = g.SExpLv[skill];
  // Reads the save, so it names the tier in force and not one just planned. 适应性 at level 2 gives
  // "超适应性"; level 0, or a skill without tiers, gives an empty text.
  return level >= 1 && level <= std::ssize(tiers) ? tiers[static_cast<std::size_t>(level - 1)] : "";
}

bool canLearn(const GameDate& g, const RoundPlan& plan, SkillLevel target) {
  const auto condition = skills[target.skill].condition;
  // Requiring a level below the target keeps the same level from being bought twice.
  return plan.UseSExp[target.skill] < target.level && plan.NowSEXP >= priceOf(target) &&
         (!condition || condition(g, plan));
}

void learn(const GameDate& g, RoundPlan& plan, SkillLevel target) {
  if (!canLearn(g, plan, target)) return;
  plan.NowSEXP -= priceOf(target);
  // Adds one level but charges the price of the target, so the target has to be the level right
  // after the one held, as nextLevel() gives it.
  ++plan.UseSExp[target.skill];
}

}  // namespace kelvoran
