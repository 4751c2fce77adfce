// track.cpp -- the text notations of the pattern builder
#include "track.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace music::track {
namespace {

// Runs of whitespace separate tokens, so empty or all-blank text gives no tokens.
std::vector<std::string_view> tokens_of(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        std::size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// used reports how many characters the letter and accidental took. A 'b' right after the letter is
// a flat, so "bb4" is B flat while "b4" is B.
int pitch_class(std::string_view name, std::size_t &used)
{
    static constexpr int natural[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.empty()) throw std::invalid_argument("empty note name");
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (letter < 'a' || letter > 'g') throw std::invalid_argument("bad note name: " + std::string(name));
    int pc = natural[letter - 'a'];
    used = 1;
    if (name.size() > 1 && name[1] == '#') {
        ++pc;
        used = 2;
    } else if (name.size() > 1 && name[1] == 'b') {
        --pc;
        used = 2;
    }
    // Adding 12 before the modulo wraps Cb (-1) to 11 and B# (12) to 0.
    return (pc + 12) % 12;
}

// A cell counts as empty when it has no note, no instrument, a negative volume and no effect;
// overlay skips such cells.
bool empty(const cell &c)
{
    return c.note == no_note && c.instrument == 0 && c.volume < 0 && c.fx.kind == effect_kind::none;
}

} // namespace

int note(std::string_view name)
{
    std::size_t used = 0;
    const int pc = pitch_class(name, used);
    if (used >= name.size() || !std::isdigit(static_cast<unsigned char>(name[used])))
        throw std::invalid_argument("note without octave: " + std::string(name));
    // Only one digit is read, so octaves run from 0 to 9.
    const int octave = name[used] - '0';
    // Written octaves follow the usual convention where middle C is c4; B#/Cb cross octaves.
    int base = octave * 12 + pc;
    // B#4 wraps to pitch class 0 and would land on c4, so 12 is added to give c5. Cb4 would land
    // on b4, so 12 is taken off to give b3.
    if (name[0] == 'b' && used == 2 && name[1] == '#') base += 12;
    if (name[0] == 'c' && used == 2 && name[1] == 'b') base -= 12;
    // c4 maps to middle_c, so "g4" gives middle_c + 7 and "g1" gives middle_c - 29.
    const int n = base - 4 * 12 + middle_c;
    if (n < 0 || n > highest_note) throw std::invalid_argument("note out of range: " + std::string(name));
    return n;
}

std::vector<chord> progression(std::string_view names)
{
    std::vector<chord> out;
    for (std::string_view name : tokens_of(names)) {
        std::size_t used = 0;
        // The root takes the letter and accidental, and the rest names the quality. "Gm" gives
        // root 7 with {0, 3, 7}, and "Eb" gives root 3 with the major triad.
        chord c{pitch_class(name, used), {}};
        const std::string_view quality = name.substr(used);
        if (quality.empty()) c.intervals = {0, 4, 7};
        else if (quality == "m") c.intervals = {0, 3, 7};
        else if (quality == "7") c.intervals = {0, 4, 7, 10};
        else if (quality == "m7") c.intervals = {0, 3, 7, 10};
        else if (quality == "maj7") c.intervals = {0, 4, 7, 11};
        else if (quality == "sus2") c.intervals = {0, 2, 7};
        else if (quality == "sus4") c.intervals = {0, 5, 7};
        else if (quality == "add9") c.intervals = {0, 4, 7, 14};
        else if (quality == "madd9") c.intervals = {0, 3, 7, 14};
        else if (quality == "dim") c.intervals = {0, 3, 6};
        else if (quality == "5") c.intervals = {0, 7};
        else throw std::invalid_argument("unknown chord: " + std::string(name));
        out.push_back(c);
    }
    return out;
}

int chord_tone(const chord &c, int index, int low)
{
    // Walk upward from `low` through every pitch that belongs to the chord.
    int found = -1;
    for (int n = low; n <= highest_note; ++n) {
        // Offsets are taken modulo 12 twice so that pitches below the root still give 0..11, and
        // an interval of 14 matches pitch class 2. The break counts a pitch once even if two
        // intervals share its class. For Gm from g3, index 0 is g3, 1 is bb3 and 2 is d4.
        const int offset = ((n - c.root) % 12 + 12) % 12;
        for (int iv : c.intervals)
            if (iv % 12 == offset) {
                if (++found == index) return n;
                break;
            }
    }
    throw std::invalid_argument("chord tone out of range");
}

void put(pattern &p, int row, int channel, int note_number, int instrument, int volume, effect fx)
{
    cell &c = p.at(row, channel);
    c.note = note_number;
    // A negative note number leaves the instrument column at 0. An effect is written only when one
    // is given, so put keeps any effect already in the cell.
    c.instrument = note_number >= 0 ? instrument : 0;
    c.volume = volume;
    if (fx.kind != effect_kind::none) c.fx = fx;
}

void put_effect(pattern &p, int row, int channel, effect fx)
{
    p.at(row, channel).fx = fx;
}

void hits(pattern &p, int channel, int instrument, std::string_view steps, int first_row, int rows, int note_number)
{
    if (steps.empty()) throw std::invalid_argument("empty drum steps");
    // With rows < 0 the run goes to the pattern end; otherwise it is clipped to the pattern.
    const int end = rows < 0 ? p.rows() : std::min(p.rows(), first_row + rows);
    for (int r = first_row; r < end; ++r) {
        // Steps restart at first_row, so hits(p, ch, in, s, 48, 16) reads s[0] on row 48.
        const char s = steps[static_cast<std::size_t>(r - first_row) % steps.size()];
        int volume = -1;
        switch (s) {
        case 'X': volume = 64; break;
        case 'x': volume = 48; break;
        case 'o': volume = 34; break;
        case 'g': volume = 20; break;
        case '.': continue;
        default: throw std::invalid_argument(std::string("bad drum step: ") + s);
        }
        put(p, r, channel, note_number, instrument, volume);
    }
}

void line(pattern &p, int channel, int instrument, int step, std::string_view tokens, int first_row)
{
    int row = first_row;
    for (std::string_view t : tokens_of(tokens)) {
        // Every token, '.' included, moves row on by step, so "." lets the previous note ring. A
        // token that lands on or past the pattern's end throws.
        if (row >= p.rows()) throw std::invalid_argument("note line longer than the pattern");
        if (t == "-") {
            // Only the note column changes; instrument and volume stay as they were.
            p.at(row, channel).note = key_off;
        } else if (t == "^") {
            put_effect(p, row, channel, {effect_kind::note_cut, 0});
        } else if (t != ".") {
            int volume = -1;
            std::string_view name = t;
            if (const std::size_t colon = t.find(':'); colon != std::string_view::npos) {
                // "a4:40" plays a4 at volume 40; a volume that is not a number makes std::stoi
                // throw.
                volume = std::stoi(std::string(t.substr(colon + 1)));
                name = t.substr(0, colon);
            }
            put(p, row, channel, note(name), instrument, volume);
        }
        row += step;
    }
}

namespace {

void place_chords(pattern &p, std::initializer_list<int> channels, int instrument, const std::vector<chord> &prog, int low,
                  int volume, int span, int first_row, bool hold_common_tones)
{
    // sounding holds the last tone of each voice. Voice i always takes chord tone i, so the first
    // channel gets the lowest tone.
    std::vector<int> sounding(channels.size(), no_note);
    int index = 0;
    for (int row = first_row; row < p.rows(); row += span, ++index) {
        // Chords cycle through prog, one chord per span rows.
        const chord &c = prog[static_cast<std::size_t>(index) % prog.size()];
        std::size_t voice = 0;
        for (int channel : channels) {
            const int tone = chord_tone(c, static_cast<int>(voice), low);
            // With holding on, an unchanged tone writes nothing and the earlier note keeps
            // sounding; struck_chords writes every tone.
            if (!hold_common_tones || tone != sounding[voice]) put(p, row, channel, tone, instrument, volume);
            sounding[voice++] = tone;
        }
    }
}

} // namespace

void chords(pattern &p, std::initializer_list<int> channels, int instrument, const std::vector<chord> &prog, int low,
            int volume, int span, int first_row)
{
    place_chords(p, channels, instrument, prog, low, volume, span, first_row, true);
}

void struck_chords(pattern &p, std::initializer_list<int> channels, int instrument, const std::vector<chord> &prog, int low,
                   int volume, int span, int first_row)
{
    place_chords(p, channels, instrument, prog, low, volume, span, first_row, false);
}

void bass(pattern &p, int channel, int instrument, const std::vector<chord> &prog, int low, std::string_view rhythm,
          int span, int first_row)
{
    for (int row = first_row; row < p.rows(); ++row) {
        const chord &c = prog[static_cast<std::size_t>((row - first_row) / span) % prog.size()];
        // A one-interval chord on the root makes chord_tone return the lowest root at or above
        // low. 'o', 'f' and 'l' add 12, 7 and -5 to it, so 'l' can fall below low.
        const int root = chord_tone(chord{c.root, {0}}, 0, low);
        const char s = rhythm[static_cast<std::size_t>(row - first_row) % rhythm.size()];
        switch (s) {
        case 'r': put(p, row, channel, root, instrument); break;
        case 'o': put(p, row, channel, root + 12, instrument); break;
        case 'f': put(p, row, channel, root + 7, instrument); break;
        case 'l': put(p, row, channel, root - 5, instrument); break;
        case '-': p.at(row, channel).note = key_off; break;
        case '.': break;
        default: throw std::invalid_argument(std::string("bad bass step: ") + s);
        }
    }
}

void arpeggio(pattern &p, int channel, int instrument, const std::vector<chord> &prog, int low, std::string_view order,
              int step, int volume, int span, int first_row)
{
    int k = 0;
    for (int row = first_row; row < p.rows(); row += step, ++k) {
        const chord &c = prog[static_cast<std::size_t>((row - first_row) / span) % prog.size()];
        // k counts steps, not rows, so order advances one character per step, while the chord
        // still follows the row.
        const char s = order[static_cast<std::size_t>(k) % order.size()];
        if (s == '.') continue;
        if (s < '0' || s > '9') throw std::invalid_argument(std::string("bad arpeggio step: ") + s);
        put(p, row, channel, chord_tone(c, s - '0', low), instrument, volume);
    }
}

void chip_arpeggio(pattern &p, int channel, int instrument, const std::vector<chord> &prog, int low, int step,
                   int volume, int span, int first_row)
{
    for (int row = first_row; row < p.rows(); row += step) {
        const chord &c = prog[static_cast<std::size_t>((row - first_row) / span) % prog.size()];
        const int root = chord_tone(chord{c.root, {0}}, 0, low);
        // The parameter packs the second and third intervals as nibbles. A minor triad {0, 3, 7}
        // gives 0x37, and a power chord {0, 7} gives 0x7C, with the octave taking the missing
        // third slot.
        const int x = c.intervals.size() > 1 ? c.intervals[1] % 16 : 0;
        const int y = c.intervals.size() > 2 ? c.intervals[2] % 16 : 12;
        put(p, row, channel, root, instrument, volume, {effect_kind::arpeggio, (x << 4) | y});
        // The arpeggio effect acts only on its own row, so it is repeated on every row up to the
        // next root.
        for (int r = row + 1; r < std::min(p.rows(), row + step); ++r) put_effect(p, r, channel, {effect_kind::arpeggio, (x << 4) | y});
    }
}

void overlay(pattern &to, const pattern &from)
{
    // The loop runs over the size of to, so from must have at least as many rows and channels.
    for (int r = 0; r < to.rows(); ++r)
        for (int c = 0; c < to.channels(); ++c)
            if (!empty(from.at(r, c))) to.at(r, c) = from.at(r, c);
}

} // namespace music::track
