#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// What a tap on a control meets once the control has been brought into view.
struct Sight {
  bool reaches = false;
  const Control* cover = nullptr;  ///< what takes the tap instead, where the control is drawn
};

/// The game's real window, drawn anew for each question.
class Camera {
 public:
  virtual ~Camera() = default;

  /// Writes a picture of the window to a file.
  virtual void shoot(Control& root, const Path& file) = 0;
  /// Where the control is drawn; none if it is not.
  virtual std::optional<PixelBox> where(Control& root, const Control& control) = 0;
  /// What a player can reach in the window now, in reading order.
  virtual std::vector<Control*> reachable(Control& root) = 0;
  /// Scrolls the control into view as its list's own scrolling would, and tells what a tap on it meets there. A tap
  /// that reaches it takes the keyboard's focus there, and hides its ring.
  virtual Sight aim(Control& root, Control& control) = 0;
  /// Sends key presses, in Qt's names, to the window as a keyboard does.
  virtual void press(Game& game, const std::string& keys) = 0;
  /// A frame of the game has passed, at which the game may have refreshed what it shows: the window draws what it
  /// brought, and its keyboard follows, as on screen.
  virtual void pass(Control& root, double seconds, bool refreshed) = 0;
  /// The control that has the keyboard's focus; null for none.
  virtual const Control* focused(Control& root) = 0;
};

/// Runs one line of a script and gives its answer as one line of JSON. A failure is an answer too. Without a camera the
/// commands that look at the window fail, and `screen` and `tap` ask only what the scene tree tells.
std::string runCommand(Player& player, std::string_view line, Camera* camera = nullptr);

}  // namespace kelvoran
