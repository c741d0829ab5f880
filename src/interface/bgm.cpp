/*
 * Keeps music going by drawing a random track, timing it against its length and drawing again when
 * that has passed; the same track may come up twice running. The volume in gameDate.SoundV is the
 * shared state: the slider is set from it and writes back to it. While that volume counts as
 * silent the timer stands still, so no new tune is drawn.
 */
#include "interface/bgm.h"

#include <algorithm>
#include <array>

#include "core/state/game_date.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace kelvoran {
namespace {

constexpr std::array<float, 5> trackSeconds{52, 76, 50, 84, 83};

constexpr float lowestVolume = -30;
constexpr float highestVolume = 0;
/// The last stretch of the slider is all silence, so that a thumb finds it easily.
constexpr float mutedUpTo = -28;

}  // namespace

BGM::BGM(const Links& links) : Controller(links) { Vol.setRange(lowestVolume, highestVolume); }

void BGM::start() { BGMPlay(); }

void BGM::begin() { SetSaveVolume(); }

void BGM::update(float seconds) {
  if (!audible()) return;
  TimeCheck += seconds;
  if (TimeCheck > BGMLong) BGMPlay();
}

void BGM::SetVolume() {
  gameDate.SoundV = Vol.value();
  SetSaveVolume();
}

void BGM::SetSaveVolume() {
  // Only the slider is clamped: a stored 5 puts it at 0, while gameDate keeps the 5.
  Vol.setValue(std::clamp(gameDate.SoundV, lowestVolume, highestVolume));
  platform.audio.setVolume(audible() ? Vol.value() : Audio::silence);
}

void BGM::BGMPlay() {
  SetSaveVolume();
  const int track = platform.random.range(0, trackSeconds.size());
  TimeCheck = 0;
  BGMLong = trackSeconds[track];
  platform.audio.play(track, BGMLong);
}

bool BGM::audible() const { return gameDate.SoundV > mutedUpTo; }

}  // namespace kelvoran
