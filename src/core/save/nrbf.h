#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

/// An MS-NRBF stream whose one object is a string: the form of exported files and of the oldest saves.
std::string toNrbf(std::string_view text);

/// Throws `BadSave`.
std::string_view fromNrbf(std::string_view stream);

}  // namespace kelvoran
