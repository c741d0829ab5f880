#pragma once

#include <string>
#include <string_view>

#include "drive/commands.h"
#include "drive/player.h"

namespace kelvoran {

/// One game for all the inputs of a run, on a folder of its own, with the sample record of `name` begun. A fresh game
/// for each input would leave no time for the inputs.
inline Player& game(std::string_view sample) {
  static Player player;
  static const bool begun = [&] {
    const std::string started = runCommand(player, cat("sample ", sample));
    if (started != "true") throw PlayError(started);
    return true;
  }();
  (void)begun;
  // What the last input logged goes, so that the log does not grow into a leak.
  player.device.logLines.clear();
  return player;
}

}  // namespace kelvoran
