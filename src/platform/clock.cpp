/*
 * Converts between calendar dates and the ticks that saves count, both measured from the first day
 * of year 1.
 */
#include "platform/clock.h"

#include "platform/text.h"

namespace kelvoran {
namespace {

constexpr std::chrono::local_days firstDay{std::chrono::year{1} / 1 / 1};

}  // namespace

LocalTime LocalTime::of(std::chrono::year_month_day date, std::chrono::milliseconds timeOfDay) {
  const std::chrono::milliseconds elapsed = std::chrono::local_days{date} - firstDay + timeOfDay;
  // A millisecond is 10,000 ticks, so one second past midnight on the first day gives 10,000,000.
  return {elapsed.count() * (ticksPerSecond / 1'000)};
}

std::chrono::year_month_day LocalTime::date() const {
  return std::chrono::year_month_day{firstDay + std::chrono::days{days()}};
}

std::string LocalTime::dateText() const {
  const auto today = date();
  return cat(int{today.year()}, "/", std::int64_t{unsigned{today.month()}}, "/", std::int64_t{unsigned{today.day()}});
}

}  // namespace kelvoran
