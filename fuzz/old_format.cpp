// A file of the old format, which carries no check at all: a shared file, or an old save.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/save/nrbf.h"
#include "core/save/record_json.h"
#include "core/state/game_date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvoran;
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  try {
    const std::string_view text = fromNrbf(stream);
    if (fromNrbf(toNrbf(text)) != text) __builtin_trap();
    fromJson(text, GameDate());
  } catch (const BadSave&) {
  }
  return 0;
}
