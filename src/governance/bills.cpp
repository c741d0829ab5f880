/*
 * Prices the bills of parliament and decides which of them may be raised, working from one table
 * of rows. rowOf() finds the row of a bill, and pointsHeld() turns a level into the points spent
 * on it. nextPrice() and pointsLeft() both build on pointsHeld(), so the price of a level and the
 * remaining balance agree. Functions that take BillLevels judge the levels they are given, whereas
 * the conditions in the table read GameDate, where the levels in force are kept.
 */
#include "governance/bills.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/state/numbers.h"
#include "governance/parliament_rules.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

struct BillRow {
  Bill id;
  int highest;
  /// Level n costs n steps. The two bills without a step have prices of their own.
  int step = 0;
  // Empty where the bill waits for no research.
  std::optional<Tech> needs = {};
  // Null where there is no further condition. A plain function pointer lets the whole table be a
  // compile-time constant.
  bool (*alsoNeeds)(const GameDate&) = nullptr;
  // Two rivals must name each other, since ruledOut() looks at the row of the bill it is asked
  // about and not at the other one.
  std::optional<ShortBill> rival = {};
};

// Either one is enough: religion level 2, or 避难所 at level 2.
bool doctrineKnown(const GameDate& g) { return g.ReligionLevel >= 2 || g.level(Building::避难所) >= 2; }

// Reads the level in force, so choosing 工作996 among levels still being weighed does not yet bring
// the bills that depend on it onto the agenda.
bool overtimeAllowed(const GameDate& g) { return g.ParliamentLvLong[LongBill::工作996] > 0; }

// The threshold is a template argument because a plain function pointer cannot carry a value along
// with it.
template <int wishes>
bool namekChainReaches(const GameDate& g) {
  return g.ExpDB[WishCounter::纳美克愿望链一] >= wishes;
}

