/*
 * Implements Camera on top of one Screenshots object, passing some calls straight through and
 * converting the results or errors of others.
 */
#pragma once

#include "desktop/screenshots.h"
#include "drive/commands.h"

namespace kelvoran {

/// The real window, drawn off screen.
class WindowCamera final : public Camera {
 public:
  void shoot(Control& root, const Path& file) override;
  std::optional<PixelBox> where(Control& root, const Control& control) override;
  std::vector<Control*> reachable(Control& root) override { return screenshots_.reachable(root); }
  Sight aim(Control& root, Control& control) override;
  void press(Game& game, const std::string& keys) override;
  void pass(Control& root, double seconds, bool refreshed) override { screenshots_.pass(root, seconds, refreshed); }
  const Control* focused(Control& root) override { return screenshots_.focused(root); }

 private:
  // Held by value, so it lives as long as the camera; drawing, keys and passing time all go
  // through it.
  Screenshots screenshots_;
};

}  // namespace kelvoran
