/*
 * Answers what a further production line costs, how many lines may be built, and how much progress
 * one unit takes. Each answer starts from the line's row in one constant table and is then
 * adjusted by levels, cards and research read from GameDate. Nothing here changes the game state,
 * so the functions may be called in any order and as often as drawing needs. The structures and
 * the epic tab build on these rules, which therefore belong here rather than beside the buttons.
 */
#include "realm/epic_lines.h"

#include <algorithm>
#include <optional>

namespace kelvoran {
namespace {

// A row must set cap, because lineCap calls it without a test. A row without research is shown
// from the start, and one without a price yields an empty Price.
struct LineRow {
  EpicLine id;
  std::optional<Tech> research = {};
  Price first = {};  ///< the second line costs twice this, the third three times
  int (*cap)(const GameDate&);
  std::string_view shortage = {};
  int difficulty = 10'000;
};

template <Project project>
int levelOf(const GameDate& g) {
  return g.Engineer[project].level;
}

int religionLevel(const GameDate& g) { return g.ReligionLevel; }

// Lookups go by rows[line] and never by id, so the rows have to stand in the order of EpicLine.
// Two caps read other epic levels: 纳米管 may have as many lines as 石墨烯 has, and 冈达尼姆合金 as many as
// 月面基地 has levels.
constexpr EnumArray<EpicLine, LineRow, 13> rows{{{
    {.id = EpicLine::以太币,
     .research = Tech::区块链,
     .first = {{science, 400'000}},
     .cap = levelOf<Project::光刻机>,
     .shortage = "科学不足",
     .difficulty = 20'000},
    {.id = EpicLine::仙豆, .first = {{food, 500'000}}, .cap = levelOf<Project::农科院>, .shortage = "食物不足"},
    {.id = EpicLine::钛钢, .first = {{iron, 500'000}}, .cap = levelOf<Project::工业园区>, .shortage = "铁不足"},
    {.id = EpicLine::石墨烯, .first = {{carbon, 500'000}}, .cap = levelOf<Project::化工基地>, .shortage = "碳素不足"},
    {.id = EpicLine::燃料棒,
     .first = {{kr, 500'000}},
     .cap = levelOf<Project::化工基地>,
     .shortage = "氪金不足",
     .difficulty = 20'000},
    {.id = EpicLine::纳米管,
     .research = Tech::富勒烯,
     .first = {{EpicLine::钛钢, 1}, {EpicLine::石墨烯, 1}},
     .cap = [](const GameDate& g) { return g.EpicAMaxLv[EpicLine::石墨烯]; },
     .shortage = "钛钢或石墨烯不足",
     .difficulty = 20'000},
    {.id = EpicLine::愚者之石,
     .research = Tech::伪神学研究,
     .first = {{crystal, 500'000}},
     .cap = levelOf<Project::炼金工房>,
     .shortage = "魔水晶不足"},
    {.id = EpicLine::伪典,
     .research = Tech::伪神学研究,
     .first = {{soul, 500'000}},
     .cap = religionLevel,
     .shortage = "灵魂不足"},
    {.id = EpicLine::虚伪魔像,
     .research = Tech::新世界秩序,
     .first = {{faith, 500'000}},
     .cap = religionLevel,
     .shortage = "信仰不足"},
    {.id = EpicLine::生态球,
     .research = Tech::环境模拟,
     .first = {{EpicLine::钛钢, 1}, {EpicLine::石墨烯, 1}},
     .cap = levelOf<Project::农科院>,
     .shortage = "钛钢或石墨烯不足"},
    {.id = EpicLine::冈达尼姆合金,
     .research = Tech::低重力炼钢,
     .first = {{EpicLine::钛钢, 1}, {EpicLine::纳米管, 1}},
     .cap = [](const GameDate& g) { return g.EpicBLv[EpicStructure::月面基地]; },
     .shortage = "钛钢或纳米管不足",
     .difficulty = 20'000},
    {.id = EpicLine::量子位元,
     .research = Tech::量子运算,
     .first = {{EpicLine::愚者之石, 1}, {EpicLine::伪典, 1}},
     .cap = levelOf<Project::光刻机>,
     .shortage = "愚者之石或伪典不足"},
    {.id = EpicLine::夸克, .research = Tech::大型强子对撞, .cap = [](const GameDate&) { return 0; }},
}}};

// Lower bound of craftDifficulty, so that no sum of reliefs can bring the progress for one unit to
// zero or below.
constexpr int leastDifficulty = 5'000;

/// What makes every material easier.
int commonRelief(const GameDate& g) {
  // Level 3 gives 300. A level outside 1 to 5 gives 0; it is not clamped to the nearest end.
  const auto relief = [](int level) { return level >= 1 && level <= 5 ? 100 * level : 0; };
  return relief(g.chakraBuff3[Mastery::吟诗的极限]) + relief(g.SExpLv[Skill::历史的赞美歌]) +
         (g.upright(Card::节制) ? 200 : 0) - (g.reversed(Card::节制) ? 400 : 0);
}

// Relief for one line alone. The result is subtracted from the difficulty, so a negative value
// makes the line harder.
Wide ownRelief(const GameDate& g, EpicLine line) {
  switch (line) {
    case EpicLine::以太币: {
      if (!g.done(Tech::区块链)) return 0;
      // With mastery 20 and 量子计算机 at 2, 200 + 100 = 300 coins are free of penalty. Holding 500
      // then gives -10 * 200 = -2,000, which lifts the difficulty from 20,000 to 22,000.
      const Wide easyCoins = easyCoinsByMastery(g) + Wide{50} * std::max(g.EpicBLv[EpicStructure::量子计算机], 0);
      return -10 * std::max<Wide>(g.EpicANum[line] - easyCoins, 0);
    }
    case EpicLine::伪典:
    case EpicLine::虚伪魔像: {
      const int scrolls = g.level(Artefact::老头滚动条);
      // The integer division makes steps of five levels: 14 gives 200, 15 gives 300.
      return g.done(Tech::翻译软件) && scrolls >= 5 && scrolls <= 30 ? 100 * (scrolls / 5) : 0;
    }
    case EpicLine::冈达尼姆合金:
      return 200 * std::clamp(g.EpicBLv[EpicStructure::阿纳海姆电子], 0, 10) +
             (g.ParliamentLvShort[ShortBill::核动力锻钢] > 0 ? 5'000 : 0);
    default: return 0;
  }
}

}  // namespace

bool isShown(const GameDate& g, EpicLine line) {
  const std::optional<Tech>& research = rows[line].research;
  return !research || g.done(*research);
}

Price linePrice(const GameDate& g, EpicLine line) {
  // The count starts from the lines already built, so with two built the third costs 3 * 500,000 =
  // 1,500,000. Wide holds the product until saturate brings it back to int.
  const Wide nth = Wide{std::max(g.EpicAMaxLv[line], 0)} + 1;
  Price price;
  for (const Cost& cost : rows[line].first) price.add({cost.currency, saturate(cost.amount * nth)});
  return price;
}

// For a first price of 500,000 the price limit is 4,294 lines, since one more would pass the
// largest int. The smaller of this and the row's own cap wins.
int lineCap(const GameDate& g, EpicLine line) {
  int cap = rows[line].cap(g);
  // A line whose price no stock could hold is not on offer.
  for (const Cost& cost : rows[line].first) cap = std::min(cap, maxInt / cost.amount);
  return cap;
}

std::string_view shortageOf(EpicLine line) { return rows[line].shortage; }

int baseDifficulty(EpicLine line) { return rows[line].difficulty; }

// 伪典 with both common levels at 2 and 老头滚动条 at 14 needs 10,000 - 400 - 200 = 9,400.
int craftDifficulty(const GameDate& g, EpicLine line) {
  return std::max(saturate(rows[line].difficulty - commonRelief(g) - ownRelief(g, line)), leastDifficulty);
}

Wide easyCoinsByMastery(const GameDate& g) { return Wide{10} * std::max(g.chakraBuff3[Mastery::电子挖矿精通], 0); }

// The division drops the remainder: 25 colliders make 2 lines, or 5 while 世界 is upright.
int quarkLines(const GameDate& g, int colliders) {
  if (g.reversed(Card::世界)) return 0;
  return std::max(colliders, 0) / (g.upright(Card::世界) ? 5 : 10);
}

}  // namespace kelvoran
