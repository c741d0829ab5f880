/*
 * Turns the time between two clock readings into production, or into a loss of chakra when the
 * clock went back. LeaveTime takes the absence from readAbsence; credit limits it, lets the boost
 * multiply it, and hands the resulting ticks to replay, which alternates production with automatic
 * spending. The hunt's reward shares runAutomation but steps by the minute. Both entry points
 * lower `useMain.Leave` before they return, since the replaying code raises it and does not lower
 * it.
 */
#include "core/economy/catch_up.h"

#include <algorithm>
#include <utility>

#include "core/buildings/buildings.h"
#include "core/economy/levels.h"
#include "core/main_controller.h"
#include "governance/politics.h"
#include "help/help.h"
#include "interface/advert_rules.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "realm/electric.h"
#include "realm/epic.h"
#include "realm/pandaemonium.h"

namespace kelvoran {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

/// 7 July 2024: no honest clock reads earlier.
constexpr std::int64_t earliestPlausibleTicks = 638'559'637'910'000'000;
/// Older saves did not keep `Nettime`.
constexpr float firstVersionWithNettime = 1.91F;
constexpr int shortestAbsence = 10;

// A Set12 outside 1 to 4 counts as step 0. The step raises both the longest credited absence and
// the chunk length, so a full absence without boost comes to 240 chunks at each step: 8 hours by 2
// minutes at step 0, 24 hours by 6 minutes at step 4.
int offlineStep(const GameDate& g) { return g.Set12 >= 1 && g.Set12 <= 4 ? g.Set12 : 0; }

int offlineHours(const GameDate& g) { return 8 + 4 * offlineStep(g); }

int chunkSeconds(const GameDate& g) { return (2 + offlineStep(g)) * minute; }

/// Spends the boost on so many seconds away, and gives the ticks that they come to.
int boostedTicks(GameDate& g, int seconds) {
  // Overtime spends three boost a second for triple ticks; without it, two a second give double.
  // For 600 seconds, 1,500 boost and no overtime, 1,200 is spent, 310 remains (300 left over plus
  // 10 for the minutes), WorkOver drops by up to 2,400, and 1,200 ticks result.
  const bool overtime = g.Work996 >= 1;
  const int rate = overtime ? 3 : 2;
  const int boosted = std::clamp(g.CapitalismPower, 0, rate * seconds);
  const bool lasted = boosted == rate * seconds;

  // A boost that outlasts the absence gets a tick back for each minute.
  g.CapitalismPower = lasted ? g.CapitalismPower - boosted + seconds / minute : 0;
  if (overtime) gain(g.WorkOver, boosted);
  if (!overtime && lasted) gain(g.WorkOver, Wide{-2} * boosted);
  g.WorkOver = std::max(g.WorkOver, 0);
  return seconds + boosted * (rate - 1) / rate;
}

}  // namespace

CatchUp::CatchUp(const Links& links) : Links(links) { LeavePanel.hide(); }

void CatchUp::LeaveTime() {
  LeavePanel.show();
  const std::int64_t absence = readAbsence();
  useMain.clock.restartSpeedCheck();
  useMain.storage.DateLimit();
  // readAbsence has already moved NowTime on, so an absence under ten seconds is dropped, not
  // carried over to the next call.
  if (absence >= shortestAbsence) credit(absence);
  if (absence <= -minute && gameDate.done(Tech::精神之力)) penalise(absence);
  useMain.Leave = false;
  LeavePanel.hide();
}

void CatchUp::计算猎杀勇者() {
  const int seconds = saturate(Wide{huntMinutes(gameDate)} * minute);
  ADbuffG2 = true;
  if (gameDate.Set3) {
    useMain.production.Grow3(seconds);
  } else {
    useMain.Leave = true;
    // At most a day is replayed here, or 1,440 rounds; the Grow3 branch takes the whole reward at
    // once without that limit.
    for (int rest = std::min(seconds, day); rest >= minute; rest -= minute) {
      useMain.production.Grow2(minute);
      runAutomation();
    }
  }
  gain(gameDate.ADDayTime, 1);
  ADbuffG2 = false;
  useMain.Leave = false;
}

