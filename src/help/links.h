#pragma once

#include <string_view>
#include <vector>

namespace kelvoran {

struct GameDate;

/// The target of the one link that leads to a panel instead of a topic.
inline constexpr std::string_view wishList = "DBList";

struct Link {
  std::string_view label;
  std::string_view target;
};

/// The related topics offered under a topic: four at the most.
std::vector<Link> linksOf(const GameDate& g, std::string_view topic);

}  // namespace kelvoran
