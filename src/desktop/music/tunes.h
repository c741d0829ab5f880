#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kelvoran {

/// A sound made of three harmonics that swell, fade and are damped when the note ends.
struct Instrument {
  /// The strength of the fundamental and of the two overtones.
  std::array<float, 3> harmonics;
  /// Seconds to reach its full strength, and then to fade to about a third.
  float attack;
  float decay;
};

/// One bar. The melody has a word for each quaver: a note ("F#5", "Bb4"), "-" to hold the last, or "." to rest.
struct Measure {
  /// The root, with "m" for a minor chord.
  std::string_view chord;
  std::string_view melody;
};

using Strain = std::array<Measure, 8>;

struct Tune {
  Instrument lead;
  /// The accompaniment of every bar, a character for each quaver: "0" is the bass, "1" to "4" climb the chord, "c" is
  /// the whole of it, and "-" holds.
  std::string_view figure;
  /// The order in which the strains are played: "AABA".
  std::string_view form;
  Strain a;
  Strain b;
};

std::span<const Tune> tunes();

}  // namespace kelvoran
