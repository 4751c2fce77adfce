// track.h -- pattern building from short text: note lines, drum steps, chord progressions
#pragma once

#include "module.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace music::track {

inline constexpr int rows_per_bar = 16;  // four beats of four rows

// "c4" is middle C; sharps "c#4", flats "eb4". Throws std::invalid_argument on anything else.
int note(std::string_view name);

struct chord {
    int root;                    // pitch class 0..11 (C = 0)
    std::vector<int> intervals;  // semitones above the root, starting with 0
};

// "Am F C G7 Dsus4 Ebmaj7 Bdim": one chord per name, separated by blanks.
std::vector<chord> progression(std::string_view names);

// The chord's tones from `low` upward: index 0 is the lowest chord tone at or above `low`.
int chord_tone(const chord &c, int index, int low);

void put(pattern &p, int row, int channel, int note_number, int instrument, int volume = -1, effect fx = {});
void put_effect(pattern &p, int row, int channel, effect fx);

// Drum steps, one character a row, repeated to fill `rows` rows from `first_row`:
//   X full, x 48, o 34, g (ghost) 20, '.' nothing.
void hits(pattern &p, int channel, int instrument, std::string_view steps, int first_row = 0, int rows = -1,
          int note_number = middle_c);

// A note line: blank-separated tokens, each lasting `step` rows from `first_row`:
//   a note name ("a4", "f#3", optionally ":40" for a volume), "." holds or rests, "-" key off,
//   "^" cuts the note at once.
void line(pattern &p, int channel, int instrument, int step, std::string_view tokens, int first_row = 0);

// One chord per `span` rows across `channels` (lowest voice first), voiced upward from `low`;
// a tone that the next chord shares keeps sounding.
void chords(pattern &p, std::initializer_list<int> channels, int instrument, const std::vector<chord> &prog, int low,
            int volume, int span = rows_per_bar, int first_row = 0);

// The same, striking every chord tone again at each chord (for decaying sounds such as keys).
void struck_chords(pattern &p, std::initializer_list<int> channels, int instrument, const std::vector<chord> &prog, int low,
                   int volume, int span = rows_per_bar, int first_row = 0);

// A bass rhythm a bar long, repeated: 'r' root, 'o' octave, 'f' fifth, 'l' fifth below, '-' key off,
// '.' nothing; one character a row. The chord changes every `span` rows.
void bass(pattern &p, int channel, int instrument, const std::vector<chord> &prog, int low, std::string_view rhythm,
          int span = rows_per_bar, int first_row = 0);

// Broken chords: `order` lists chord-tone indices ('0'..'9'), one a `step` rows, cycled.
void arpeggio(pattern &p, int channel, int instrument, const std::vector<chord> &prog, int low, std::string_view order,
              int step, int volume, int span = rows_per_bar, int first_row = 0);

// Chip-style arpeggio: the root on every `step` rows with the tracker arpeggio effect
// cycling the third and fifth each tick.
void chip_arpeggio(pattern &p, int channel, int instrument, const std::vector<chord> &prog, int low, int step,
                   int volume, int span = rows_per_bar, int first_row = 0);

// Copies every cell of `from` (same size) that is not empty into `to`.
void overlay(pattern &to, const pattern &from);

} // namespace music::track
