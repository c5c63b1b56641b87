#include "BenchSupport.h"

#include "platform/KeyInput.h"
#include "level/Level.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

BenchFolder::BenchFolder()
{
    previous = fs::current_path();
    folder = fs::temp_directory_path() / ("gulpo-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "Database");
    fs::create_directory_symlink(fs::path(GULPO_RUN_DIR) / "Assets", folder / "Assets");
    fs::current_path(folder);
}

BenchFolder::~BenchFolder()
{
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(folder, ignored);
}

sf::RenderWindow& benchWindow()
{
    static sf::RenderWindow window(sf::VideoMode(448, 640, 32), "Gulpo", sf::Style::Close);
    return window;
}

void holdArrowsInTurn()
{
    static const std::array<sf::Keyboard::Key, 4> ARROWS = {sf::Keyboard::Left, sf::Keyboard::Up,
                                                            sf::Keyboard::Right, sf::Keyboard::Down};
    // Each arrow is read four times a frame; a turn lasts about a second of play.
    KeyInput::setReader([count = 0L](sf::Keyboard::Key key) mutable {
        const auto arrow = ARROWS[static_cast<std::size_t>(count++ / 600 % 4)];
        return key == arrow;
    });
}

void releaseKeys()
{
    KeyInput::setReader([](sf::Keyboard::Key) { return false; });
}

void startPlay(Level& level)
{
    level.resetForNewGame();
    level.levelNumber = 3;
    // A level reused from an earlier benchmark may have ended in a catch.
    level.player.dying = false;
    level.deathAnimationDone = false;
    level.setup();
    bool stateChangeRequested = false;
    while (!level.started)
        level.update(0.1f, stateChangeRequested);
}

double statusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream values(line.substr(field.size() + 1));
            double kilobytes = 0.0;
            values >> kilobytes;
            return kilobytes / 1024.0;
        }
    }
    return -1.0;
}

void resetPeakMemory()
{
    // Writing 5 to clear_refs resets the peak resident size of the process.
    std::ofstream("/proc/self/clear_refs") << "5";
}
