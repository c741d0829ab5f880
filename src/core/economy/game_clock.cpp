#include "core/economy/game_clock.h"

#include <algorithm>
#include <utility>

#include "core/main_controller.h"
#include "core/state/game_date.h"
#include "core/state/numbers.h"
#include "governance/parliament_rules.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace kelvoran {
namespace {

/// A device may correct its clock backwards by so many seconds unremarked.
constexpr int clockTolerance = 10;

/// The game has been sped up if so many of its seconds pass in so few of the device's.
constexpr int speedCheckTicks = 120;
constexpr int speedCheckTooFew = 61;

void startNewDay(GameDate& g) {
  g.ADDayTime = 0;
  g.NDBDayTime = 0;
  for (const DailyTask task : dailyTasks) g.doneToday(task) = 0;
}

}  // namespace

bool GameClock::TimeCheck(float seconds) {
  if (oneSecond3.addThenTest(seconds)) wallTick();
  if (oneSecond3A >= speedCheckTicks) speedCheck();

  // Overtime ends with the boost.
  if (gameDate.CapitalismPower < 1 && gameDate.Work996 >= 1) gameDate.Work996 = 0;
  oneSecond += seconds;
  if (oneSecond < tickInterval()) return false;
  oneSecond = 0;
  return true;
}

void GameClock::restartSpeedCheck() {
  oneSecond3A = 0;
  oneSecond3B = 0;
}

void GameClock::wallTick() {
  const LocalTime time = platform.clock.now();
  if (std::string today = time.dateText(); today != gameDate.DateYMD) {
    startNewDay(gameDate);
    gameDate.DateYMD = std::move(today);
  }

  const std::int64_t now = time.seconds();
  if (now + clockTolerance < gameDate.NowTime) {
    useMain.catchUp.LeaveTime();
  } else {
    gameDate.Nettime = std::max(gameDate.Nettime, now);
  }
  gameDate.NowTime = now;
  ++oneSecond3A;
}

void GameClock::speedCheck() {
  const std::int64_t now = platform.clock.now().seconds();
  if (oneSecond3B != 0 && now - oneSecond3B <= speedCheckTooFew) {
    // It is dealt with as a clock that was set back.
    gain(gameDate.NowTime, speedCheckTicks);
    useMain.catchUp.LeaveTime();
  } else {
    oneSecond3B = now;
  }
  oneSecond3A = 0;
}

float GameClock::tickInterval() const {
  if (gameDate.CapitalismPower < 1) return 1;
  return gameDate.Work996 >= 1 ? 0.33F : 0.5F;
}

}  // namespace kelvoran
