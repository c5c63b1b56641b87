// A long run of random play: random arrows held for random spans, random frame times,
// many games and levels, and the rules that must hold after every frame.
//
// GULPO_SOAK_SEED=<number> replays another run; GULPO_SOAK_STEPS=<number> changes its
// length in play sub-steps.

#include "Invariants.h"
#include "KeyDriver.h"

#include "level/Level.h"
#include "support/Display.h"
#include "support/KeyScript.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>

namespace {

constexpr std::uint64_t DEFAULT_SEED = 8'2024'0611;
constexpr long DEFAULT_SUB_STEPS = 1'000'000;
constexpr double SHORTEST_FRAME = 0.0001;
constexpr double LONGEST_FRAME = 0.5;

std::uint64_t numberFromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

struct Tally {
    long frames = 0;
    long subSteps = 0;
    long games = 0;
    long livesLost = 0;
    long levelsCleared = 0;
    int highestLevel = 1;
    int bestScore = 0;
};

// What the main menu does before a game: the counters, then the level's setup. The
// menu always starts at level 1; a later first level lets the run reach the rules of
// the later levels, which random play seldom gets to.
void startGame(Level& level, int firstLevel)
{
    level.resetForNewGame();
    level.levelNumber = firstLevel;
    level.setup();
}

// Plays games from the given level on until the target of play sub-steps is reached,
// checking the rules after every frame.
Tally soak(std::uint64_t seed, long target, int firstLevel)
{
    Tally tally;
    std::mt19937_64 random(seed);
    // The frightened ghosts and the fruits draw from the C generator.
    std::srand(static_cast<unsigned>(seed));

    ScratchFolder folder;
    KeyScript keys;
    // The play screen is drawn only while the character is dying, since only that
    // drawing moves the game on (it ends the dying animation). The picture is never
    // looked at, so a tiny window keeps each of those frames cheap.
    sf::RenderWindow window(sf::VideoMode(32, 32), "Gulpo soak");
    auto level = std::make_unique<Level>();
    Invariants rules;
    KeyDriver driver(random);

    startGame(*level, firstLevel);
    rules.startGame(*level);
    driver.startGame();
    std::uniform_real_distribution<double> logFrame(std::log(SHORTEST_FRAME), std::log(LONGEST_FRAME));
    while (tally.subSteps < target) {
        const float dt = static_cast<float>(std::exp(logFrame(random)));
        driver.drive(*level, keys, dt);
        const bool playing = level->started && !level->player.dying;
        const int levelBefore = level->levelNumber;
        const int livesBefore = level->player.lives;
        bool stateChangeRequested = false;
        level->update(dt, stateChangeRequested);
        ++tally.frames;
        // A frame cut short by a catch or a cleared maze ran at least one part.
        if (playing)
            tally.subSteps += level->player.dying || level->levelNumber != levelBefore ? 1 : Level::playParts(dt);
        if (level->player.dying)
            level->draw(window, dt);

        const std::string fault = rules.check(*level);
        if (!fault.empty()) {
            ADD_FAILURE() << "seed " << seed << " (replay with GULPO_SOAK_SEED=" << seed << "): " << fault << "; game "
                   << tally.games + 1 << ", level " << level->levelNumber << ", frame " << tally.frames
                   << ", dt " << dt << " s";
            return tally;
        }
        tally.livesLost += std::max(0, livesBefore - level->player.lives);
        tally.levelsCleared += level->levelNumber - levelBefore;
        tally.highestLevel = std::max(tally.highestLevel, level->levelNumber);
        tally.bestScore = std::max(tally.bestScore, level->player.score);
        if (stateChangeRequested) {
            ++tally.games;
            startGame(*level, firstLevel);
            rules.startGame(*level);
            driver.startGame();
        }
    }

    std::cout << "soak seed " << seed << ": " << tally.subSteps << " play sub-steps in " << tally.frames
              << " frames, " << tally.games << " games over, " << tally.livesLost << " lives lost, "
              << tally.levelsCleared << " levels cleared (highest level " << tally.highestLevel
              << "), best score " << tally.bestScore << "\n";
    return tally;
}

} // namespace

TEST(Soak, RandomPlayKeepsEveryRuleOverManyGamesAndLevels)
{
    GULPO_REQUIRE_DISPLAY();
    const std::uint64_t seed = numberFromEnvironment("GULPO_SOAK_SEED", DEFAULT_SEED);
    const long target = static_cast<long>(numberFromEnvironment("GULPO_SOAK_STEPS", DEFAULT_SUB_STEPS));
    // Printed first, so that a crash can be replayed too.
    std::cout << "soak seed " << seed << " (replay with GULPO_SOAK_SEED=" << seed << ")" << std::endl;
    const Tally tally = soak(seed, target, 1);
    // A full run is long enough that games end and mazes get cleared; if not, the driver
    // no longer reaches what the soak is meant to cover.
    if (target >= DEFAULT_SUB_STEPS) {
        EXPECT_GE(tally.games, 10) << "seed " << seed;
        EXPECT_GE(tally.levelsCleared, 1) << "seed " << seed;
    }
}

TEST(Soak, GamesStartedAtLaterLevelsKeepEveryRule)
{
    // From level 3 on all four ghosts leave the house at once and the third chase lasts
    // 1033 s; these games start there, for a quarter of the run.
    GULPO_REQUIRE_DISPLAY();
    const std::uint64_t seed = numberFromEnvironment("GULPO_SOAK_SEED", DEFAULT_SEED) + 1;
    const long target = static_cast<long>(numberFromEnvironment("GULPO_SOAK_STEPS", DEFAULT_SUB_STEPS)) / 4;
    std::cout << "soak seed " << seed << " from level 3" << std::endl;
    const Tally tally = soak(seed, target, 3);
    if (target >= DEFAULT_SUB_STEPS / 4) {
        EXPECT_GE(tally.games, 3) << "seed " << seed;
    }
}
