#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/player.h"

namespace kelvoran {

/// Writes a picture of the game's window to a file.
using Camera = std::function<void(Game&, const Path&)>;

/// Runs one line of a script and gives its answer as one line of JSON. A failure is an answer too.
std::string runCommand(Player& player, std::string_view line, const Camera& camera = {});

}  // namespace kelvoran
