#pragma once

#include "SourceText.h"
#include "Synth.h"

// What a tune's voice and an effect's layer have in common, read from the same keywords:
// wave, harmonics, cutoff, lowpass, envelope, volume, vibrato.
struct SoundSettings {
    Timbre timbre;
    Envelope envelope;
    double volume = 0.5;
    double vibratoRate = 0.0;      // Hz
    double vibratoDepth = 0.0;     // semitones
    double vibratoDelay = 0.0;     // seconds before the vibrato fades in
};

// Reads the line into settings when its keyword is one of the shared ones; false otherwise.
bool readSoundKey(const SourceText& text, const SourceLine& line, SoundSettings& settings);

// Frequency factor of the vibrato at time t into a note.
double vibratoFactor(const SoundSettings& settings, double t);
