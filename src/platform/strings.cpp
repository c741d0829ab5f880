/*
 * Cuts texts into views without copying, so the results last only as long as the caller's text.
 */
#include "platform/strings.h"

namespace kelvoran {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(blanks);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find_first_of(separators);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    // Skips one separator, so `a,,b` gives an empty middle piece, and an empty text gives one
    // empty piece.
    text.remove_prefix(end + 1);
  }
}

}  // namespace kelvoran
