#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include <filesystem>
#include <string>

class Level;

// A working folder laid out like the game's: the built Assets/ and an empty Database/.
// Every benchmark runs inside it; it is removed at exit.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
};

// The one window of the benchmark, the game's size.
sf::RenderWindow& benchWindow();

// A level in play with all four ghosts released (level 3), the start pause over, and the
// arrows held in turns so that the character moves and eats.
void startPlay(Level& level);

// One frame time of play at 150 frames per second.
constexpr float PLAY_FRAME = 1.0f / 150.0f;

// Holds one arrow at a time, turning to the next one every so many reads.
void holdArrowsInTurn();
void releaseKeys();

// Values of /proc/self/status in megabytes: "VmRSS" or "VmHWM".
double statusMegabytes(const std::string& field);
// Starts the peak (VmHWM) afresh at the current size.
void resetPeakMemory();
