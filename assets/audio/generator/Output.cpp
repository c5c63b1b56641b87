/*
 * Finishes a rendered buffer as a WAV file: echo, peak scaling from finish, a fade for sounds that
 * do not loop, then 16-bit mono at SAMPLE_RATE.
 */
#include "Output.h"

#include "SourceText.h"
#include "Synth.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

void addEcho(std::vector<double>& samples, const Echo& echo)
{
    // An echo of 0.1 s is 4410 samples; a delay of zero samples, or one as long as the sound, adds
    // nothing.
    const auto delay = static_cast<std::size_t>(echo.delay * SAMPLE_RATE);
    if (delay == 0 || delay >= samples.size())
        return;
    std::vector<double> wet(samples.size(), 0.0);
    for (std::size_t i = delay; i < samples.size(); ++i)
        wet[i] = samples[i - delay] + echo.feedback * wet[i - delay];
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += echo.mix * wet[i];
}

void fadeOut(std::vector<double>& samples)
{
    const std::size_t length = std::min<std::size_t>(samples.size(), SAMPLE_RATE / 100);
    for (std::size_t i = 0; i < length; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(length);
        samples[samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(3.14159265358979323846 * x);
    }
}

} // namespace

void writeSound(std::vector<double> samples, const Finish& finish, const std::string& path)
{
    addEcho(samples, finish.echo);
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak <= 0.0)
        throw SourceError(path + ": the sound is silent");
    // The gain is set before the fade, which only lowers samples. At -3 dB the peak lands at
    // 10^(-0.15), about 0.708 of full scale.
    const double gain = std::pow(10.0, finish.peakDb / 20.0) / peak;
    if (!finish.loop)
        fadeOut(samples);

    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [gain](double s) {
        const double scaled = std::clamp(std::round(s * gain * 32767.0), -32767.0, 32767.0);
        return static_cast<std::int16_t>(scaled);
    });

    sf::OutputSoundFile file;
    if (!file.openFromFile(path, SAMPLE_RATE, 1))
        throw SourceError(path + ": cannot write");
    file.write(pcm.data(), pcm.size());
}
