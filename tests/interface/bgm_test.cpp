/*
 * Checks that the volume slider mutes the music at its low end, that a tune follows only when the
 * last has played out, and that the volume is saved.
 */
#include "support/play.h"

namespace kelvoran {
namespace {

using Music = Play;

TEST_F(Music, StandsStillWhileMutedAndThenPlaysTuneAfterTune) {
  const float length = player.audio.tuneLengths.at(0);
  EXPECT_EQ(player.audio.volume, Audio::silence);
  player.enter(-28, "Vol");
  EXPECT_EQ(player.audio.volume, Audio::silence);
  // Longer than the whole tune, yet muted time does not count towards its end.
  player.game().frame(length + 1);

  player.enter(-27.9F, "Vol");
  EXPECT_EQ(player.audio.volume, -27.9F);
  player.game().frame(length);
  EXPECT_EQ(player.audio.tuneLengths.size(), 1);
  player.wait(0.1);
  EXPECT_EQ(player.audio.tuneLengths.size(), 2);
}

TEST_F(Music, KeepsTheSavedVolumeThroughARelaunchAndTheNextTune) {
  g().BatLevel = 0;
  player.enter(-10, "Vol");
  player.wait(6);
  player.relaunch(0);
  player.tap("buttonContinue");
  EXPECT_EQ(player.audio.volume, -10);
  player.game().frame(100);
  EXPECT_EQ(g().SoundV, -10);
}

}  // namespace
}  // namespace kelvoran
