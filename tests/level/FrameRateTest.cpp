#include "LevelFixture.h"

#include "player/ProbeTiles.h"

#include <array>
#include <cstdlib>
#include <string>

namespace {

// Play starts a little after 5 s; the script's times count from there.
constexpr double PLAY = 5.0;
constexpr double END = PLAY + 6.0;

struct RunOptions {
    std::string name;
    float frameTime;
    double spikeAt; // when a single 0.5 s frame comes, or below 0 for none
};

struct RunResult {
    int pelletsEaten = 0;
    std::array<TileType, MAZE_TILES> grid{};
    sf::Vector2f position;
};

} // namespace

class FrameRateTest : public LevelTest {
protected:
    // The route from the start: left and down at column 9, right along row 26, down
    // column 12, right along row 29 and up column 15 into its dead end at row 26. Every
    // arrow is held across its turn with room for a late or early arrival.
    void holdArrowsFor(double t)
    {
        keys.releaseAll();
        const double s = t - PLAY;
        if (s < 1.4) {
            keys.press(sf::Keyboard::Left);
            keys.press(sf::Keyboard::Down);
        } else if (s < 3.35) {
            keys.press(sf::Keyboard::Right);
            keys.press(sf::Keyboard::Down);
        } else if (s >= 3.4) {
            keys.press(sf::Keyboard::Up);
        }
    }

    RunResult play(const RunOptions& options)
    {
        std::srand(1);
        level = std::make_unique<Level>();
        level->setup();
        // Frightened ghosts can be eaten but never catch, so no run ends early.
        player().powerTimer = 1000.0f;

        bool spiked = false;
        bool wrong = false;
        for (double t = 0.0; t < END && !wrong;) {
            float dt = options.frameTime;
            if (!spiked && options.spikeAt >= 0.0 && t >= options.spikeAt) {
                dt = 0.5f;
                spiked = true;
            }
            holdArrowsFor(t);
            frame(dt);
            t += static_cast<double>(dt);

            const sf::Vector2f at = player().sprite.getPosition();
            if (probeBlocked(false, at.x, at.y, level->maze.grid.data())) {
                ADD_FAILURE() << options.name << ": the character covers a wall or the door at (" << at.x
                              << ", " << at.y << "), t = " << t;
                wrong = true;
            }
            if (player().dying) {
                ADD_FAILURE() << options.name << ": the character was caught";
                wrong = true;
            }
        }
        return RunResult{player().pelletsEaten, level->maze.grid, player().sprite.getPosition()};
    }
};

TEST_F(FrameRateTest, SameHeldArrowsEatTheSamePelletsAtAnyFrameRate)
{
    const RunResult fine = play({"1/1000 s frames", 0.001f, -1.0});
    // 4 + 3 + 3 + 3 + 3 + 3 pellets on the six legs of the route.
    EXPECT_EQ(fine.pelletsEaten, 19);
    EXPECT_GE(fine.position.x, 248.0f);
    EXPECT_LT(fine.position.x, 249.0f);
    EXPECT_GE(fine.position.y, 456.0f);
    EXPECT_LT(fine.position.y, 457.0f);

    const RunOptions coarse[] = {
        {"1/30 s frames", 1.0f / 30.0f, -1.0},
        {"a spike in the start pause", 1.0f / 30.0f, 2.0},
        {"a spike over the turn at column 9", 1.0f / 30.0f, PLAY + 0.7},
        {"a spike over the turn at column 15", 1.0f / 30.0f, PLAY + 3.45},
        {"a spike while running into the dead end", 1.0f / 30.0f, PLAY + 4.0},
    };
    for (const RunOptions& options : coarse) {
        const RunResult result = play(options);
        EXPECT_EQ(result.pelletsEaten, fine.pelletsEaten) << options.name;
        EXPECT_TRUE(result.grid == fine.grid) << options.name << ": other tiles were eaten";
        EXPECT_NEAR(result.position.x, fine.position.x, 1.0f) << options.name;
        EXPECT_NEAR(result.position.y, fine.position.y, 1.0f) << options.name;
    }
}

TEST_F(LevelTest, StalledFramePlaysOnForAQuarterSecondOnly)
{
    endPause();
    keys.press(sf::Keyboard::Left);
    frame(1.0f);
    // 0.25 s at 64 px/s from the start.
    EXPECT_NEAR(player().sprite.getPosition().x, 216.0f - 16.0f, 0.01f);

    // The start pause counts the whole frame.
    level->setup();
    frame(4.0f);
    EXPECT_FLOAT_EQ(level->startTimer, 1.0f);
}