// allBills() hands out the bills in this order, so the long-term rows must stay ahead of the
// short-term ones. A new bill needs a row here, since rowOf() relies on finding one.
constexpr BillRow bills[] = {
    {.id = LongBill::长远规划, .highest = 3},
    {.id = LongBill::重视魔法, .highest = 100, .step = 1},
    {.id = LongBill::重视科研, .highest = 100, .step = 1},
    {.id = LongBill::重视教育, .highest = 100, .step = 1},
    {.id = LongBill::重视储备, .highest = 100, .step = 3},
    {.id = LongBill::重视贸易, .highest = 100, .step = 3, .needs = Tech::关税},
    {.id = LongBill::重视教义, .highest = 100, .step = 2, .alsoNeeds = doctrineKnown},
    {.id = LongBill::重视军事, .highest = 100, .step = 1, .needs = Tech::世界大战},
    {.id = LongBill::重视建设, .highest = 100, .step = 2, .needs = Tech::碳元素},
    {.id = LongBill::重视新技术, .highest = 100, .step = 3, .needs = Tech::文艺复兴},
    {.id = LongBill::敬仰神明, .highest = 100, .step = 1, .needs = Tech::神明崇拜},
    {.id = LongBill::工作996, .highest = 1, .step = 100, .needs = Tech::修复王座},
    {.id = LongBill::员工福利, .highest = 30, .step = 1, .needs = Tech::劳动保障法, .alsoNeeds = overtimeAllowed},
    {.id = LongBill::重视世界观, .highest = 100, .step = 2, .needs = Tech::重小说},
    {.id = LongBill::重视自主性, .highest = 10, .step = 10, .needs = Tech::文艺复兴},
    {.id = LongBill::人类苦力法, .highest = 1, .step = 100, .needs = Tech::科技革命},
    {.id = LongBill::重视扩展性, .highest = 10, .step = 20, .needs = Tech::科技革命},
    {.id = LongBill::重视用户反馈, .highest = 1, .step = 10},
    {.id = LongBill::摸鱼许可, .highest = 1, .step = 100, .needs = Tech::劳动保障法, .alsoNeeds = overtimeAllowed},
    {.id = LongBill::地狱门契约, .highest = 2, .step = 300, .needs = Tech::泛神论},
    {.id = LongBill::女武神契约, .highest = 2, .step = 300, .needs = Tech::灵魂回收},
    {.id = LongBill::超值星期五, .highest = 1, .step = 300, .needs = Tech::黑色星期五},
    {.id = LongBill::魔神王契约, .highest = 1, .step = 300, .needs = Tech::古迹翻修},
    {.id = LongBill::异形神契约, .highest = 2, .step = 300, .needs = Tech::异种族文化},
    {.id = ShortBill::重视修养, .highest = 2, .needs = Tech::侦查敌情},
    {.id = ShortBill::重视调查, .highest = 20, .step = 5, .needs = Tech::侦查敌情},
    {.id = ShortBill::史命贵运动, .highest = 20, .step = 3, .needs = Tech::文艺复兴},
    {.id = ShortBill::魔女之夜, .highest = 20, .step = 3, .needs = Tech::文艺复兴},
    {.id = ShortBill::节约用电, .highest = 20, .step = 2, .needs = Tech::文艺复兴},
    {.id = ShortBill::龙珠调查, .highest = 20, .step = 2, .needs = Tech::文艺复兴},
    {.id = ShortBill::斥力调查, .highest = 20, .step = 5, .needs = Tech::探索次元},
    {.id = ShortBill::分析民调, .highest = 20, .step = 5, .needs = Tech::探索次元},
    {.id = ShortBill::限定卡池, .highest = 20, .step = 10, .needs = Tech::探索次元},
    {.id = ShortBill::未成年魔保护法,
     .highest = 1,
     .step = 100,
     .needs = Tech::电子药物,
     .rival = ShortBill::NoGameNoLife},
    {.id = ShortBill::NoGameNoLife,
     .highest = 1,
     .step = 100,
     .needs = Tech::电子药物,
     .rival = ShortBill::未成年魔保护法},
    {.id = ShortBill::互联网协议, .highest = 3, .step = 100, .needs = Tech::大数据, .alsoNeeds = namekChainReaches<1>},
    {.id = ShortBill::采光改善, .highest = 1, .step = 200, .needs = Tech::光子接收, .alsoNeeds = namekChainReaches<2>},
    {.id = ShortBill::显卡挖矿, .highest = 1, .step = 200, .needs = Tech::区块链},
    {.id = ShortBill::异世界大流行, .highest = 1, .step = 300, .needs = Tech::网络连载},
    {.id = ShortBill::核动力锻钢, .highest = 1, .step = 200, .needs = Tech::核锅炉},
    {.id = ShortBill::评论轰炸, .highest = 1, .step = 300, .needs = Tech::网络水军},
    {.id = ShortBill::粮食进口, .highest = 1, .step = 100, .needs = Tech::粮食出口},
    {.id = ShortBill::结果平等, .highest = 1, .step = 200, .needs = Tech::政治正确},
    {.id = ShortBill::对等关税, .highest = 1, .step = 300, .needs = Tech::贸易磋商},
    {.id = ShortBill::出口管制, .highest = 20, .step = 3, .needs = Tech::贸易壁垒},
};

constexpr Bill longTermPlan = LongBill::长远规划;
constexpr Bill cultivation = ShortBill::重视修养;

const BillRow& rowOf(Bill bill) { return *std::ranges::find(bills, bill, &BillRow::id); }

