/*
 * Parses the sound keywords that tune voices and effect layers share into SoundSettings, and
 * computes the vibrato pitch factor for each rendered sample.
 */
#include "SoundKeys.h"

#include <cmath>

namespace {

// Maps a wave word to its Wave; any other word fails the line, and the message lists the accepted
// names.
Wave waveNamed(const SourceText& text, const SourceLine& line, const std::string& name)
{
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "pulse") return Wave::Pulse;
    if (name == "noise") return Wave::Noise;
    text.fail(line, "unknown wave '" + name + "' (sine, triangle, square, saw, pulse, noise)");
}

} // namespace

bool readSoundKey(const SourceText& text, const SourceLine& line, SoundSettings& settings)
{
    const std::string& key = line.words[0];
    if (key == "wave") {
        text.expectArguments(line, 1, 2);
        settings.timbre.wave = waveNamed(text, line, line.words[1]);
        // The optional second word is the pulse width: in 'wave pulse 0.25', 0.25 is argument 1.
        if (line.words.size() == 3)
            settings.timbre.width = text.number(line, 1);
    } else if (key == "harmonics") {
        text.expectArguments(line, 1, 1);
        // The count is truncated to an int, so 12.9 becomes 12.
        settings.timbre.harmonics = static_cast<int>(text.number(line, 0));
    } else if (key == "cutoff") {
        text.expectArguments(line, 1, 1);
        settings.timbre.cutoffHz = text.number(line, 0);
    } else if (key == "lowpass") {
        text.expectArguments(line, 1, 1);
        settings.timbre.lowpassHz = text.number(line, 0);
    } else if (key == "envelope") {
        text.expectArguments(line, 4, 4);
        // The values come in this order: attack, decay, sustain, release.
        settings.envelope = {text.number(line, 0), text.number(line, 1),
            text.number(line, 2), text.number(line, 3)};
    } else if (key == "volume") {
        text.expectArguments(line, 1, 1);
        settings.volume = text.number(line, 0);
    } else if (key == "vibrato") {
        text.expectArguments(line, 2, 3);
        settings.vibratoRate = text.number(line, 0);
        settings.vibratoDepth = text.number(line, 1);
        // The third value, the delay, is optional and defaults to 0.
        settings.vibratoDelay = line.words.size() == 4 ? text.number(line, 2) : 0.0;
    } else {
        return false;
    }
    return true;
}

double vibratoFactor(const SoundSettings& settings, double t)
{
    // A zero depth, or any time up to the delay, leaves the pitch unchanged.
    if (settings.vibratoDepth == 0.0 || t <= settings.vibratoDelay)
        return 1.0;
    // Fades in over a quarter second after the delay, so a held note starts steady.
    const double fadeIn = std::min(1.0, (t - settings.vibratoDelay) / 0.25);
    // The sine runs on t from the note start, not from the delay. With delay 0.1, t = 0.225 is
    // halfway through the fade-in; depth 0.5 at a crest then gives 2^(0.25/12).
    const double semitones = settings.vibratoDepth * fadeIn
        * std::sin(2.0 * 3.14159265358979323846 * settings.vibratoRate * t);
    return std::pow(2.0, semitones / 12.0);
}
