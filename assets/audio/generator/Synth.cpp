/*
 * Provides the per-sample pieces: band-limited waves summed from harmonics, the raised-cosine
 * envelope, and filtered noise. waveValue picks a harmonic recipe for each wave and sums it
 * through additive, which stops at the cutoff. Envelope::level joins the held part to a release
 * that starts at gateOff.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

// A raised cosine from 0 to 1 over x in 0..1, and flat outside that range.
double rise(double x)
{
    return 0.5 - 0.5 * std::cos(PI * std::clamp(x, 0.0, 1.0));
}

// Weight of harmonic n: full well below the cutoff, fading to nothing at it, so a sweep
// never switches a harmonic on or off abruptly.
double bandWeight(double harmonicHz, double cutoffHz)
{
    // For example, a cutoff of 8000 Hz starts the fade at 5600 Hz, so a harmonic at 6800 Hz gets
    // weight 0.5.
    const double fadeStart = 0.7 * cutoffHz;
    if (harmonicHz <= fadeStart)
        return 1.0;
    return std::max(0.0, (cutoffHz - harmonicHz) / (cutoffHz - fadeStart));
}

// Sum of coefficient(n) * sin(2 pi n phase) over the harmonics that fit under the cutoff.
template <typename Coefficient>
double additive(const Timbre& timbre, double phase, double freqHz, Coefficient coefficient)
{
    const double angle = 2.0 * PI * phase;
    const double twiceCos = 2.0 * std::cos(angle);
    double previous = 0.0;
    // current holds sin(n angle). The recurrence sin((n+1)a) = 2 cos a sin(na) - sin((n-1)a) means
    // only one sin and one cos are computed per sample.
    double current = std::sin(angle);
    double sum = 0.0;
    for (int n = 1; n <= timbre.harmonics; ++n) {
        const double weight = bandWeight(n * freqHz, timbre.cutoffHz);
        // Harmonic frequencies rise with n, so the first zero weight ends the sum.
        if (weight <= 0.0)
            break;
        sum += weight * coefficient(n) * current;
        const double next = twiceCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

double saw(const Timbre& timbre, double phase, double freqHz)
{
    return additive(timbre, phase, freqHz,
        [](int n) { return (n % 2 == 1 ? 2.0 : -2.0) / (PI * n); });
}

} // namespace

double Envelope::held(double t) const
{
    // The attack lasts at least 2 ms, so even an attack of 0 never starts with a jump.
    const double a = std::max(attack, 0.002);
    if (t < a)
        return rise(t / a);
    // With no decay, the level drops to sustain right after the attack.
    if (decay <= 0.0)
        return sustain;
    return 1.0 - (1.0 - sustain) * rise((t - a) / decay);
}

double Envelope::level(double t, double gateOff) const
{
    if (t < 0.0)
        return 0.0;
    if (t <= gateOff)
        return held(t);
    // The release starts from the level held at gateOff and lasts at least 4 ms; renderNote uses
    // the same 4 ms floor.
    const double r = std::max(release, 0.004);
    return held(gateOff) * (1.0 - rise((t - gateOff) / r));
}

double waveValue(const Timbre& timbre, double phase, double freqHz)
{
    switch (timbre.wave) {
    case Wave::Sine:
        return std::sin(2.0 * PI * phase);
    case Wave::Triangle:
        return additive(timbre, phase, freqHz, [](int n) {
            if (n % 2 == 0)
                return 0.0;
            return ((n / 2) % 2 == 0 ? 8.0 : -8.0) / (PI * PI * n * n);
        });
    case Wave::Square:
        return additive(timbre, phase, freqHz,
            [](int n) { return n % 2 == 0 ? 0.0 : 4.0 / (PI * n); });
    case Wave::Saw:
        return saw(timbre, phase, freqHz);
    case Wave::Pulse:
        // A pulse is the difference of two saws shifted by its width.
        return 0.5 * (saw(timbre, phase, freqHz) - saw(timbre, phase + timbre.width, freqHz));
    case Wave::Noise:
        // Noise is drawn from the Noise class by the callers, so here it gives 0.
        break;
    }
    return 0.0;
}

Noise::Noise(double lowpassHz)
    : coefficient(1.0 - std::exp(-2.0 * PI * lowpassHz / SAMPLE_RATE))
{
}

double Noise::next()
{
    // An xorshift step; state / 2^31 - 1 maps it into [-1, 1).
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    // A one-pole low-pass: the output moves toward each white value by a fraction equal to
    // coefficient.
    low += coefficient * (white - low);
    return low;
}
