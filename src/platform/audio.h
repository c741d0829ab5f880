#pragma once

namespace kelvoran {

/// The music player.
class Audio {
 public:
  /// At this volume the music stands still, and goes on from there when it is turned up.
  static constexpr float silence = -80;

  virtual ~Audio() = default;

  /// Starts a tune, counted from 0, in place of the last, at the pace that makes it last `seconds`.
  virtual void play(int tune, float seconds) = 0;
  /// From `silence` up to 0.
  virtual void setVolume(float decibels) = 0;
};

}  // namespace kelvoran
