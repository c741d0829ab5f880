/*
 * Builds the checked text form of a record and cuts such a text back into body and hash. Slicing
 * only separates the parts; comparing the digest is left to the caller.
 */
#include "core/save/save_text.h"

#include "core/save/record_json.h"
#include "platform/device.h"
#include "platform/strings.h"
#include "platform/text.h"
#include "settings.h"

namespace kelvoran {
namespace {

constexpr std::string_view checkWord = "Check";
constexpr std::size_t hashLength = 32;

static_assert(settings::integrityConstant.size() == 8);

/// Takes characters, not bytes, off the end of a text.
std::optional<std::string_view> takeLast(std::string_view& text, std::size_t characters) {
  // Walks back byte by byte and counts only at a character's first byte, so a three-byte character
  // counts once. Text that is too short is left unchanged.
  std::size_t start = text.size();
  while (characters > 0) {
    if (start == 0) return std::nullopt;
    if (startsCharacter(text[--start])) --characters;
  }
  const std::string_view taken = text.substr(start);
  text = text.substr(0, start);
  return taken;
}

}  // namespace

std::optional<SaveText> SaveText::slice(std::string_view text) {
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  // Works from the end: 32 characters of hash, then five for the word, and what remains is the
  // body.
  const auto hash = takeLast(text, hashLength);
  if (!hash || !takeLast(text, checkWord.size())) return std::nullopt;
  return SaveText{.body = text, .hash = *hash};
}

std::string hashOf(std::string_view body, const Device& device) {
  return device.md5(cat(body, settings::integrityConstant));
}

std::string toSaveText(const GameDate& g, const Device& device) {
  const std::string body = toJson(g);
  return cat(body, checkWord, hashOf(body, device));
}

}  // namespace kelvoran
