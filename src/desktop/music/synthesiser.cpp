/*
 * Mixes the sounding notes into 16-bit samples, with the count of samples as its clock. render
 * starts a voice for each note that is due, sums the voices, and drops the faded ones after the
 * block. Notes must come sorted by start, since the first that is not yet due ends the search.
 * play resets the clock but leaves the sounding voices to ring out.
 */
#include "desktop/music/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace kelvoran {
namespace {

constexpr double sampleTime = 1.0 / Synthesiser::sampleRate;
/// What is left of a released note after each sample: it is gone in under half a second.
constexpr double damping = 1 - sampleTime / 0.06;
constexpr double inaudible = 0.001;
/// Leaves room for the loudest chord.
constexpr double loudness = 0.26;

double frequencyOf(int pitch) { return 440 * std::exp2((pitch - 69) / 12.0); }

}  // namespace

Synthesiser::Voice::Voice(const Note& note)
    : instrument_(note.instrument),
      turn_(std::polar(1.0, 2 * std::numbers::pi * frequencyOf(note.pitch) * sampleTime)),
      fading_(1 - sampleTime / note.instrument->decay),
      samplesHeld_(static_cast<int>(note.length * sampleRate)) {}

double Synthesiser::Voice::next() {
  phase_ *= turn_;
  if (swell_ < 1) swell_ += sampleTime / instrument_->attack;
  // Once the held samples run out, damping takes over: from full strength it reaches 0.001 after
  // about 6.9 * 0.06 = 0.41 seconds.
  strength_ *= --samplesHeld_ > 0 ? fading_ : damping;

  const auto [first, second, third] = instrument_->harmonics;
  const double sine = phase_.imag();
  // The overtones come from the same point: sin 2x = 2 sin x cos x, and sin 3x = sin x (3 - 4 sin²
  // x).
  return swell_ * strength_ * sine * (first + second * 2 * phase_.real() + third * (3 - 4 * sine * sine));
}

bool Synthesiser::Voice::hasDiedAway() const { return strength_ < inaudible; }

void Synthesiser::play(std::vector<Note> notes) {
  notes_ = std::move(notes);
  nextNote_ = 0;
  samplesPlayed_ = 0;
}

void Synthesiser::setVolume(float decibels) { gain_ = std::pow(10.0, decibels / 20); }

void Synthesiser::render(std::span<std::int16_t> samples) {
  for (std::int16_t& sample : samples) {
    const double now = static_cast<double>(samplesPlayed_++) * sampleTime;
    while (nextNote_ < notes_.size() && notes_[nextNote_].start <= now) voices_.emplace_back(notes_[nextNote_++]);
    double sum = 0;
    for (Voice& voice : voices_) sum += voice.next();
    // The clamp keeps a loud sum from overflowing the 16-bit sample.
    sample = static_cast<std::int16_t>(std::clamp(sum * loudness * gain_, -1.0, 1.0) *
                                       std::numeric_limits<std::int16_t>::max());
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.hasDiedAway(); });
}

}  // namespace kelvoran
