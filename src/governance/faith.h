#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/state/numbers.h"
#include "core/state/price.h"

namespace kelvoran {

/// What the faith pool is spent on. Number 1 is the contribution that fills it.
enum class Activity {
  传教 = 2,
  做礼拜,
  领悟真理,
  钻研经文,
  修炼魔道,
  筹集募捐,
  制裁异端,
  社区义工,
  魔地巡礼,
  贩卖周边
};

struct ActivityRow {
  Activity id;
  std::string_view name;
  /// Taken from the pool for each point of progress.
  int price = 10'000;
  /// Paid out for each point of progress.
  std::optional<Cost> payout = {};
  int religionLevel = 0;
  bool (*alsoNeeds)(const GameDate&) = nullptr;
};

std::span<const ActivityRow> activities();

bool offered(const GameDate& g, const ActivityRow& activity);

/// The pool has no limit, and outlasts the round.
Wide faithPool(const GameDate& g);

/// Moves the faith in stock, divided by `divisor`, into the pool.
void contributeFaith(GameDate& g, int divisor);

/// Keeps the part of the pool that can be spent near its full size, as far as the reserve allows.
void FaithChange(GameDate& g);

/// The points of progress that the next religion level takes.
int religionLevelCost(const GameDate& g);

/// Buys up to `points` of progress: no more than the pool can pay for, nor than the next level takes.
void practise(GameDate& g, Activity activity, int points);

/// The next level of 魔女教; none at the highest.
std::optional<Price> witchCultPrice(const GameDate& g);

}  // namespace kelvoran
