#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kelvoran {

/// A life that the story can tell, one event a turn. None ends well.
struct Life {
  std::string_view creature;
  std::string_view picture;
  std::vector<std::string_view> events;
};

std::span<const Life> lives();

}  // namespace kelvoran
