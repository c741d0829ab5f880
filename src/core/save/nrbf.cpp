#include "core/save/nrbf.h"

#include <cstdint>

#include "core/save/record_json.h"

namespace kelvoran {
namespace {

using namespace std::string_view_literals;

/// The header record (root 1, header −1, version 1.0), then the opening of string record 1.
constexpr std::string_view opening = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0\x06\x01\0\0\0"sv;
constexpr char messageEnd = '\x0B';

// A length is written seven bits a byte, low bits first; the top bit says that more follow.
constexpr unsigned lengthBits = 0x7F;
constexpr unsigned moreFollow = 0x80;
constexpr int longestLength = 5;

std::uint64_t takeLength(std::string_view& stream) {
  std::uint64_t length = 0;
  for (int place = 0; place < longestLength && !stream.empty(); ++place) {
    const auto byte = static_cast<unsigned char>(stream.front());
    stream.remove_prefix(1);
    length |= std::uint64_t{byte & lengthBits} << (7 * place);
    if ((byte & moreFollow) == 0) return length;
  }
  throw BadSave("impossible length");
}

}  // namespace

std::string toNrbf(std::string_view text) {
  std::string stream(opening);
  std::size_t length = text.size();
  for (; length > lengthBits; length >>= 7) stream += static_cast<char>((length & lengthBits) | moreFollow);
  stream += static_cast<char>(length);
  stream += text;
  stream += messageEnd;
  return stream;
}

std::string_view fromNrbf(std::string_view stream) {
  if (!stream.starts_with(opening)) throw BadSave("no MS-NRBF string");
  stream.remove_prefix(opening.size());
  const std::uint64_t length = takeLength(stream);
  if (length >= stream.size() || stream[length] != messageEnd) throw BadSave("impossible length");
  return stream.substr(0, length);
}

}  // namespace kelvoran
