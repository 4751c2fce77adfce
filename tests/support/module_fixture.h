// module_fixture.h -- tiny modules written by the tests, and a data/musics folder to run in
#pragma once

#include <ostream>
#include <string>

// A one-pattern module that holds a steady tone (a looping sine) for its whole length, so any
// playing of it is heard. sample_frames sets the sample's size: a large one makes a module
// that stays loaded by mistake show in the memory. The format follows the extension: .mptm
// gives an MPTM file, anything else XM. Each order plays 1.92 seconds.
void write_tone_module(const std::string &path, int semitone = 0, int sample_frames = 2048, int orders = 4);

// A one-pattern, one-order module of `rows` rows (0.12 seconds each) whose tone sounds for the
// first tone_rows rows and is then silenced: where the song begins, and each time it comes
// round, shows in the audio as sound after silence.
void write_blip_module(const std::string &path, int tone_rows, int rows);

// What can stand where a module should be.
enum class module_fault { missing, empty, truncated, random_bytes, directory };
void PrintTo(module_fault f, std::ostream *os);
void write_faulty_module(const std::string &path, module_fault fault);

// A fresh folder holding data/musics/ with the song table's seven file names, each a tone module
// (entry k at semitone 2k); returns the folder, to be used as the current directory.
std::string make_music_folder(int sample_frames = 2048);

// The path of entry k's module inside such a folder.
std::string module_in(const std::string &folder, int k);
