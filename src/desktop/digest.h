/*
 * Declares the hexadecimal MD5 of raw bytes, null bytes included.
 */
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

std::string md5Hex(std::string_view bytes);

}  // namespace kelvoran
