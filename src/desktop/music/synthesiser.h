#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "desktop/music/score.h"

namespace kelvoran {

/// Turns notes into sound as it is asked for, a few milliseconds at a time.
class Synthesiser {
 public:
  static constexpr int sampleRate = 44'100;

  /// In place of whatever it was playing.
  void play(std::vector<Note> notes);
  void setVolume(float decibels);
  /// The next samples; silence after the last note.
  void render(std::span<std::int16_t> samples);

 private:
  /// A note that is sounding. Its wave is a point that turns about the origin, which needs no sine for each sample.
  class Voice {
   public:
    explicit Voice(const Note& note);
    double next();
    bool hasDiedAway() const;

   private:
    const Instrument* instrument_;
    std::complex<double> phase_{1, 0};
    std::complex<double> turn_;
    double swell_ = 0;
    double strength_ = 1;
    double fading_;
    int samplesHeld_;
  };

  std::vector<Note> notes_;
  std::size_t nextNote_ = 0;
  std::vector<Voice> voices_;
  std::int64_t samplesPlayed_ = 0;
  double gain_ = 1;
};

}  // namespace kelvoran
