/*
 * Checks how ghosts use the house: a waiting ghost leaves through the Door and never covers it
 * again, eaten eyes run home at speed 100 and are restored only inside one pixel of the house
 * centre, and a restored ghost either leaves again or, if the power still runs, turns frightened
 * at once. Each test drives Ghost::update or updateTarget directly, one frame at a time. The Door
 * is found by calling probeBlocked twice, once as a house-mode ghost and once as an outside one.
 */
#include "GhostFixture.h"

#include "player/ProbeTiles.h"

#include <cmath>

namespace {

// A place that house-mode probing lets through but outside probing blocks; the tests treat such a
// place as the Door.
bool coversDoor(const Maze& maze, float x, float y)
{
    return !probeBlocked(true, x, y, maze.grid.data()) && probeBlocked(false, x, y, maze.grid.data());
}

// True when the point lies in the one-pixel square starting at (left, top), with the right and
// bottom edges left out; e.g. (216.99, 264.99) is inside the square at (216, 264), but x 217 or y
// 265 is not.
bool inWindow(float x, float y, float left, float top)
{
    return x >= left && x < left + 1.0f && y >= top && y < top + 1.0f;
}

} // namespace

TEST_F(GhostTest, LeavesThroughTheDoorWhichThenBlocks)
{
    Ghost& ghost = group->ghosts[2];
    ASSERT_TRUE(ghost.houseMode);
    const float dt = 1.0f / 128.0f;
    bool crossedDoor = false;
    int frame = 0;
    // At 1/128 s a frame, 1000 frames give the ghost just under eight seconds to get out.
    for (; frame < 1000 && ghost.houseMode; ++frame) {
        const float beforeX = ghost.x;
        const float beforeY = ghost.y;
        ghost.update(*maze, *player, 0.0f, 0.0f, dt);
        crossedDoor = crossedDoor || coversDoor(*maze, ghost.x, ghost.y);
        if (!ghost.houseMode) {
            // House mode may end only from a position that was inside the exit pixel at (216, 216)
            // before the frame.
            EXPECT_TRUE(inWindow(beforeX, beforeY, 216.0f, 216.0f)) << beforeX << ", " << beforeY;
        }
    }
    ASSERT_FALSE(ghost.houseMode) << "still in the house after " << frame << " frames";
    EXPECT_TRUE(crossedDoor);

    // Out of house mode the Door is a wall: the ghost never covers it again.
    for (int more = 0; more < 3000; ++more) {
        ghost.update(*maze, *player, 0.0f, 0.0f, dt);
        ASSERT_FALSE(probeBlocked(false, ghost.x, ghost.y, maze->grid.data()))
            << "frame " << more << " at " << ghost.x << ", " << ghost.y;
    }
}

namespace {

struct EyesCase {
    int level;
    float power;
};

class EatenEyes : public GhostTest, public ::testing::WithParamInterface<EyesCase> {};

} // namespace

// Eyes from far off, in the lower left of the maze, run home at 100 whatever the level.
TEST_P(EatenEyes, RunHomeAreRestoredInTheCentreAndLeave)
{
    const EyesCase& c = GetParam();
    group->setup(maze->ghostStarts, c.level);
    // Column 1, row 29 is (24, 504), far from the house centre.
    Ghost& ghost = place(0, columnX(1), rowY(29), Right);
    ghost.eaten = true;
    player->powerTimer = c.power;
    const float dt = 1.0f / 128.0f;

    bool passedDoor = false;
    int frame = 0;
    for (; frame < 20000 && ghost.eaten; ++frame) {
        const float beforeX = ghost.x;
        const float beforeY = ghost.y;
        ghost.update(*maze, *player, 0.0f, 0.0f, dt);
        passedDoor = passedDoor || coversDoor(*maze, ghost.x, ghost.y);
        // Eyes may pass the Door, so this probes as a house-mode ghost: plain walls must still
        // never be covered.
        ASSERT_FALSE(probeBlocked(true, ghost.x, ghost.y, maze->grid.data()));
        if (ghost.eaten) {
            ASSERT_EQ(ghost.speed, 100.0f);
            ASSERT_TRUE(ghost.houseMode);
            ASSERT_FALSE(ghost.frightened);
        } else {
            // The eyes turn back into a ghost only from inside the centre pixel at (216, 264).
            EXPECT_TRUE(inWindow(beforeX, beforeY, 216.0f, 264.0f)) << beforeX << ", " << beforeY;
        }
    }
    ASSERT_FALSE(ghost.eaten) << "eyes not home after " << frame << " frames";
    EXPECT_TRUE(passedDoor);
    EXPECT_TRUE(ghost.houseMode);
    EXPECT_EQ(ghost.targetX, 216.0f);
    EXPECT_EQ(ghost.targetY, 216.0f);
    EXPECT_EQ(ghost.speed, ghost.normalSpeed);

    // One more frame shows what the restored ghost does next.
    ghost.update(*maze, *player, 0.0f, 0.0f, dt);
    if (c.power > 0.0f) {
        // The power still runs: frightened again at once.
        EXPECT_TRUE(ghost.frightened);
        EXPECT_EQ(ghost.speed, ghost.frightenedSpeed);
        return;
    }
    for (; frame < 20000 && ghost.houseMode; ++frame)
        ghost.update(*maze, *player, 0.0f, 0.0f, dt);
    EXPECT_FALSE(ghost.houseMode);
    // Having left, the ghost stands on the exit row, with y in [216, 217).
    EXPECT_EQ(std::floor(ghost.y), 216.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EatenEyes,
                         ::testing::Values(EyesCase{1, 0.0f}, EyesCase{3, 0.0f}, EyesCase{1, 10.0f}));

TEST_F(GhostTest, EyesNearTheCentreAreNotRestoredOutsideItsPixel)
{
    Ghost& ghost = group->ghosts[0];
    ghost.eaten = true;
    ghost.houseMode = true;
    ghost.targetX = 216.0f;
    ghost.targetY = 264.0f;
    // Each point lies just outside the window [216, 217) x [264, 265) on one side, so the eyes
    // must stay eaten.
    for (const sf::Vector2f at : {sf::Vector2f(215.99f, 264.0f), sf::Vector2f(217.0f, 264.5f),
                                  sf::Vector2f(216.5f, 263.99f), sf::Vector2f(216.0f, 265.0f)}) {
        ghost.x = at.x;
        ghost.y = at.y;
        ghost.updateTarget(*player, 0.0f, 0.0f);
        EXPECT_TRUE(ghost.eaten) << at.x << ", " << at.y;
    }
    ghost.x = 216.99f;
    ghost.y = 264.99f;
    ghost.updateTarget(*player, 0.0f, 0.0f);
    EXPECT_FALSE(ghost.eaten);
}
