/*
 * Runs whole Level frames with no key held to check ghost rules in play: ghosts never cover a
 * wall, eaten eyes get home and leave again, the ghost animation stands still while the player is
 * dying, and a still player is caught three times before the game asks for its end. Each suite
 * takes the frame time as its parameter, so the same checks run at coarse and fine steps. SetUp
 * steps the level until it reports started, and the graphics library's error output is silenced
 * for each test and restored in TearDown.
 */
#include "GhostFixture.h"

#include "level/Level.h"
#include "player/ProbeTiles.h"
#include "support/KeyScript.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <string>

namespace {

// The play screen with no key held, past its start pause.
class LevelFrames : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override
    {
        GULPO_REQUIRE_DISPLAY();
        quietErrors = sf::err().rdbuf(nullptr);
        level = std::make_unique<Level>();
        level->setup();
        // Runs the start pause with the same frame time the test itself will use.
        while (!level->started)
            frame(GetParam());
    }

    void TearDown() override
    {
        if (quietErrors != nullptr)
            sf::err().rdbuf(quietErrors);
    }

    // Level::update may set stateChangeRequested; the last test reads it to see the game ask for
    // its end.
    void frame(float dt) { level->update(dt, stateChangeRequested); }

    // Walls never, and the Door only on the way in or out of the house.
    ::testing::AssertionResult ghostsClearOfWalls() const
    {
        for (const Ghost& ghost : level->ghosts.ghosts) {
            // The Door counts as open while a ghost is in house mode, so ghosts going in or out
            // pass; any other overlap fails with the ghost's index and position.
            if (probeBlocked(ghost.houseMode, ghost.x, ghost.y, level->maze.grid.data()))
                return ::testing::AssertionFailure()
                    << "ghost " << int(ghost.index) << " covers a wall at " << ghost.x << ", " << ghost.y
                    << (ghost.houseMode ? " in house mode" : "");
        }
        return ::testing::AssertionSuccess();
    }

    // The dying animation ends only in drawing; the rules under test do not need it.
    void endDyingAndRestoreLives()
    {
        // Marking the animation done and refilling lives lets play go on for the whole run instead
        // of ending the game.
        if (level->player.dying) {
            level->deathAnimationDone = true;
            level->player.lives = 3;
        }
    }

    NoAssetsFolder folder;
    KeyScript keys;
    std::streambuf* quietErrors = nullptr;
    std::unique_ptr<Level> level;
    bool stateChangeRequested = false;
};

std::string frameName(const ::testing::TestParamInfo<float>& info)
{
    // Rounds the reciprocal of the frame time: 1/30 gives OneIn30, 1/1000 gives OneIn1000 and 1/60
    // gives OneIn60.
    return "OneIn" + std::to_string(static_cast<int>(1.0f / info.param + 0.5f));
}

} // namespace

// Catches, frightened spells and eyes going home over two minutes of play.
TEST_P(LevelFrames, GhostsNeverCoverAWall)
{
    const float dt = GetParam();
    // At 1/30 s there are 3600 frames and a spell every 750: power is set at frames 0, 750, 1500
    // and so on, and at frames 375, 1125 and so on, ghosts 0, 1, 2, 3, 0 are made eyes in turn.
    const int frames = static_cast<int>(120.0f / dt);
    const int spell = static_cast<int>(25.0f / dt);
    for (int k = 0; k < frames; ++k) {
        if (k % spell == 0)
            level->player.powerTimer = 10.0f;
        if (k % spell == spell / 2) {
            Ghost& ghost = level->ghosts.ghosts[(k / spell) % 4];
            ghost.frightened = false;
            ghost.eaten = true;
        }
        frame(dt);
        ASSERT_TRUE(ghostsClearOfWalls()) << "frame " << k;
        endDyingAndRestoreLives();
    }
}

TEST_P(LevelFrames, EatenEyesReachTheHouseCentre)
{
    const float dt = GetParam();
    // Out of reach above the maze, the player never touches a ghost.
    level->player.sprite.setPosition(200.0f, -1000.0f);
    // Eight seconds of play bring ghost 0 out of the house before it is eaten.
    for (int k = 0; k < static_cast<int>(8.0f / dt); ++k)
        frame(dt);
    Ghost& ghost = level->ghosts.ghosts[0];
    ASSERT_FALSE(ghost.houseMode);
    ghost.eaten = true;

    int k = 0;
    for (; k < static_cast<int>(60.0f / dt) && ghost.eaten; ++k) {
        frame(dt);
        ASSERT_TRUE(ghostsClearOfWalls()) << "frame " << k;
    }
    ASSERT_FALSE(ghost.eaten) << "eyes still out after " << k << " frames";
    EXPECT_TRUE(ghost.houseMode);
    EXPECT_FALSE(level->player.dying);
    // The loop continues from k, so the whole wait is capped at 90 seconds of play.
    for (; k < static_cast<int>(90.0f / dt) && ghost.houseMode; ++k)
        frame(dt);
    EXPECT_FALSE(ghost.houseMode) << "restored ghost never left the house";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, LevelFrames, ::testing::Values(1.0f / 30.0f, 1.0f / 1000.0f), frameName);

namespace {

class LevelDrawing : public LevelFrames {};

} // namespace

TEST_P(LevelDrawing, GhostAnimationStandsStillWhileThePlayerIsDying)
{
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(448, 640));
    level->player.dying = true;
    const Ghost& ghost = level->ghosts.ghosts[1];
    // Drawing advances the animation, so the frame and timer are saved to see whether ten draws
    // during the dying move them.
    const std::int32_t animationFrame = ghost.animationFrame;
    const float animationTimer = ghost.animationTimer;
    for (int k = 0; k < 10; ++k)
        level->drawScene(target, 0.1f);
    EXPECT_EQ(ghost.animationFrame, animationFrame);
    EXPECT_EQ(ghost.animationTimer, animationTimer);

    level->player.dying = false;
    for (int k = 0; k < 4; ++k)
        level->drawScene(target, 0.1f);
    // Four draws of 0.1 s after the dying ends must change the frame.
    EXPECT_NE(ghost.animationFrame, animationFrame);
}

// Standing still, the player is caught three times and the game asks for its end.
TEST_P(LevelDrawing, AStillPlayerLosesTheGameAfterThreeCatches)
{
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(448, 640));
    const float dt = GetParam();
    int catches = 0;
    bool wasDying = false;
    // Runs up to 300 seconds, 18000 frames at 1/60 s, or until the level asks for a state change.
    for (int k = 0; k < static_cast<int>(300.0f / dt) && !stateChangeRequested; ++k) {
        frame(dt);
        level->drawScene(target, dt);
        // Counts only rising edges of dying, so each catch is counted once while its animation
        // runs; lives must drop by one per catch.
        if (level->player.dying && !wasDying) {
            ++catches;
            EXPECT_EQ(level->player.lives, 3 - catches);
        }
        wasDying = level->player.dying;
    }
    EXPECT_TRUE(stateChangeRequested);
    EXPECT_EQ(catches, 3);
    EXPECT_EQ(level->player.lives, 0);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, LevelDrawing, ::testing::Values(1.0f / 60.0f), frameName);
