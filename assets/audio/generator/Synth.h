#pragma once

#include <cstdint>

constexpr unsigned SAMPLE_RATE = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise };

// How one voice or layer sounds. Pitched waves are summed from their harmonics, so nothing
// lies above cutoffHz: the sound stays soft and does not alias, even when the game raises
// its pitch.
struct Timbre {
    Wave wave = Wave::Sine;
    double width = 0.5;          // duty cycle of the pulse wave
    int harmonics = 24;          // most harmonics summed
    double cutoffHz = 8000.0;    // harmonics fade out towards this frequency
    double lowpassHz = 5000.0;   // colour of the noise
};

// Attack, decay, sustain level, release. Every edge is a raised cosine, so no note starts or
// ends with a step.
struct Envelope {
    double attack = 0.005;
    double decay = 0.08;
    double sustain = 0.7;
    double release = 0.05;

    // Level at time t after the note starts, when the note is let go at gateOff.
    double level(double t, double gateOff) const;

private:
    double held(double t) const;
};

// One pitched wave at phase (in cycles) and frequency freqHz.
double waveValue(const Timbre& timbre, double phase, double freqHz);

// Low-passed white noise with a fixed seed, so every build writes the same file.
class Noise {
public:
    explicit Noise(double lowpassHz);
    double next();

private:
    std::uint32_t state = 0x9E3779B9u;
    double coefficient;
    double low = 0.0;
};
