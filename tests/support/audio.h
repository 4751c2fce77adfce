// audio.h -- SDL's disk audio driver for the tests, and what it wrote
#pragma once

#include <string>
#include <vector>

// Points SDL's audio at the disk driver writing to a fresh file of this test's own; returns its path.
std::string use_disk_audio(const std::string &tag);

// The disk file as the mixer wrote it: signed 16-bit big-endian stereo at 22050 Hz.
struct audio_stats {
    long frames = 0;
    int peak = 0;         // largest absolute sample
    long loud_frames = 0; // frames with a sample above a quiet threshold
};
audio_stats read_audio(const std::string &path, long from_byte = 0);
long file_size(const std::string &path);

// Where sound begins after silence in the disk file between two byte offsets: the frames (counted
// from from_byte) whose sample is loud after at least quiet_frames quiet ones. A file that starts
// loud at from_byte counts as no beginning there.
std::vector<long> sound_onsets(const std::string &path, long from_byte, long to_byte, long quiet_frames = 2048);
