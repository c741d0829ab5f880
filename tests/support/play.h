#pragma once

#include <gtest/gtest.h>

#include "drive/player.h"

namespace kelvoran {

/// A new game, past the start panel and the tutorial.
class Play : public testing::Test {
 protected:
  Play() {
    g().TeachNum = 99;
    player.tap("buttonNewGame");
  }

  GameDate& g() { return player.record(); }

  /// Opens a tab whether or not the realm has earned it, and lets its screen refresh.
  void openTab(std::string_view select) {
    player.press(select);
    player.wait(0.6);
  }

  Player player;
};

}  // namespace kelvoran
