#include "support/ScratchFolder.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::filesystem::path audioFolder()
{
    return ScratchFolder::runFolder() / "Assets" / "Audio";
}

struct Samples {
    std::vector<std::int16_t> values;
    unsigned rate = 0;
    unsigned channels = 0;

    double seconds() const { return static_cast<double>(values.size()) / channels / rate; }
    std::size_t at(double second) const { return static_cast<std::size_t>(second * rate) * channels; }

    // Root mean square between two times, as a fraction of full scale.
    double rms(double from, double to) const
    {
        double sum = 0.0;
        const std::size_t begin = at(from);
        const std::size_t end = std::min(at(to), values.size());
        for (std::size_t i = begin; i < end; ++i)
            sum += static_cast<double>(values[i]) * values[i];
        return std::sqrt(sum / static_cast<double>(end - begin)) / 32768.0;
    }
};

Samples readSamples(const std::string& name)
{
    sf::InputSoundFile file;
    Samples samples;
    if (!file.openFromFile((audioFolder() / name).string()))
        return samples;
    samples.rate = file.getSampleRate();
    samples.channels = file.getChannelCount();
    samples.values.resize(static_cast<std::size_t>(file.getSampleCount()));
    samples.values.resize(static_cast<std::size_t>(file.read(samples.values.data(), samples.values.size())));
    return samples;
}

// Format tag and bits per sample of a WAV file's fmt chunk; {0, 0} when there is none.
std::pair<int, int> wavFormat(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE")
        return {0, 0};
    unsigned char header[8];
    while (in.read(reinterpret_cast<char*>(header), 8)) {
        const std::uint32_t size = header[4] | header[5] << 8 | header[6] << 16
            | static_cast<std::uint32_t>(header[7]) << 24;
        if (std::string(reinterpret_cast<char*>(header), 4) == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16))
                return {0, 0};
            return {fmt[0] | fmt[1] << 8, fmt[14] | fmt[15] << 8};
        }
        in.seekg(size + (size & 1), std::ios::cur);
    }
    return {0, 0};
}

struct SoundRule {
    const char* name;
    double shortest;
    double longest;
};

// Durations the game's timing relies on: the bite at 0.5 s, the five-second start pause,
// the twelve frames of dying, a quick reward sound, a menu tune that ends by itself.
const SoundRule RULES[] = {
    {"gulpo_chomp.wav", 0.55, 0.8},
    {"gulpo_siren.wav", 0.5, 5.0},
    {"gulpo_beginning.wav", 4.0, 5.0},
    {"gulpo_death.wav", 1.2, 1.6},
    {"gulpo_eatghost.wav", 0.1, 0.6},
    {"gulpo_eatfruit.wav", 0.1, 0.6},
    {"gulpo_menu.wav", 5.0, 20.0},
};

class SoundFile : public testing::TestWithParam<SoundRule> {};

TEST_P(SoundFile, LoadsAsSixteenBitPcmOfTheRightLength)
{
    const SoundRule rule = GetParam();
    const std::filesystem::path path = audioFolder() / rule.name;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;

    sf::SoundBuffer buffer;
    EXPECT_TRUE(buffer.loadFromFile(path.string()));
    EXPECT_EQ(wavFormat(path), std::make_pair(1, 16)) << "format tag 1 (PCM), 16 bits";

    const Samples samples = readSamples(rule.name);
    ASSERT_FALSE(samples.values.empty());
    EXPECT_GE(samples.seconds(), rule.shortest);
    EXPECT_LE(samples.seconds(), rule.longest);
    EXPECT_NEAR(buffer.getDuration().asSeconds(), samples.seconds(), 0.01);
}

TEST_P(SoundFile, IsAudibleWithoutClipping)
{
    const Samples samples = readSamples(GetParam().name);
    ASSERT_FALSE(samples.values.empty());
    int peak = 0;
    for (std::int16_t value : samples.values)
        peak = std::max(peak, std::abs(static_cast<int>(value)));
    EXPECT_GT(peak, 32768 / 4) << "too quiet";
    EXPECT_LT(peak, 32767) << "touches full scale";
}

