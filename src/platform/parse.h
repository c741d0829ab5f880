#pragma once

#include <optional>
#include <string_view>

namespace kelvoran {

/// A decimal integer that fits 32 bits. A sign and white space around it are allowed, and nothing else.
std::optional<int> parseInt(std::string_view text);

}  // namespace kelvoran
