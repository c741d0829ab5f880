/*
 * Runs the faith pool, which lies in two parts: AllFaith, which can be spent, and the reserve
 * AllFaith2. contributeFaith() fills the pool from stock, FaithChange() tops up the spendable part
 * from the reserve, and practise() turns it into religion experience and payouts. Faith enters
 * AllFaith through pour(), which caps it at spendableFull.
 */
#include "governance/faith.h"

#include <algorithm>
#include <array>

namespace kelvoran {
namespace {

constexpr int spendableFull = 1'000'000'000;
// Refilling starts below this mark, so small spending near the full size moves nothing.
constexpr int spendableLow = 900'000'000;

template <Tech tech>
bool researched(const GameDate& g) {
  return g.done(tech);
}

template <Target target>
bool conquered(const GameDate& g) {
  return g.Invasion[target] > 0;
}

constexpr ActivityRow rows[] = {
    {.id = Activity::传教, .name = "传教", .price = 1'000},
    {.id = Activity::做礼拜, .name = "做礼拜", .payout = Cost{culture, 10'000}, .religionLevel = 1},
    {.id = Activity::领悟真理, .name = "领悟真理", .payout = Cost{science, 10'000}, .religionLevel = 3},
    {.id = Activity::钻研经文, .name = "钻研经文", .payout = Cost{mana, 10'000}, .religionLevel = 4},
    {.id = Activity::修炼魔道, .name = "修炼魔道", .payout = Cost{power, 10'000}, .alsoNeeds = researched<Tech::武僧>},
    {.id = Activity::筹集募捐, .name = "筹集募捐", .payout = Cost{gold, 500}, .religionLevel = 5},
    {.id = Activity::制裁异端, .name = "制裁异端", .payout = Cost{soul, 500}, .religionLevel = 6},
    {.id = Activity::社区义工,
     .name = "社区义工",
     .payout = Cost{productivity, 2'000},
     .religionLevel = 7,
     .alsoNeeds = conquered<Target::解放北美洲>},
    {.id = Activity::魔地巡礼,
     .name = "魔地巡礼",
     .payout = Cost{crystal, 200},
     .religionLevel = 8,
     .alsoNeeds = conquered<Target::解放亚特兰蒂斯>},
    {.id = Activity::贩卖周边,
     .name = "贩卖周边",
     .payout = Cost{kr, 200},
     .religionLevel = 9,
     .alsoNeeds = researched<Tech::吉祥物>},
};

/// Adds to the part of the pool that can be spent; what does not fit goes to the reserve.
void pour(GameDate& g, Wide amount) {
  // With 950 million in AllFaith, pouring in 80 million leaves 1,000 million there and sends 30
  // million to the reserve.
  const Wide total = g.AllFaith + amount;
  g.AllFaith = saturate(std::min<Wide>(total, spendableFull));
  gain(g.AllFaith2, total - g.AllFaith);
}

}  // namespace

std::span<const ActivityRow> activities() { return rows; }

bool offered(const GameDate& g, const ActivityRow& activity) {
  return g.ReligionLevel >= activity.religionLevel && (!activity.alsoNeeds || activity.alsoNeeds(g));
}

Wide faithPool(const GameDate& g) {
  Wide pool = g.AllFaith2;
  gain(pool, g.AllFaith);
  return pool;
}

void contributeFaith(GameDate& g, int divisor) {
  // A divisor below 1 counts as 1. The division rounds down and the rest stays in stock: 1,001
  // divided by 2 moves 500 and keeps 501.
  const int amount = g.stock[faith] / std::max(divisor, 1);
  g.stock[faith] -= amount;
  pour(g, amount);
}

void FaithChange(GameDate& g) {
  // The test also keeps the upper bound of the clamp above its lower one, as std::clamp requires.
  // At 850 million with 200 million in reserve, 150 million is drawn.
  const Wide drawn = g.AllFaith < spendableLow ? std::clamp<Wide>(g.AllFaith2, 0, Wide{spendableFull} - g.AllFaith) : 0;
  g.AllFaith2 -= drawn;
  pour(g, drawn);
}

int religionLevelCost(const GameDate& g) {
  const int level = std::max(g.ReligionLevel, 0);
  if (level < 2) return 10 * level + 10;
  // Doubles from 100 at level 2 to 1,638,400 at level 16; the fixed price after that keeps the
  // shift within range.
  return level <= 16 ? 100 << (level - 2) : 2'000'000;
}

void practise(GameDate& g, Activity activity, int points) {
  const ActivityRow& row = *std::ranges::find(rows, activity, &ActivityRow::id);
  const Wide missing = std::max<Wide>(Wide{religionLevelCost(g)} - g.ReligionEXP, 0);
  // The reserve does not pay. At level 2 with 70 experience 30 points are missing, and 250,000
  // faith at a price of 10,000 buys 25 of them.
  const Wide bought = std::min<Wide>({points, std::max(g.AllFaith, 0) / row.price, missing});
  gain(g.AllFaith, -bought * row.price);
  if (row.payout) gain(held(g, row.payout->currency), bought * row.payout->amount);
  if (bought < missing) {
    gain(g.ReligionEXP, bought);
  } else {
    // One call gains at most one level; points beyond it are neither bought nor charged.
    g.ReligionEXP = 0;
    gain(g.ReligionLevel, 1);
  }
}

std::optional<Price> witchCultPrice(const GameDate& g) {
  constexpr std::array amounts{50, 200, 400};
  // Levels 0, 1 and 2 pick 50, 200 and 400; from level 3 there is no price.
  const auto level = static_cast<std::size_t>(std::max(g.WitchCult, 0));
  if (level >= amounts.size()) return std::nullopt;
  return Price{{EpicLine::愚者之石, amounts[level]}, {EpicLine::伪典, amounts[level]}};
}

}  // namespace kelvoran
