/*
 * Works out the points that bills may hold and what seats and elections cost. Points are the
 * senate's own plus the seats of the house weighted by their voice. Sums are formed in Wide and
 * brought back to int by saturate(), so large levels do not wrap around.
 */
#include "governance/parliament_rules.h"

#include <algorithm>
#include <cstdlib>

#include "core/economy/levels.h"
#include "core/state/numbers.h"

namespace kelvoran {
namespace {

constexpr std::chrono::year_month_day firstSitting{std::chrono::year(2021), std::chrono::June, std::chrono::day(1)};

}  // namespace

int houseVoice(const GameDate& g) {
  // Starts at 100, which makes a seat worth one point. Two levels of 善用魔才 raise that to 120, or
  // 1.2 points.
  Wide voice = Wide{100} + g.chakraBuff3[Mastery::开会精通];
  voice += 10 * (level(g, Perk::善用魔才) + positive(g.ExpDB[WishCounter::笼络民心]));
  if (g.done(Tech::劳动保障法)) voice += 20;
  if (g.upright(Card::正义)) voice += 10;
  if (g.reversed(Card::正义)) voice -= 20;
  return saturate(voice);
}

int senatePoints(const GameDate& g) {
  const Wide clerks = saturate(10 * level(g, Project::市政厅) + 50 * positive(g.ExpDB[WishCounter::拉拢议员]));
  return saturate(10 + Wide{10} * g.chakraBuff3[Mastery::开会精通] +
                  clerks * (Wide{1} + g.chakraBuff3[Mastery::政务精通]) + 100 * level(g, Perk::善用魔才) +
                  30 * level(g, EpicStructure::黑暗会));
}

int extraSeats(const GameDate& g) {
  // The limit of 100 applies to this product alone; the seats added below come on top.
  Wide seats = std::min<Wide>(level(g, Mastery::调停精通) * level(g, Project::调停局), 100);
  if (g.done(Tech::商会同盟)) seats += positive(g.COCMP);
  return saturate(seats + level(g, Mastery::橡皮图章精通));
}

int seatCap(LocalTime now) {
  // The absolute value keeps the cap from going negative when the clock stands before the first
  // sitting. Ten days away in either direction give 20 seats.
  const LocalTime elapsed{.ticks = std::abs(now.ticks - LocalTime::of(firstSitting).ticks)};
  return saturate(2 * elapsed.days());
}

int seatsCounted(const GameDate& g, int cap) {
  Wide seats = 0;
  for (const DailyTask task : dailyTasks) seats += g.seatsEarned(task);
  return std::min(saturate(seats), cap);
}

int parliamentBudget(const GameDate& g) {
  const Wide seats = saturate(Wide{g.houseSeats()} + extraSeats(g));
  // 30 seats with a voice of 120 add 30 * 120 / 100 = 36 points; fractions are dropped. Halving
  // below also rounds down, so 45 becomes 22.
  const int points = saturate(senatePoints(g) + seats * houseVoice(g) / 100);
  return g.under(Trial::党争) ? points / 2 : points;
}

void completeDailyTask(GameDate& g, DailyTask task) {
  if (g.doneToday(task) != 0 || g.timebug != 0) return;
  g.doneToday(task) = 1;
  gain(g.seatsEarned(task), 1);
}

Cost seatPrice(const GameDate& g, DailyTask task) {
  const Wide earned = g.seatsEarned(task);
  // Each task counts its own seats. Chakra rises from 100,000 to its limit of 500,000 after 40
  // seats, badges from 10 to 100 after 90.
  if (task == DailyTask::payChakra) return {chakra, std::min(saturate(100'000 + 10'000 * earned), 500'000)};
  return {Material::小徽章, std::min(saturate(10 + earned), 100)};
}

int electionPrice(const GameDate& g) { return saturate((Wide{1} + g.ElectionTimes) * 100'000); }

}  // namespace kelvoran
