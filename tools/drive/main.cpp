#include <iostream>
#include <optional>
#include <span>
#include <string>

#include "drive/commands.h"
#include "drive/window_camera.h"
#include "platform/folder_lock.h"

namespace kelvoran {
namespace {

PlayerOptions parseOptions(std::span<char*> arguments) {
  PlayerOptions options;
  for (; !arguments.empty(); arguments = arguments.subspan(2)) {
    const std::string_view option = arguments.size() < 2 ? "" : arguments[0];
    if (option == "--data") {
      options.dataFolder = arguments[1];
    } else if (option == "--seed") {
      options.seed = static_cast<std::uint32_t>(std::stoll(arguments[1]));
    } else {
      throw PlayError("usage: kelvoran-drive [--data DIR] [--seed N]");
    }
  }
  return options;
}

void play(PlayerOptions options) {
  // A folder of its own needs no lock; one that is named may be the player's, and a window may be open on it. Its
  // files then keep to the lock as the window's do.
  std::optional<FolderLock> lock;
  std::optional<DiskFiles> disk;
  if (!options.dataFolder.empty()) {
    if (lock.emplace(options.dataFolder).outcome() != FolderLock::Outcome::held) throw PlayError(lock->refusal());
    disk.emplace(options.dataFolder, options.dataFolder / "shared").keepLocked(*lock);
    options.files = &*disk;
  }
  Player player(options);
  WindowCamera camera;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << runCommand(player, line, &camera) << '\n' << std::flush;
    for (const std::string& entry : player.device.logLines) std::cerr << entry << '\n';
    player.device.logLines.clear();
  }
}

}  // namespace
}  // namespace kelvoran

int main(int argc, char** argv) {
  try {
    kelvoran::play(kelvoran::parseOptions({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 2;
  }
}
