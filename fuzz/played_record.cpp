// A record from outside, signed, loaded from the save folder as at launch, and then played for a few ticks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

#include "core/save/save_text.h"
#include "fuzz/game.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvoran;
  Player& player = game("early");
  const std::string body(reinterpret_cast<const char*>(data), size);
  const Path save = player.files().dataFolder() / "Save";
  try {
    replaceFile(player.files(), save / "SaveDataV2.sav", cat(body, "Check", hashOf(body, player.device)));
  } catch (const std::system_error&) {
    __builtin_trap();
  }
  // A record that fails to load is kept aside under a new name, and so would every input before it.
  for (const Path& file : player.files().list(save)) {
    if (file.filename() != "SaveDataV2.sav") player.files().remove(file);
  }
  player.relaunch(0);
  if (!player.canTap("buttonContinue")) return 0;
  player.tap("buttonContinue");
  for (int tick = 0; tick < 3; ++tick) player.tick();
  player.refresh();
  return 0;
}
