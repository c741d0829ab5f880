// A pasted save, signed as anyone can sign it, imported over the running game.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/save/save_text.h"
#include "fuzz/game.h"
#include "platform/strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvoran;
  Player& player = game("middle");
  const std::string body(reinterpret_cast<const char*>(data), size);
  // The paste drops line breaks and the space around it before the check.
  std::string checked = body;
  std::erase(checked, '\n');
  player.enter(cat(body, "Check", hashOf(trimmed(checked), player.device)), "SaveTxt");
  player.press("InPortSave");
  player.refresh();
  return 0;
}