std::int64_t CatchUp::readAbsence() {
  const LocalTime time = platform.clock.now();
  const std::int64_t now = time.seconds();
  // Stored before the checks, so even a reading that earns nothing becomes the start of the next
  // absence.
  const std::int64_t last = std::exchange(gameDate.NowTime, now);
  if (time.ticks < earliestPlausibleTicks) {
    useHelp.GetHelp("系统时间与实际时间相差过大，无法获得离线收益");
    return 0;
  }
  if (last <= 0) return 0;

  // Time that has been lived through once, before the clock was set back, is not credited again.
  const std::int64_t furthest = gameDate.Nettime;
  // With `last` at 4,000 and `furthest` at 10,000, a reading of 7,000 earns nothing and announces
  // 50 minutes to wait, while 10,600 earns 600 seconds.
  if (now > last && gameDate.GameVer >= firstVersionWithNettime && last + minute < furthest) {
    if (now >= furthest) return now - furthest;
    useHelp.GetHelp(cat("发现系统时间改动，直到", (furthest - now) / minute, "分钟后，无法获得离线收益"));
    return 0;
  }
  return now - last;
}

void CatchUp::credit(std::int64_t absence) {
  const int longest = offlineHours(gameDate) * hour;
  // The limit comes before the boost, so 8 allowed hours can become 24 hours of ticks.
  const int credited = boostedTicks(gameDate, std::min(saturate(absence), longest));
  if (absence >= minute) announce(absence, credited);
  if (gameDate.ADCD >= 1) gameDate.ADCD += static_cast<float>(credited);
  useEpic.EpicGrow();
  replay(credited);
  useMain.production.Grow3(credited);
}

void CatchUp::announce(std::int64_t absence, int credited) {
  const Wide dreamt = credited >= 8 * hour ? 1'000 * level(gameDate, Mastery::睡觉精通) : 0;
  gain(gameDate.stock[chakra], dreamt);
  useHelp.GetHelp(cat("您离开了", absence, "秒，获得了相当于", credited, "秒的生产",
                      when(gameDate.done(Tech::工程师), "\n\n如果工程/侵攻/奇迹的auto按钮已打开，每",
                           chunkSeconds(gameDate), "秒会触发一次自动投入资源"),
                      "\n\n离线收益最多", offlineHours(gameDate), "小时",
                      when(dreamt > 0, "\n由于睡觉精通的效果，额外获得", dreamt, "查克拉")));
}

void CatchUp::replay(int seconds) {
  const auto produce = [this](int ticks) {
    useMain.production.Grow(ticks);
    useMain.production.Grow2(ticks);
  };
  const int chunk = chunkSeconds(gameDate);
  // The last chunk, full or partial, is left for the call after the loop and has no automation
  // after it: 300 seconds in chunks of 120 run as 120, 120 and 60, with two rounds of automation.
  for (; seconds > chunk; seconds -= chunk) {
    produce(chunk);
    useMain.releaseAutomation();
    runAutomation();
    // Only the first chunk works out the incomes and draws.
    useMain.Leave = true;
  }
  produce(seconds);
}

void CatchUp::runAutomation() {
  useMain.storage.DateCheck();
  useBuildings.BuildCheck();
  useElectric.ElectricCheck();
  usePolitics.PoliticsCheck();
  usePandaemonium.PandaemoniumCheck();
}

void CatchUp::penalise(std::int64_t absence) {
  // Both values are negative, so the maximum is the milder loss: a clock three days back costs one
  // day of income.
  const std::int64_t lost = std::max<std::int64_t>(absence, -day);
  useHelp.GetHelp(cat("发现时间扭曲，时间倒退了", absence, "秒，失去了", lost, "秒的查克拉"));
  gameDate.timebug = 1;
  int& stock = gameDate.stock[chakra];
  stock = saturate(positive(stock + lost * useMain.economy.Plus[chakra]));
}

}  // namespace kelvoran
