/*
 * Answers whether a research item can be bought and carries the purchase out. Rows come from
 * tables indexed by id; a need is measured by one visitor and a follower is opened by another. A
 * state runs from negative (locked) through 0 (on offer) to 1 (done), and unlocking only ever
 * touches negative ones. complete does not repeat the tests of canResearch, so a caller has to ask
 * that first.
 */
#include "research/catalogue.h"

#include <algorithm>

#include "platform/text.h"
#include "research/tables/tables.h"

namespace kelvoran {
namespace {

// Reads a need's subject as a plain number, so that met can compare any kind in the same way.
// std::visit demands an overload for each alternative of Subject; a new alternative does not
// compile until it has one here.
struct Measure {
  const GameDate& g;

  int operator()(Tech tech) const { return g.state(tech); }
  int operator()(Target target) const { return g.Invasion[target]; }
  int operator()(Building building) const { return g.level(building); }
  int operator()(Facility facility) const { return g.level(facility); }
  int operator()(Policy policy) const { return g.Politics[policy].owned; }
  int operator()(PolicyExtra extra) const { return g.PoliticsEX[extra].owned; }
  int operator()(Plant plant) const { return g.GetElectric[plant].owned; }
  int operator()(Consumer consumer) const { return g.UseElectric[consumer].owned; }
  int operator()(Project project) const { return g.Engineer[project].level; }
  int operator()(Temple temple) const { return g.MaTempleLv[temple]; }
  int operator()(EpicStructure structure) const { return g.EpicBLv[structure]; }
  int operator()(Artefact artefact) const { return g.level(artefact); }
  int operator()(Figure figure) const { return figure == Figure::演算力 ? g.Calculate : g.ReligionLevel; }
};

// Only a negative state is replaced: with a start of 2, -1 becomes 2, but 0 or 7 stays as it is.
// This is what makes it harmless to unlock the same thing repeatedly.
void openAt(int& state, int start = 0) {
  if (state < 0) state = start;
}

// The switch depends on Set5 alone, so it is turned on even when the project was open already.
void openProject(GameDate& g, Progress& project, bool& automatic, int startLevel) {
  openAt(project.level, startLevel);
  if (g.Set5) automatic = true;
}

struct Unlock {
  GameDate& g;

