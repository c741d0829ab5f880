#include <QRectF>
#include <cmath>
#include <iostream>
#include <span>
#include <string>

#include "desktop/screenshots.h"
#include "drive/commands.h"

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

/// The real window, drawn off screen.
class OffscreenCamera final : public Camera {
 public:
  void shoot(Control& root, const Path& file) override { screenshots_.take(root, file); }

  std::optional<PixelBox> where(Control& root, const Control& control) override {
    const QRect box = screenshots_.boxOf(root, control).toRect();
    if (box.isEmpty()) return std::nullopt;
    return PixelBox{.x = box.x(),
                    .y = box.y(),
                    .w = box.width(),
                    .h = box.height(),
                    .px = std::round(screenshots_.textPixelsOf(root, control) * 10) / 10};
  }

  const Control* cover(Control& root, const Control& control) override { return screenshots_.coverOf(root, control); }

 private:
  Screenshots screenshots_;
};

void play(const PlayerOptions& options) {
  Player player(options);
  OffscreenCamera camera;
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
