#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvoran {

void appendInteger(std::string& text, std::int64_t value);

inline void append(std::string& text, std::string_view piece) { text += piece; }

template <std::signed_integral Integer>
  requires(!std::same_as<Integer, char>)
void append(std::string& text, Integer value) {
  appendInteger(text, value);
}

/// At most seven significant digits and no trailing zeros, whatever the locale: 1.4, 1.35.
void append(std::string& text, float value);

/// Joins texts and numbers: `cat("Lv", level)`.
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
  std::string text;
  (append(text, pieces), ...);
  return text;
}

/// `cat` of the pieces while the condition holds, else nothing.
template <class... Pieces>
std::string when(bool condition, const Pieces&... pieces) {
  return condition ? cat(pieces...) : std::string();
}

}  // namespace kelvoran