// A one-shot sound that starts or stops at a high level clicks.
TEST_P(SoundFile, StartsAndEndsNearSilence)
{
    const Samples samples = readSamples(GetParam().name);
    ASSERT_FALSE(samples.values.empty());
    if (std::string(GetParam().name) == "gulpo_siren.wav")
        GTEST_SKIP() << "the siren loops; its seam is tested on its own";
    EXPECT_LT(std::abs(samples.values.front()), 300);
    EXPECT_LT(std::abs(samples.values.back()), 300);
}

INSTANTIATE_TEST_SUITE_P(EveryGameSound, SoundFile, testing::ValuesIn(RULES),
    [](const testing::TestParamInfo<SoundRule>& param) {
        std::string name = param.param.name;
        name = name.substr(6, name.size() - 10); // gulpo_X.wav -> X
        return name;
    });

// Each pellet plays the chomp from 0.5 s, and a pellet eaten during it restarts it at 0:
// both places must begin a whole bite, with quiet between them.
TEST(SoundChomp, HasOneBiteAtTheStartAndOneAtHalfASecond)
{
    const Samples chomp = readSamples("gulpo_chomp.wav");
    ASSERT_FALSE(chomp.values.empty());
    EXPECT_GT(chomp.rms(0.0, 0.05), 0.05) << "bite at 0 s";
    EXPECT_GT(chomp.rms(0.5, 0.55), 0.05) << "bite at 0.5 s";
    EXPECT_LT(chomp.rms(0.22, 0.48), 0.002) << "quiet between the bites";
    EXPECT_LT(chomp.rms(chomp.seconds() - 0.02, chomp.seconds()), 0.002) << "the second bite is complete";
}

// The siren loops: its last sample must run on into its first as if the wave went on.
TEST(SoundSiren, LoopSeamContinuesTheWave)
{
    const Samples siren = readSamples("gulpo_siren.wav");
    ASSERT_GE(siren.values.size(), 4u);
    ASSERT_EQ(siren.channels, 1u);
    const auto& v = siren.values;
    const std::size_t n = v.size();
    int largestStep = 0;
    for (std::size_t i = 1; i < n; ++i)
        largestStep = std::max(largestStep, std::abs(v[i] - v[i - 1]));

    const int slopeAtEnd = v[n - 1] - v[n - 2];
    const int slopeAtStart = v[1] - v[0];
    const int predictedFirst = v[n - 1] + slopeAtEnd;
    EXPECT_LE(std::abs(v[0] - v[n - 1]), largestStep) << "seam step larger than any inside";
    EXPECT_LT(std::abs(v[0] - predictedFirst), 200) << "seam breaks the wave's course";
    EXPECT_LT(std::abs(slopeAtStart - slopeAtEnd), 200) << "slope changes at the seam";
}

// Amount of the sound above a frequency, as a share of all of it (Hann-windowed frames).
double shareAbove(const Samples& s, double hz)
{
    constexpr std::size_t frame = 512;
    constexpr double step = 2.0 * M_PI / frame;
    double above = 0.0;
    double total = 0.0;
    for (std::size_t start = 0; start + frame <= s.values.size(); start += frame) {
        std::vector<double> x(frame);
        for (std::size_t i = 0; i < frame; ++i)
            x[i] = s.values[start + i] * (0.5 - 0.5 * std::cos(step * static_cast<double>(i)));
        for (std::size_t k = 1; k < frame / 2; ++k) {
            double re = 0.0;
            double im = 0.0;
            for (std::size_t i = 0; i < frame; ++i) {
                const double angle = step * static_cast<double>(k * i % frame);
                re += x[i] * std::cos(angle);
                im -= x[i] * std::sin(angle);
            }
            const double power = re * re + im * im;
            total += power;
            if (static_cast<double>(k * s.rate) / frame > hz)
                above += power;
        }
    }
    return above / total;
}

// The eat-ghost sound is played up to twice as high: what it holds above a quarter of the
// sample rate would then fold back as harsh noise.
TEST(SoundEatGhost, StaysBandLimitedForPitchTwo)
{
    const Samples eatGhost = readSamples("gulpo_eatghost.wav");
    ASSERT_FALSE(eatGhost.values.empty());
    EXPECT_LT(shareAbove(eatGhost, eatGhost.rate / 4.0), 1e-4);
}

} // namespace
