/*
 * Holds five tunes as text in one constant table and hands it out as a span. Each tune joins a
 * lead instrument and an accompaniment figure to two strains of eight bars, and its form gives the
 * order in which these are played. The figure's length sets the metre: six characters make a bar
 * of six quavers, eight a bar of eight. The player picks a tune by its position, so reordering the
 * table changes which tune a number plays.
 */
#include "desktop/music/tunes.h"

namespace kelvoran {
namespace {

// Plucked in character: full strength comes after 0.004 * 44100, about 176 samples, and a held
// note soon fades.
constexpr Instrument musicBox{.harmonics = {1, 0.3F, 0.08F}, .attack = 0.004F, .decay = 0.6F};
// The long decay carries held notes: after one second about two thirds of the strength is left,
// where musicBox keeps under a fifth.
constexpr Instrument flute{.harmonics = {0.7F, 0.15F, 0.05F}, .attack = 0.06F, .decay = 2.5F};
// The third harmonic is six times as strong as the second, which gives the hollow tone of odd
// harmonics.
constexpr Instrument reed{.harmonics = {0.7F, 0.05F, 0.3F}, .attack = 0.015F, .decay = 0.8F};

// Each melody needs as many words as its figure has characters, since the next bar starts on time
// regardless: extra words would sound over it. "E5 - A5 - B5 C6" fills the six quavers of "0-c-c-"
// with two notes of two quavers and two of one. Each strain needs all eight rows, because the
// compiler accepts fewer and leaves the rest with empty chord names, which have no first letter to
// read.
constexpr std::array<Tune, 5> table{{
    // The slimes' waltz.
    {.lead = musicBox,
     .figure = "0-c-c-",
     .form = "AABA",
     .a = {{
         {"Am", "E5 - A5 - B5 C6"},
         {"Am", "B5 - A5 - E5 -"},
         {"Dm", "F5 - A5 - D6 -"},
         {"Am", "C6 - - - A5 -"},
         {"F", "A5 G5 F5 - C5 -"},
         {"Dm", "D5 E5 F5 - A5 -"},
         {"E", "G#5 - E5 - B4 -"},
         {"Am", "A4 - - - . ."},
     }},
     .b = {{
         {"C", "G5 - E5 G5 C6 -"},
         {"G", "B5 - - - G5 -"},
         {"F", "A5 - F5 A5 C6 -"},
         {"C", "G5 - - - E5 -"},
         {"Dm", "F5 - E5 - D5 -"},
         {"Am", "E5 - C5 - A4 -"},
         {"B", "B4 - D#5 - F#5 -"},
         {"E", "E5 - - - . ."},
     }}},
    // Dusk over the meadow.
    {.lead = flute,
     .figure = "01234232",
     .form = "AABA",
     .a = {{
         {"F", "A4 - C5 - G5 - F5 -"},
         {"C", "E5 - - D5 C5 - - -"},
         {"Dm", "D5 - F5 - C6 - A5 -"},
         {"Am", "E5 - - - - - . ."},
         {"Bb", "D5 - F5 G5 A5 - F5 -"},
         {"F", "C5 - - D5 A4 - - -"},
         {"C", "G4 - C5 D5 E5 - G5 -"},
         {"F", "F5 - - - - - . ."},
     }},
     .b = {{
         {"Bb", "Bb5 - - A5 F5 - D5 -"},
         {"C", "G5 - - F5 E5 - C5 -"},
         {"Am", "E5 - A5 - G5 - E5 -"},
         {"Dm", "F5 - - E5 D5 - - -"},
         {"Gm", "Bb4 - D5 - G5 - A5 Bb5"},
         {"Dm", "A5 - F5 - D5 - - -"},
         {"G", "B4 - D5 - G5 - D5 -"},
         {"C", "E5 - - - - - . ."},
     }}},
    // The goblins go to work.
    {.lead = reed,
     .figure = "0-c-0-cc",
     .form = "ABA",
     .a = {{
         {"Dm", "D5 . D5 E5 F5 . A4 ."},
         {"Dm", "D5 . F5 . A5 - . ."},
         {"Gm", "G5 . Bb5 A5 G5 . D5 ."},
         {"A", "E5 . C#5 . A4 - . ."},
         {"Dm", "D5 . D5 E5 F5 . A5 ."},
         {"Bb", "Bb5 . F5 . D5 - . F5"},
         {"A", "E5 . A4 B4 C#5 . E5 ."},
         {"Dm", "D5 - . A4 D5 . . ."},
     }},
     .b = {{
         {"F", "F5 - . C5 F5 G5 A5 ."},
         {"C", "G5 . E5 . C5 - . ."},
         {"Bb", "D5 - . Bb4 D5 E5 F5 ."},
         {"F", "C5 . A4 . F4 - . ."},
         {"Gm", "G4 Bb4 D5 . G5 . F5 ."},
         {"Dm", "F5 . D5 . A4 - . ."},
         {"E", "G#4 . B4 . E5 . D5 ."},
         {"A", "C#5 - E5 - A5 . . ."},
     }}},
    // A lullaby for the crypt.
    {.lead = musicBox,
     .figure = "023432",
     .form = "AABA",
     .a = {{
         {"Em", "B5 - - G5 F#5 G5"},
         {"C", "E5 - - - - G5"},
         {"G", "D6 - B5 G5 - A5"},
         {"D", "F#5 - - - - ."},
         {"Am", "E5 - A5 C6 - B5"},
         {"Em", "G5 - - E5 - G5"},
         {"B", "F#5 - B4 D#5 - F#5"},
         {"Em", "E5 - - - - ."},
     }},
     .b = {{
         {"C", "E6 - - C6 - G5"},
         {"G", "B5 - - D6 - -"},
         {"Am", "C6 B5 A5 E5 - A5"},
         {"Em", "G5 - - - - ."},
         {"C", "G5 - C6 E6 - D6"},
         {"G", "B5 - G5 D5 - G5"},
         {"Am", "A5 - - C6 - A5"},
         {"B", "B5 - - - - ."},
     }}},
    // The road back to the castle.
    {.lead = flute,
     .figure = "0-230-32",
     .form = "AABA",
     .a = {{
         {"Cm", "G4 - - C5 Eb5 - D5 C5"},
         {"Ab", "Eb5 - - - Ab4 - C5 -"},
         {"Eb", "Bb4 - - Eb5 G5 - F5 Eb5"},
         {"Bb", "F5 - - - D5 - - -"},
         {"Fm", "C5 - F5 - Ab5 - G5 F5"},
         {"Cm", "G5 - - Eb5 C5 - - -"},
         {"G", "D5 - G4 - B4 - D5 -"},
         {"Cm", "C5 - - - - - . ."},
     }},
     .b = {{
         {"Ab", "Ab5 - - - Eb5 - Ab5 -"},
         {"Bb", "Bb5 - - Ab5 F5 - D5 -"},
         {"Eb", "G5 - - - Bb5 - G5 -"},
         {"Cm", "Eb5 - - D5 C5 - - -"},
         {"Fm", "F5 - G5 - Ab5 - C6 -"},
         {"Cm", "G5 - - F5 Eb5 - C5 -"},
         {"D", "D5 - F#5 - A5 - F#5 -"},
         {"G", "G5 - - - - - . ."},
     }}},
}};

}  // namespace

// The table lasts as long as the program, so notes may keep pointers to a tune's lead. Valid
// indexes are 0 to 4, and the span does not promise to check them.
std::span<const Tune> tunes() { return table; }

}  // namespace kelvoran