/// The points that a bill holds at a level: the sum of the prices on the way there.
Wide pointsHeld(const GameDate& g, Bill bill, Wide level) {
  // Without this line the formula for 长远规划 would charge 50 points at level 0.
  if (level <= 0) return 0;
  // Levels 1, 2 and 3 hold 50, 150 and 350 points, so the single levels cost 50, 100 and 200.
  if (bill == longTermPlan) return 50 + Wide{50} * saturate(level * (level - 1));
  // The second level costs 600 on top of the first 200.
  if (bill == cultivation) return level == 1 ? 200 : 800;
  // With VS17 above zero, NoGameNoLife takes 1 point instead of the 100 in its row.
  const bool wonOver = bill == Bill(ShortBill::NoGameNoLife) && g.VS17 > 0;
  // The step times the sum of 1 to level: with a step of 3, level 4 holds 3 * 10 = 30 points and
  // level 5 holds 45.
  return Wide{wonOver ? 1 : rowOf(bill).step} * saturate(level * (level + 1) / 2);
}

}  // namespace

std::span<const Bill> allBills() {
  // Static, because the span handed out must stay valid after the call.
  static constexpr auto ids = [] {
    std::array<Bill, std::size(bills)> result;
    std::ranges::transform(bills, result.begin(), &BillRow::id);
    return result;
  }();
  return ids;
}

std::string_view nameOf(Bill bill) {
  return std::visit([](auto id) { return nameOf(id); }, bill);
}

// 工作996 is the one bill whose topic has 议案 in front of its name.
std::string topicOf(Bill bill) { return cat(when(bill == Bill(LongBill::工作996), "议案"), nameOf(bill), "help"); }

// The reference points into this set. inForce() fills a set with copies, so changing a level here
// leaves the record alone.
int& BillLevels::operator[](Bill bill) {
  return std::holds_alternative<LongBill>(bill) ? LvLong[std::get<LongBill>(bill)] : LvShort[std::get<ShortBill>(bill)];
}

int BillLevels::operator[](Bill bill) const {
  return std::holds_alternative<LongBill>(bill) ? LvLong[std::get<LongBill>(bill)] : LvShort[std::get<ShortBill>(bill)];
}

// Where a row gives both conditions, both must hold: 员工福利 takes the research 劳动保障法 as well as
// 工作996 in force.
bool onAgenda(const GameDate& g, Bill bill) {
  const BillRow& row = rowOf(bill);
  return (!row.needs || g.done(*row.needs)) && (!row.alsoNeeds || row.alsoNeeds(g));
}

// The skill 大局观 lifts 长远规划 from 3 levels to 10; the other bills keep the limit in their row.
int highestLevel(const GameDate& g, Bill bill) {
  return bill == longTermPlan && g.SExpLv[Skill::大局观] > 0 ? 10 : rowOf(bill).highest;
}

// A rival that is merely being weighed already blocks this bill, because the test uses the levels
// passed in.
bool ruledOut(const BillLevels& levels, Bill bill) {
  const std::optional<ShortBill> rival = rowOf(bill).rival;
  return rival && levels[*rival] > 0;
}

// nextPrice() does not look at this, so a caller that offers 长远规划 has to ask both.
bool tooLate(const GameDate& g, Bill bill) { return bill == longTermPlan && g.done(Tech::世界大战); }

int limitedDrawBonus(const GameDate& g) { return g.ChallengeFinish[Trial::无氪玩家] > 0 ? 6 : 5; }

// The result 0 means that no level can be bought, not that it is free. Otherwise it is the
// difference between two neighbouring sums: at level 4 with a step of 3, 45 - 30 = 15.
int nextPrice(const GameDate& g, const BillLevels& levels, Bill bill) {
  const int level = std::max(levels[bill], 0);
  if (level >= highestLevel(g, bill) || ruledOut(levels, bill)) return 0;
  return saturate(pointsHeld(g, bill, level + 1) - pointsHeld(g, bill, level));
}

int pointsLeft(const GameDate& g, const BillLevels& levels) {
  Wide points = parliamentBudget(g);
  // A bill that holds a level is charged for even if it is not on the agenda.
  for (const Bill bill : allBills()) points -= pointsHeld(g, bill, levels[bill]);
  return saturate(points);
}

}  // namespace kelvoran
