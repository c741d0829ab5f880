#pragma once

#include <array>

#include "core/state/governance_items.h"
#include "core/state/price.h"
#include "platform/clock.h"

namespace kelvoran {

inline constexpr std::array dailyTasks{DailyTask::watchAdvert, DailyTask::exportSave, DailyTask::payChakra,
                                       DailyTask::payBadges};

/// 发言权: what a seat in the house is worth, in hundredths of a point.
int houseVoice(const GameDate& g);

/// 参议院点数
int senatePoints(const GameDate& g);

/// Seats on top of those earned by the daily tasks; the calendar does not cap them.
int extraSeats(const GameDate& g);

/// The house has two seats for each day that the game's calendar has run.
int seatCap(LocalTime now);

/// The seats earned by the daily tasks, as far as the house has room for them.
int seatsCounted(const GameDate& g, int cap);

/// All the points that bills may hold, with the seats as they were last counted.
int parliamentBudget(const GameDate& g);

/// Earns the task's seat, once a day, and never in a round whose clock was set back.
void completeDailyTask(GameDate& g, DailyTask task);

/// What the seat of `payChakra` or `payBadges` costs today.
Cost seatPrice(const GameDate& g, DailyTask task);

/// In gold.
int electionPrice(const GameDate& g);

}  // namespace kelvoran
