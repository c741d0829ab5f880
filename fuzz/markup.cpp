// Markup, which reaches the screen from saves, pastes and the network.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvoran;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t length = 0;
  for (const Span& span : parseMarkup(text)) {
    length += span.text.size();
    // Nothing but colour and a bounded size can be asked for.
    if (span.percent < 1 || span.percent > 1'000) __builtin_trap();
  }
  // Tags are taken out, never added.
  if (length > text.size()) __builtin_trap();
  return 0;
}
