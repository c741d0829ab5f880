/*
 * Appends numbers through `to_chars`, which ignores the locale.
 */
#include "platform/text.h"

#include <array>
#include <charconv>

namespace kelvoran {
namespace {

template <class... Arguments>
void appendNumber(std::string& text, Arguments... arguments) {
  // Room enough for either caller: a 64-bit integer takes at most 20 characters with its sign, and
  // a seven-digit float fewer.
  std::array<char, 24> digits{};
  text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), arguments...).ptr);
}

}  // namespace

void appendInteger(std::string& text, std::int64_t value) { appendNumber(text, value); }

void append(std::string& text, float value) { appendNumber(text, value, std::chars_format::general, 7); }

}  // namespace kelvoran
