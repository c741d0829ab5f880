// The body of a save, as the JSON reader meets it once the check has passed: anyone can sign a text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/save/record_json.h"
#include "core/state/game_date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvoran;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<GameDate> read;
  try {
    read = fromJson(text, GameDate());
  } catch (const BadSave&) {
    return 0;
  }
  // What was read is written and read back whole: a record that the game saves, it can load.
  try {
    if (fromJson(toJson(*read), GameDate()) != *read) __builtin_trap();
  } catch (const BadSave&) {
    __builtin_trap();
  }
  return 0;
}
