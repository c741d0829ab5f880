#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/player.h"

namespace kelvoran {

/// A rectangle of the window, in whole pixels.
struct PixelBox {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  double px = 0;  ///< the pixel height of its text as drawn; 0 where it has none
};

/// The game's real window, drawn anew for each question.
class Camera {
 public:
  virtual ~Camera() = default;

  /// Writes a picture of the window to a file.
  virtual void shoot(Control& root, const Path& file) = 0;
  /// Where the control is drawn; none if it is not.
  virtual std::optional<PixelBox> where(Control& root, const Control& control) = 0;
  /// What a click meets instead, where the control is drawn and no point of it that a player could click reaches it;
  /// null otherwise.
  virtual const Control* cover(Control& root, const Control& control) = 0;
};

/// Runs one line of a script and gives its answer as one line of JSON. A failure is an answer too. Without a camera the
/// commands that look at the window fail, and a tap asks only what the scene tree tells.
std::string runCommand(Player& player, std::string_view line, Camera* camera = nullptr);

}  // namespace kelvoran
