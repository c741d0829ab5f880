/*
 * Reads a whole text as one integer, trimming it first and refusing it if anything is left over or
 * the value overflows.
 */
#include "platform/parse.h"

#include <charconv>

namespace kelvoran {

std::optional<int> parseInt(std::string_view text) {
  constexpr std::string_view whiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(whiteSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(whiteSpace) + 1 - first);
  // `from_chars` takes no plus sign. Dropping it from `+-5` would let that pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace kelvoran
