#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/state/tech.h"
#include "help/topic.h"

namespace kelvoran {

/// The help of a research item: "preface，needs，cost，effect". The needs and the cost are composed from the item's
/// row in the catalogue, unless the item has its own way of putting them.
struct ResearchWording {
  Tech id;
  std::string_view preface = {};
  std::string_view needs = {};
  std::string_view cost = {};
  /// Ends the composed cost clause.
  std::string_view verb = "开发";
  /// Large amounts are written without their comma.
  bool plainDigits = false;
  std::string_view effect = {};
  /// Continues the effect with what depends on the record.
  std::string (*ending)(const GameDate&) = nullptr;
  /// Stands in place of all the above, for the few that follow no pattern.
  std::string_view whole = {};
  std::string_view flavour = {};
  void (*onOpen)(Help&) = nullptr;
};

Topics topicsFrom(std::span<const ResearchWording> wordings);

}  // namespace kelvoran
