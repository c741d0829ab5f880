#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvoran {

/// The colours that a text may ask for. The theme picks a shade of each to suit the surface beneath.
enum class Ink : std::uint8_t { automatic, blue, red, green, grey, yellow, orange, purple };

/// A stretch of plain text in one colour and size.
struct Span {
  std::string text;
  Ink ink = Ink::automatic;
  int percent = 100;  ///< of the size of the text around it

  bool operator==(const Span&) const = default;
};

/// Splits a text at its `<color=…>` and `<size=…>` tags. Any other `<` is a character, and so is a closing tag with
/// nothing to close. Texts come from outside too, so nothing but colour and a bounded size can be asked for.
std::vector<Span> parseMarkup(std::string_view text);

/// A text from outside (a path, a name) that is to be shown as it is, tags and all, inside a text with markup.
std::string literal(std::string_view text);

}  // namespace kelvoran
