/*
 * Turns a tune's text into timed notes. For each bar that the form calls for, the melody and the
 * accompaniment are added from the same start time, and the whole is sorted at the end, because
 * the synthesiser takes notes in order of start. The notes point to the tune's own lead, so the
 * tune must outlive them.
 */
#include "desktop/music/score.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kelvoran {
namespace {

constexpr Instrument bass{.harmonics = {0.6F, 0.3F, 0.1F}, .attack = 0.01F, .decay = 0.9F};
constexpr Instrument harp{.harmonics = {0.28F, 0.1F, 0.03F}, .attack = 0.005F, .decay = 0.5F};

constexpr int octave = 12;
/// The roots of the accompaniment's chords lie within an octave above this F.
constexpr int lowestRoot = 53;
constexpr float pauseAtEnd = 1;

/// Semitones above C of a name that begins "A", "F#" or "Bb".
int semitoneOf(std::string_view name) {
  // A letter's index is its semitone: F is at 5, so "F#" gives 6, and "Bb" gives 11 - 1 = 10.
  constexpr std::string_view scale = "C D EF G A B";
  const std::string_view sign = name.substr(1, 1);
  return static_cast<int>(scale.find(name.front())) + (sign == "#" ? 1 : 0) - (sign == "b" ? 1 : 0);
}

// "A4" gives 9 + (4 + 1) * 12 = 69.
int pitchOf(std::string_view note) { return semitoneOf(note) + (note.back() - '0' + 1) * octave; }

/// The bass, then the chord from its root up to the octave.
std::array<int, 5> tonesOf(std::string_view chord) {
  // Wraps the root into 53 to 64: F gives 53, C gives 60 and E gives 64. The added octave keeps
  // the remainder from going negative.
  const int root = lowestRoot + (semitoneOf(chord) + octave - lowestRoot % octave) % octave;
  return {root - octave, root, root + (chord.ends_with('m') ? 3 : 4), root + 7, root + octave};
}

void addMelody(std::vector<Note>& notes, std::string_view words, const Instrument& lead, float time, float quaver) {
  for (; !words.empty(); time += quaver) {
    const std::string_view word = words.substr(0, words.find(' '));
    words.remove_prefix(std::min(words.size(), word.size() + 1));
    if (word == "-") {
      // A bar must not begin with "-": the last note would then belong to the accompaniment of the
      // bar before, or not exist.
      notes.back().length += quaver;
    } else if (word != ".") {
      notes.push_back({time, quaver, pitchOf(word), &lead});
    }
  }
}

void addAccompaniment(std::vector<Note>& notes, std::string_view chord, std::string_view figure, float time,
                      float quaver) {
  const std::array<int, 5> tones = tonesOf(chord);
  for (const char stroke : figure) {
    if (stroke == '0') {
      notes.push_back({time, 3 * quaver, tones[0], &bass});
    } else if (stroke == 'c') {
      for (const int tone : {tones[2], tones[3], tones[4]}) notes.push_back({time, quaver, tone, &harp});
    } else if (stroke != '-') {
      notes.push_back({time, 2 * quaver, tones.at(stroke - '0'), &harp});
    }
    time += quaver;
  }
}

}  // namespace

std::vector<Note> notesOf(const Tune& tune, float seconds) {
  // An "AABA" tune has 4 * 8 = 32 bars, so 97 seconds give bars of 3 seconds. The time must exceed
  // the pause.
  const float bar = (seconds - pauseAtEnd) / static_cast<float>(tune.form.size() * tune.a.size());
  const float quaver = bar / static_cast<float>(tune.figure.size());
  std::vector<Note> notes;
  float time = 0;
  for (const char strain : tune.form) {
    for (const Measure& measure : strain == 'A' ? tune.a : tune.b) {
      addMelody(notes, measure.melody, tune.lead, time, quaver);
      addAccompaniment(notes, measure.chord, tune.figure, time, quaver);
      time += bar;
    }
  }
  std::ranges::sort(notes, {}, &Note::start);
  return notes;
}

}  // namespace kelvoran
