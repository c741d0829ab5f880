#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace kelvoran {

/// What the device's clock reads, in its own time zone.
struct LocalTime {
  static constexpr std::int64_t ticksPerSecond = 10'000'000;

  /// Steps of 100 ns since 0001-01-01 00:00, the unit in which saves count time.
  std::int64_t ticks = 0;

  static LocalTime of(std::chrono::year_month_day date, std::chrono::milliseconds timeOfDay = {});

  std::int64_t seconds() const { return ticks / ticksPerSecond; }
  /// Whole days since 0001-01-01.
  std::int64_t days() const { return seconds() / 86'400; }
  int hour() const { return static_cast<int>(seconds() / 3'600 % 24); }
  std::chrono::year_month_day date() const;
  /// "2026/1/15"
  std::string dateText() const;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() const = 0;
};

}  // namespace kelvoran
