/*
 * Holds the rules for training the kings: when they are open, what a level costs, which skills
 * each king has and whether a skill can be learned. Skill points are not stored; they are derived
 * on each call from the king's level and the skills already learned. All functions only read the
 * state, so spending and raising levels is left to the caller.
 */
#include "realm/kings.h"

#include <algorithm>

#include "core/state/numbers.h"

namespace kelvoran {
namespace {

// Returned as the cost when no further level is allowed. It still fits in an int.
constexpr int experienceAtCap = 2'000'000'000;

// Rows of one king must stay together and the kings in ascending order, because skillsOf finds
// them with a binary search.
constexpr KingSkillRow skillRows[] = {
    {.id = KingSkill::暴力法师, .permanent = true},
    {.id = KingSkill::魔力生成, .levels = 3},
    {.id = KingSkill::真核融术,
     .grimoires = 2,
     .points = 4,
     .condition = [](const GameDate& g) { return g.done(Tech::核融术); }},
    {.id = KingSkill::梅拉盖亚,
     .grimoires = 3,
     .points = 6,
     .permanent = true,
     .condition = [](const GameDate& g) { return g.chakraBuff3[Mastery::爆裂魔法精通] >= 100; }},
    {.id = KingSkill::邪眼魔女_冻结的波动},
    {.id = KingSkill::工作汇报炼, .grimoires = 3},
    {.id = KingSkill::摄魂术, .permanent = true},
    {.id = KingSkill::信仰生成, .levels = 3},
    {.id = KingSkill::扎拉奇玛, .levels = 2, .grimoires = 2, .points = 2},
    {.id = KingSkill::魔教仪式, .levels = 3, .grimoires = 3, .permanent = true},
    {.id = KingSkill::无欲使徒_冻结的波动},
    {.id = KingSkill::工作汇报神, .grimoires = 3, .permanent = true},
    {.id = KingSkill::魔力供给, .permanent = true},
    {.id = KingSkill::演算生成, .levels = 3},
    {.id = KingSkill::元素分馏, .levels = 2, .grimoires = 2, .points = 2},
    {.id = KingSkill::禁断科学, .grimoires = 3, .points = 6, .permanent = true},
    {.id = KingSkill::魔导白学家_冻结的波动},
    {.id = KingSkill::工作汇报膜, .grimoires = 3},
    {.id = KingSkill::工业的血液, .permanent = true},
    {.id = KingSkill::有机工业, .levels = 3},
    {.id = KingSkill::偶像事务所, .levels = 2, .grimoires = 2, .points = 2},
    {.id = KingSkill::社员保障, .grimoires = 2, .points = 6},
    {.id = KingSkill::绿色恶魔_冻结的波动},
    {.id = KingSkill::工作汇报营, .grimoires = 3},
    {.id = KingSkill::自律生产, .permanent = true},
    {.id = KingSkill::电力生成, .levels = 3},
    {.id = KingSkill::光束兵器, .levels = 2, .grimoires = 2, .points = 2},
    {.id = KingSkill::自爆的艺术,
     .grimoires = 2,
     .points = 6,
     .condition = [](const GameDate& g) { return g.done(Tech::自爆开关); }},
    {.id = KingSkill::Ω_冻结的波动},
    {.id = KingSkill::工作汇报械, .grimoires = 3},
};

}  // namespace

bool kingsOpen(const GameDate& g) { return g.SExpLv[Skill::四天王出阵] > 0 && g.FourKingLevel > 4; }

// The cards stand in the order of King, and the array's index starts at 邪眼魔女 rather than at 0.
Card cardOf(King king) {
  constexpr EnumArray<King, Card, 5, number(King::邪眼魔女)> cards{
      {Card::魔术师, Card::教皇, Card::恋人, Card::恶魔, Card::战车}};
  return cards[king];
}

// With 四天王出阵 at 1 the limit is 5, or 6 once the king has learned the freezing wave.
int MaxGrow(const GameDate& g, King king) {
  if (!kingsOpen(g)) return 0;
  const bool freezes = g.SitennouSkill[skillOf(king, KingSlot::freezingWave)] >= 1;
  return saturate(Wide{g.SExpLv[Skill::四天王出阵]} + 4 + (freezes ? 1 : 0));
}

// Puts the king's name in front and cuts the ending 修炼. If the ending is absent, rfind gives npos
// and substr keeps the whole name.
std::string trainingName(KingSkill training) {
  const std::string_view name = nameOf(training);
  return std::string(nameOf(kingOf(training))).append(name.substr(0, name.rfind("修炼")));
}

// Past both thresholds the chamber's level takes the place of the mastery and is not added to it.
// Mastery 12 gives 22 with the chamber at 8, and 40 with it at 30.
int kingLevelCap(const GameDate& g) {
  const int mastery = g.chakraBuff3[Mastery::四天王精通];
  const int chamber = g.EngineerEX2.level;
  return saturate(Wide{10} + (mastery >= 10 && chamber > 10 ? chamber : mastery));
}

// The cost of leaving the current level. The offsets keep the curve rising across brackets: level
// 4 costs 5,000, level 5 costs 10,000, level 9 costs 50,000, level 10 costs 100,000, level 19
// costs 550,000 and level 20 costs 600,000.
int EXPCost(const GameDate& g, King king) {
  const Wide level = g.SitennouLv[king];
  if (level >= kingLevelCap(g)) return experienceAtCap;
  if (level < 5) return saturate(1'000 * (level + 1));
  if (level < 10) return saturate(10'000 * (level - 4));
  if (level < 20) return saturate(50'000 * (level - 8));
  return saturate(100'000 * (level - 14));
}

// The span points into the constant table, so it stays valid and costs no copy.
std::span<const KingSkillRow> skillsOf(King king) {
  return std::ranges::equal_range(skillRows, king, {}, [](const KingSkillRow& row) { return kingOf(row.id); });
}

// A king earns one point per level. Learning level n of a skill costs n times its points, so two
// levels of 扎拉奇玛 take 2 + 4 = 6 and leave a king of level 10 with 4.
int pointsLeft(const GameDate& g, King king) {
  Wide left = g.SitennouLv[king];
  for (const KingSkillRow& skill : skillsOf(king)) {
    const int level = std::clamp(g.SitennouSkill[skill.id], 0, skill.levels);
    left -= skill.points * level * (level + 1) / 2;
  }
  return saturate(left);
}

// Must agree with the sum in pointsLeft, which adds up these same steps.
int pointsToLearn(const GameDate& g, const KingSkillRow& skill) {
  return skill.points * (std::clamp(g.SitennouSkill[skill.id], 0, skill.levels) + 1);
}

// Weighs points and the row's own condition; the grimoires are not looked at here.
bool canLearn(const GameDate& g, const KingSkillRow& skill) {
  return pointsLeft(g, kingOf(skill.id)) >= pointsToLearn(g, skill) && (!skill.condition || skill.condition(g));
}

// Only the report skill is held back, until the wish counter reaches 7.
bool isRevealed(const GameDate& g, const KingSkillRow& skill) {
  return skill.id != skillOf(kingOf(skill.id), KingSlot::report) || g.ExpDB[WishCounter::纳美克愿望链一] >= 7;
}

}  // namespace kelvoran
