#pragma once

#include <string>
#include <vector>

// A feedback echo mixed under the dry sound: it blends the voices a little.
struct Echo {
    double delay = 0.0;      // seconds; 0 means no echo
    double feedback = 0.0;
    double mix = 0.0;
};

struct Finish {
    double peakDb = -3.0;    // the loudest sample lands here, so nothing clips
    bool loop = false;       // a loop keeps its exact ends: no fade-out
    Echo echo;
};

// Adds the echo, scales to the peak, fades the last milliseconds of a one-shot sound and
// writes a mono 16-bit PCM WAV file.
void writeSound(std::vector<double> samples, const Finish& finish, const std::string& path);
