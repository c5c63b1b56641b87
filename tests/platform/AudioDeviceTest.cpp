#include "platform/AudioDevice.h"

#include "support/ScratchFolder.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace fs = std::filesystem;

namespace {

const std::string NOTE = "Gulpo: no sound device could be opened; playing without sound.\n";

// The part run in a fresh process: the output is chosen as the game chooses it, then a
// one-second tone plays for a moment. One line on standard output tells what was seen.
void chooseOutputThenPlay()
{
    const bool found = AudioDevice::chooseOutput();
    std::vector<sf::Int16> samples(44100);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 50) % 2 == 0 ? 8000 : -8000;
    sf::SoundBuffer buffer;
    buffer.loadFromSamples(samples.data(), samples.size(), 1, 44100);
    sf::Sound sound(buffer);
    sound.play();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    std::cout << "audio: found " << found << ", output " << (drivers != nullptr ? drivers : "default")
              << ", playing " << (sound.getStatus() == sf::Sound::Playing) << ", advanced "
              << (sound.getPlayingOffset() >= sf::milliseconds(200)) << std::endl;
}

// Started as that fresh process, this program does only that part, before any test
// environment can open a sound device.
const bool childPartDone = [] {
    if (std::getenv("GULPO_AUDIO_CHILD") == nullptr)
        return false;
    chooseOutputThenPlay();
    std::exit(0);
}();

#ifndef _WIN32

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ChildRun {
    int exitCode = -1;
    std::string report; // the child's "audio:" line
    std::string errors; // all it wrote to standard error
};

// Runs the part above in a new copy of this program with the given environment
// (NAME=value entries replace the inherited ones).
ChildRun runFresh(const fs::path& folder, const std::vector<std::string>& settings)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = name == "DISPLAY=" || name == "GTEST_OUTPUT=";
        for (const std::string& setting : settings)
            replaced = replaced || setting.compare(0, name.size(), name) == 0;
        if (!replaced)
            environment.push_back(text);
    }
    environment.insert(environment.end(), settings.begin(), settings.end());
    environment.push_back("GULPO_AUDIO_CHILD=1");
    std::vector<char*> envp;
    for (std::string& text : environment)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    const std::string outPath = (folder / "out.txt").string();
    const std::string errPath = (folder / "err.txt").string();
    char program[] = "test_platform";
    char* argv[] = {program, nullptr};

    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execve("/proc/self/exe", argv, envp.data());
        ::_exit(127);
    }
    ChildRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    const std::string out = readFile(outPath);
    const std::size_t start = out.find("audio: ");
    if (start != std::string::npos)
        run.report = out.substr(start, out.find('\n', start) - start);
    run.errors = readFile(errPath);
    return run;
}

// Whether a WAV file holds any sound past its header.
bool holdsSound(const fs::path& wav)
{
    const std::string bytes = readFile(wav);
    for (std::size_t i = 100; i < bytes.size(); ++i)
        if (bytes[i] != 0)
            return true;
    return false;
}

struct OutputCase {
    const char* what;
    std::vector<std::string> settings; // "@" stands for the test's folder
    const char* report;
    bool noted;
    bool soundReachesTheFile;
};

TEST(AudioDevice, ChoosesTheSilentOutputOnlyWhereNoDeviceOpens)
{
    const std::vector<OutputCase> cases = {
        {"ALSA without a sound card", {"ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=/dev/null"},
         "audio: found 0, output null, playing 1, advanced 1", true, false},
        {"a device that writes a file", {"ALSOFT_DRIVERS=wave", "ALSOFT_CONF=@/alsoft.conf"},
         "audio: found 1, output wave, playing 1, advanced 1", false, true},
        {"the silent output chosen by the player", {"ALSOFT_DRIVERS=null"},
         "audio: found 1, output null, playing 1, advanced 1", false, false},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        std::ofstream(folder.path() / "alsoft.conf") << "[wave]\nfile = " << (folder.path() / "sound.wav").string()
                                                     << "\n";
        std::vector<std::string> settings;
        for (std::string setting : c.settings) {
            const std::size_t at = setting.find('@');
            if (at != std::string::npos)
                setting.replace(at, 1, folder.path().string());
            settings.push_back(setting);
        }
        const ChildRun run = runFresh(folder.path(), settings);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.report, c.report);
        // The probe's own complaints about the missing device go nowhere.
        EXPECT_EQ(run.errors, c.noted ? NOTE : "");
        // The silent output does not take the place of a device that opens.
        EXPECT_EQ(holdsSound(folder.path() / "sound.wav"), c.soundReachesTheFile);
    }
}

#endif

} // namespace