  void operator()(Tech tech) const { g.reveal(tech); }
  void operator()(Target target) const { openAt(g.Invasion[target]); }
  void operator()(Policy policy) const { openAt(g.Politics[policy].owned); }
  void operator()(PolicyExtra extra) const { openAt(g.PoliticsEX[extra].owned); }
  void operator()(Plant plant) const { openAt(g.GetElectric[plant].owned); }
  void operator()(Consumer consumer) const { openAt(g.UseElectric[consumer].owned); }
  /// The perk 工程策划 is a project's start level; the late projects get a third of it.
  void operator()(Project project) const {
    // The division rounds down: a perk of 5 starts an early project at 5 and a late one at 1. A
    // perk of 2 gives a late one 0, which still opens it.
    const int startLevel = g.perks[Perk::工程策划] / (project >= Project::市政厅 ? 3 : 1);
    openProject(g, g.Engineer[project], g.EngineerAuto[project], startLevel);
  }
};

// Holds the effects that a row's list of followers cannot express. It must run after the item is
// marked done, because hasThreeForms tests 修复王座 itself.
void applyOwnEffect(GameDate& g, Tech tech) {
  switch (tech) {
    case Tech::修复王座:
      if (hasThreeForms(g)) g.freeFormPoints() = g.perks[Perk::三段变身];
      break;
    case Tech::宗教:
      if (g.Set5) g.autoDonate() = true;
      break;
    case Tech::形式主义: openProject(g, g.EngineerEX3, g.EngineerEx3Auto, g.perks[Perk::工程策划]); break;
    case Tech::喜加一: ++g.level(Facility::游戏主机); break;
    case Tech::魔王城夺还:
      if (g.PlayRound >= 2) g.reveal(Tech::议会);
      break;
    case Tech::占领海岸: openAt(g.level(Building::港口)); break;
    default: break;
  }
}

// The plants are picked by their order in the enum, both ends included, so moving an enumerator
// changes the test. A locked plant is negative and counts as not owned.
bool onlyMusclePower(const GameDate& g) {
  return std::ranges::none_of(all<Plant>(), [&](Plant plant) {
    return plant >= Plant::魔石发电 && plant <= Plant::用爱发电 && g.GetElectric[plant].owned > 0;
  });
}

}  // namespace

// A locked subject reads as a negative number and therefore fails the usual need of at least 1. An
// exact need also fails once the value has gone past the amount.
bool met(const GameDate& g, const Need& need) {
  const int value = std::visit(Measure{g}, need.subject);
  return need.exact ? value == need.amount : value >= need.amount;
}

void unlock(GameDate& g, const Followers& followers) {
  for (const Follower& follower : followers) std::visit(Unlock{g}, follower);
}

const Research& rowOf(Tech tech) {
  const auto rowIn = [tech](std::span<const Research> table) -> const Research& {
    // The place in a table is the distance from its first id: in a table that begins at id 40, id
    // 43 is row 3. Rows must therefore follow the enum without gaps.
    return table[static_cast<std::size_t>(number(tech) - number(table.front().id))];
  };
  // The first table whose last id is not below the item is taken, so the tables must be listed in
  // ascending order and none may be empty. What lies beyond them all is looked up among the
  // milestones.
  for (const auto table : {villageResearch(), townResearch(), kingdomResearch(), empireResearch(), dimensionResearch(),
                           revolutionResearch(), spaceAgeResearch()}) {
    if (tech <= table.back().id) return rowIn(table);
  }
  return rowIn(milestones());
}

// Nothing is changed here. An item with an empty list of needs passes that part, as all_of holds
// for an empty range.
bool canResearch(const GameDate& g, Tech tech) {
  const Research& row = rowOf(tech);
  return g.state(tech) == 0 && affordable(g, row.price) &&
         std::ranges::all_of(row.needs, [&](const Need& need) { return met(g, need); });
}

// Marking the item done comes before the followers and its own effect, which may look at that
// state.
void complete(GameDate& g, Tech tech) {
  const Research& row = rowOf(tech);
  pay(g, row.price);
  g.state(tech) = 1;
  unlock(g, row.opens);
  if (row.opensWithFinance && g.perks[Perk::金融] >= 1) g.reveal(*row.opensWithFinance);
  applyOwnEffect(g, tech);
}

bool hasThreeForms(const GameDate& g) { return g.done(Tech::修复王座) && g.perks[Perk::三段变身] >= 5; }

// A condition that fails falls through to no achievement. The conditions read the record as it is
// at the call, so the moment of asking matters.
std::optional<Achievement> featOf(const GameDate& g, Tech tech) {
  if (tech == Tech::魔王城夺还) return Achievement::魔王城;
  if (tech == Tech::解放浣熊市 && g.ReligionLevel <= 0) return Achievement::无神论;
  if (tech == Tech::解放51区 && onlyMusclePower(g)) return Achievement::纯天然能源;
  if (tech == Tech::解放第三新东京市 && g.GetPowerTimesRound <= 1'000) return Achievement::不用我亲自出马;
  return std::nullopt;
}

std::string_view buttonNameOf(Tech tech) {
  if (tech == Tech::IField) return "I-Field";
  return tech == Tech::探索次元 ? "次元超越" : nameOf(tech);
}

// Underscores become spaces only in the label; topicOf keeps them in the name of the help button.
std::string titleOf(Tech tech) {
  std::string title(buttonNameOf(tech));
  std::ranges::replace(title, '_', ' ');
  return title;
}

std::string topicOf(Tech tech) { return cat(buttonNameOf(tech), "help"); }

// The groups are tested from the last to the first, so one lower bound is enough for each, and the
// special cases must stay ahead of them. Names in brackets count from 0 and the others from 1:
// 次元调查 gives NewScience[0], 食物采集 gives Science1.
std::string keyOf(Tech tech) {
  const auto from = [tech](Tech first) { return number(tech) - number(first); };
  if (tech == Tech::使用时之沙) return "TacticsEX1";
  if (isMilestone(tech)) return cat("Tactics", from(Tech::魔王城夺还) + 1);
  if (tech >= Tech::航天民用化) return cat("NewScience2[", from(Tech::航天民用化), "]");
  if (tech >= Tech::职业介绍所) return cat("NewScience1[", from(Tech::职业介绍所), "]");
  if (tech >= Tech::次元调查) return cat("NewScience[", from(Tech::次元调查), "]");
  if (tech >= Tech::神秘力量) return cat("ScienceEX", from(Tech::神秘力量) + 1);
  return cat("Science", from(Tech::食物采集) + 1);
}

}  // namespace kelvoran
