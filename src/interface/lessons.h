#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kelvoran {

/// The steps of the tutorial, by their numbers. The first four follow each other in a new game.
enum class Lesson : std::uint8_t {
  awakening = 1,
  slimes,
  bats,
  research,
  military,
  policies,
  engineering,
  invasions,
  religion,
  electricity,
  miracles,
  newRound,
  calculation,
  honour,
  duels,
  epics,
};

struct LessonRow {
  Lesson id;
  /// What the list of lessons calls it.
  std::string_view title;
  std::vector<std::string_view> pages;
};

/// In the order of their numbers.
std::span<const LessonRow> lessons();

}  // namespace kelvoran
