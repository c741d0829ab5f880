#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvoran {

class Device;
struct GameDate;

inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// A save as it stands in its file and on the clipboard: the record's JSON, "Check", and a digest of the JSON.
struct SaveText {
  std::string_view body;
  std::string_view hash;

  /// None where the text is too short to hold a check. The five characters before the hash are not examined.
  static std::optional<SaveText> slice(std::string_view text);
};

std::string hashOf(std::string_view body, const Device& device);

std::string toSaveText(const GameDate& g, const Device& device);

}  // namespace kelvoran
