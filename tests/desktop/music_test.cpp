/*
 * Checks the tunes by counting and bounding their notes, and the synthesiser by measuring the
 * samples it renders for a single note.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "desktop/music/synthesiser.h"

namespace kelvoran {
namespace {

TEST(Tunes, HaveFullBarsOfPlayableNotesAndEndInTime) {
  for (const Tune& tune : tunes()) {
    for (const Strain& strain : {tune.a, tune.b}) {
      for (const Measure& measure : strain) {
        // Single spaces part the entries, so "a b c" has two spaces and three entries, to match a
        // figure of three.
        EXPECT_EQ(std::ranges::count(measure.melody, ' ') + 1, std::ssize(tune.figure)) << measure.melody;
      }
    }
    const std::vector<Note> notes = notesOf(tune, 50);
    EXPECT_TRUE(std::ranges::all_of(notes, [](const Note& note) { return note.pitch >= 40 && note.pitch <= 90; }));
    EXPECT_GT(notes.back().start, 47);
    EXPECT_LT(notes.back().start + notes.back().length, 50);
  }
}

TEST(Synthesiser, PlaysANoteAtItsPitchAndVolumeAndThenFallsSilent) {
  constexpr Instrument pure{.harmonics = {1, 0, 0}, .attack = 0.01F, .decay = 10};
  Synthesiser synthesiser;
  std::vector<std::int16_t> second(Synthesiser::sampleRate);
  const auto peakAt = [&](float decibels) {
    synthesiser.setVolume(decibels);
    synthesiser.play({{.start = 0, .length = 1, .pitch = 69, .instrument = &pure}});
    synthesiser.render(second);
    const int peak = std::ranges::max(second);
    const auto rises = [](int before, int after) { return before < 0 && after >= 0 ? 1 : 0; };
    // Each step from below zero to zero or above is one cycle, and pitch 69 is 440 Hz.
    EXPECT_NEAR(std::inner_product(second.begin(), second.end() - 1, second.begin() + 1, 0, std::plus(), rises), 440,
                1);
    // This overwrites the buffer, so the peak is taken before it.
    synthesiser.render(second);
    EXPECT_EQ(second.back(), 0);
    return peak;
  };
  const int loud = peakAt(0);
  // 20 dB less is a tenth of the amplitude: 10000 falls to about 1000, give or take 2.
  EXPECT_NEAR(peakAt(-20) * 10, loud, 20);
}

}  // namespace
}  // namespace kelvoran
