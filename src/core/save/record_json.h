#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvoran {

struct GameDate;

/// A text or a file is no save that this game could have written.
class BadSave : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One object with a member for each field, in the order of the save, without white space.
std::string toJson(const GameDate& g);

/// `base` with the fields that the text names overwritten. Arrays keep their lengths, and members that name no field
/// are ignored. Throws `BadSave`.
GameDate fromJson(std::string_view text, const GameDate& base);

}  // namespace kelvoran
