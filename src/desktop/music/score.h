#pragma once

#include <vector>

#include "desktop/music/tunes.h"

namespace kelvoran {

struct Note {
  /// In seconds.
  float start;
  float length;
  /// In semitones; 69 is the A of 440 Hz.
  int pitch;
  const Instrument* instrument;
};

/// Every note of a tune in the order they sound, at the pace that lets the last die away within `seconds`.
std::vector<Note> notesOf(const Tune& tune, float seconds);

}  // namespace kelvoran
