// A preset of levels, pasted, then loaded and shown.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvoran;
  Player& player = game("late");
  player.enter(std::string_view(reinterpret_cast<const char*>(data), size), "LoadSet");
  player.press("ShowLv(0)");
  player.press("LoadLvSet(0)");
  player.tick();
  return 0;
}
