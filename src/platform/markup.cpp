/*
 * Turns a text with colour and size tags into spans of uniform style. `parseMarkup` walks the text
 * once, offering what stands between `<` and a near `>` to `OpenTags`, which either takes it as a
 * tag and changes the current style, or refuses it and leaves it to be shown as text. `literal`
 * does the reverse job, breaking up tags so that they are shown.
 */
#include "platform/markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace kelvoran {
namespace {

/// `<size=20>` is ordinary text.
constexpr int ordinarySize = 20;
// Against the ordinary 20, these bounds keep a span between 75 and 200 percent.
constexpr int smallestSize = 15;
constexpr int largestSize = 40;
// Counts both brackets. A `>` further on is not looked for, so a long stretch after `<` stays text
// and the search stays short.
constexpr std::size_t longestTag = 20;

constexpr std::array<std::pair<std::string_view, Ink>, 8> inkNames{{
    {"blue", Ink::blue},
    {"red", Ink::red},
    {"green", Ink::green},
    {"grey", Ink::grey},
    {"gray", Ink::grey},
    {"yellow", Ink::yellow},
    {"orange", Ink::orange},
    {"purple", Ink::purple},
}};

/// What follows `key` in the tag, without its quotes.
std::optional<std::string_view> valueOf(std::string_view tag, std::string_view key) {
  if (!tag.starts_with(key)) return std::nullopt;
  const std::string_view value = tag.substr(key.size());
  // A lone quote is both front and back of its value, so at least two characters are needed before
  // a pair is cut off.
  const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '\'' || value[0] == '"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// A colour that the game does not know leaves the text in the ordinary one.
std::optional<Ink> inkOf(std::string_view tag) {
  const auto name = valueOf(tag, "color=");
  // Such a value makes it no tag at all, so it is shown as text. A well-formed but unknown name,
  // as in `<color=pink>`, is still taken as a tag and vanishes.
  if (!name || name->empty() || name->find_first_of("< '\"\n") != std::string_view::npos) return std::nullopt;
  const auto* known = std::ranges::find(inkNames, *name, &std::pair<std::string_view, Ink>::first);
  return known == inkNames.end() ? Ink::automatic : known->second;
}

// The number must fill the whole value: `size=30` gives 150, `size=100` is held to 40 and gives
// 200, while `size=20px` or a number too large for an int is refused.
std::optional<int> percentOf(std::string_view tag) {
  const auto digits = valueOf(tag, "size=");
  if (!digits) return std::nullopt;
  int size = 0;
  const char* end = digits->data() + digits->size();
  const auto [stop, error] = std::from_chars(digits->data(), end, size);
  if (error != std::errc() || stop != end) return std::nullopt;
  return std::clamp(size, smallestSize, largestSize) * 100 / ordinarySize;
}

/// The tags that are open, innermost last, on top of the ordinary colour and size.
struct OpenTags {
  // The first entry of each list is never popped, so `back()` is valid throughout. Colours and
  // sizes nest apart from each other, and an inner size replaces the outer one instead of
  // multiplying it.
  std::vector<Ink> inks{Ink::automatic};
  std::vector<int> percents{100};

  bool apply(std::string_view tag) {
    if (const auto ink = inkOf(tag)) {
      inks.push_back(*ink);
    } else if (const auto percent = percentOf(tag)) {
      percents.push_back(*percent);
    } else if (tag == "/color" && inks.size() > 1) {
      inks.pop_back();
    } else if (tag == "/size" && percents.size() > 1) {
      percents.pop_back();
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

std::vector<Span> parseMarkup(std::string_view text) {
  std::vector<Span> spans;
  OpenTags open;
  while (!text.empty()) {
    if (text.front() == '<') {
      const std::size_t end = text.substr(0, longestTag).find('>');
      if (end != std::string_view::npos && open.apply(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
        continue;
      }
    }
    // A new span starts only where the style differs, so a refused `<` or a tag that changes
    // nothing does not split the text.
    if (spans.empty() || spans.back().ink != open.inks.back() || spans.back().percent != open.percents.back()) {
      spans.push_back({.text = {}, .ink = open.inks.back(), .percent = open.percents.back()});
    }
    // The search starts at the second character, so a refused `<` at the front is taken as text
    // and each pass consumes something.
    const std::string_view plain = text.substr(0, text.find('<', 1));
    spans.back().text += plain;
    text.remove_prefix(plain.size());
  }
  return spans;
}

std::string literal(std::string_view text) {
  // A word joiner after each `<` is not drawn, and no tag begins with it.
  constexpr std::string_view wordJoiner = "\u2060";
  std::string shown;
  shown.reserve(text.size());
  for (const char character : text) {
    shown += character;
    if (character == '<') shown += wordJoiner;
  }
  return shown;
}

}  // namespace kelvoran
