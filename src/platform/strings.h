#pragma once

#include <string_view>
#include <vector>

namespace kelvoran {

/// False for the bytes that continue a UTF-8 character.
constexpr bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

/// Without the white space at its two ends.
std::string_view trimmed(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

}  // namespace kelvoran
