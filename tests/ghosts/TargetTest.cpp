/*
 * Checks how a ghost picks its target and then its way. updateTarget sets targetX and targetY from
 * the mode, the player and ghost 0's place, or from the house exit while in house mode.
 * distanceAfterStep measures from the place one step ahead. chooseDirection takes the nearest open
 * way and never goes straight back unless no other way is open, while a frightened ghost draws
 * with rand instead. Further tests show that update sets the target before choosing, that ghost 1
 * uses ghost 0's place from before the frame, and how the tunnel wraps.
 */
#include "GhostFixture.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// One targeting case: the ghost, its mode and place, the player's place and facing, ghost 0's
// place and the expected target.
struct TargetCase {
    const char* name;
    int ghost;
    GhostMode mode;
    sf::Vector2f ghostAt;
    sf::Vector2f playerAt;
    Direction playerFacing;
    sf::Vector2f ghost0At;
    sf::Vector2f expected;
};

class Targets : public GhostTest, public ::testing::WithParamInterface<TargetCase> {};

} // namespace

TEST_P(Targets, FollowTheModeOutsideTheHouse)
{
    const TargetCase& c = GetParam();
    Ghost& ghost = place(c.ghost, c.ghostAt.x, c.ghostAt.y, Left);
    ghost.mode = c.mode;
    player->x = c.playerAt.x;
    player->y = c.playerAt.y;
    player->direction = c.playerFacing;
    ghost.updateTarget(*player, c.ghost0At.x, c.ghost0At.y);
    EXPECT_EQ(ghost.targetX, c.expected.x) << c.name;
    EXPECT_EQ(ghost.targetY, c.expected.y) << c.name;
}

// Scatter corners are (432, 16), (432, 528), (0, 16) and (0, 544) for ghosts 0 to 3. Ghost 1
// mirrors ghost 0 through the point 16 px ahead of the player: facing right the pivot is (116,
// 200), and 2 * 116 - 80 = 152. Ghost 2 aims 48 px ahead of the player. Ghost 3 chases the player
// from 128 px or more away, since (228, 200) is exactly 128 from (100, 200), and nearer than that
// takes its corner.
INSTANTIATE_TEST_SUITE_P(
    Table, Targets,
    ::testing::Values(
        TargetCase{"corner 0", 0, Scatter, {56, 120}, {100, 200}, Right, {0, 0}, {432, 16}},
        TargetCase{"corner 1", 1, Scatter, {56, 120}, {100, 200}, Right, {0, 0}, {432, 528}},
        TargetCase{"corner 2", 2, Scatter, {56, 120}, {100, 200}, Right, {0, 0}, {0, 16}},
        TargetCase{"corner 3", 3, Scatter, {56, 120}, {100, 200}, Right, {0, 0}, {0, 544}},
        TargetCase{"ghost 0 chases the player", 0, Chase, {56, 120}, {100, 200}, Up, {56, 120}, {100, 200}},
        TargetCase{"ghost 1, player facing right", 1, Chase, {56, 120}, {100, 200}, Right, {80, 200}, {152, 200}},
        TargetCase{"ghost 1, player facing up", 1, Chase, {56, 120}, {100, 200}, Up, {80, 200}, {120, 168}},
        TargetCase{"ghost 1, player facing left", 1, Chase, {56, 120}, {100, 200}, Left, {80, 200}, {88, 200}},
        TargetCase{"ghost 1, player facing down", 1, Chase, {56, 120}, {100, 200}, Down, {80, 200}, {120, 232}},
        TargetCase{"ghost 2, up", 2, Chase, {56, 120}, {100, 200}, Up, {0, 0}, {100, 152}},
        TargetCase{"ghost 2, left", 2, Chase, {56, 120}, {100, 200}, Left, {0, 0}, {52, 200}},
        TargetCase{"ghost 2, down", 2, Chase, {56, 120}, {100, 200}, Down, {0, 0}, {100, 248}},
        TargetCase{"ghost 2, right", 2, Chase, {56, 120}, {100, 200}, Right, {0, 0}, {148, 200}},
        TargetCase{"ghost 3 at exactly 128", 3, Chase, {228, 200}, {100, 200}, Right, {0, 0}, {100, 200}},
        TargetCase{"ghost 3 at 127.9", 3, Chase, {227.9f, 200}, {100, 200}, Right, {0, 0}, {0, 544}},
        TargetCase{"ghost 3 close by", 3, Chase, {100, 210}, {100, 200}, Right, {0, 0}, {0, 544}}));

TEST_F(GhostTest, TheHouseRouteIgnoresTheMode)
{
    // In house mode the target is the exit at (216, 216), even in Chase.
    Ghost& ghost = group->ghosts[1];
    ghost.mode = Chase;
    player->x = 100.0f;
    player->y = 200.0f;
    ghost.updateTarget(*player, 0.0f, 0.0f);
    EXPECT_TRUE(ghost.houseMode);
    EXPECT_EQ(ghost.targetX, 216.0f);
    EXPECT_EQ(ghost.targetY, 216.0f);

    // Arriving at the exit ends house mode; the mode's target waits for the next frame.
    ghost.x = 216.9f;
    ghost.y = 216.5f;
    ghost.updateTarget(*player, 0.0f, 0.0f);
    EXPECT_FALSE(ghost.houseMode);
    EXPECT_EQ(ghost.targetX, 216.0f);
    EXPECT_EQ(ghost.targetY, 216.0f);
    // Ghost 1 mirrors ghost 0 (here at the origin) through the point ahead of the player.
    ghost.updateTarget(*player, 0.0f, 0.0f);
    // The pivot (116, 200) mirrors the origin to (232, 400).
    EXPECT_EQ(ghost.targetX, 232.0f);
    EXPECT_EQ(ghost.targetY, 400.0f);
}

TEST_F(GhostTest, MeasuresFromThePlaceOneStepAhead)
{
    Ghost& ghost = place(0, 104.0f, 120.0f, Up);
    ghost.speed = 64.0f;
    ghost.targetX = 107.0f;
    ghost.targetY = 124.0f;
    // Speed 64 over 1/64 s is one pixel: up to (104, 119) leaves dx 3, dy 5 to the target; down
    // leaves 3, 3; right leaves 2, 4; with no time given the ghost stays put, leaving 3, 4 and so
    // a distance of 5.
    EXPECT_EQ(ghost.distanceAfterStep(Up, 1.0f / 64.0f), static_cast<float>(std::sqrt(9.0 + 25.0)));
    EXPECT_EQ(ghost.distanceAfterStep(Down, 1.0f / 64.0f), static_cast<float>(std::sqrt(9.0 + 9.0)));
    EXPECT_EQ(ghost.distanceAfterStep(Right, 1.0f / 64.0f), static_cast<float>(std::sqrt(4.0 + 16.0)));
    EXPECT_EQ(ghost.distanceAfterStep(Left, 0.0f), 5.0f);
    // Measuring does not move the ghost.
    EXPECT_EQ(ghost.x, 104.0f);
}

namespace {

// The crossing of row 5 and column 6 is open all four ways.
constexpr float CROSS_X = 104.0f;
constexpr float CROSS_Y = 120.0f;

struct ChoiceCase {
    const char* name;
    Direction heading;
    sf::Vector2f target;
    Direction expected;
};

class Choice : public GhostTest, public ::testing::WithParamInterface<ChoiceCase> {};

} // namespace

// A one-pixel step makes the tied distances exactly equal in floats.
TEST_P(Choice, TakesTheNearestWayWithTiesInOrderUpLeftDownRight)
{
    const ChoiceCase& c = GetParam();
    Ghost& ghost = place(0, CROSS_X, CROSS_Y, c.heading);
    ghost.speed = 64.0f;
    ghost.targetX = c.target.x;
    ghost.targetY = c.target.y;
    ghost.chooseDirection(*maze, 1.0f / 64.0f);
    EXPECT_EQ(ghost.direction, c.expected) << c.name;
}

// Each step is one pixel. In "up ties right", up leaves offsets (50, 49) and right (49, 50), so
// they are equal. In "strictly nearer right", up leaves (50, 48), squared 4804, and right (49,
// 49), squared 4802, so right wins. Down is never taken while heading up, even with the target
// just below.
INSTANTIATE_TEST_SUITE_P(
    Table, Choice,
    ::testing::Values(ChoiceCase{"up ties right", Up, {CROSS_X + 50, CROSS_Y - 50}, Up},
                      ChoiceCase{"left ties down", Left, {CROSS_X - 50, CROSS_Y + 50}, Left},
                      ChoiceCase{"left ties right", Up, {CROSS_X, CROSS_Y + 300}, Left},
                      ChoiceCase{"down ties right", Down, {CROSS_X + 50, CROSS_Y + 50}, Down},
                      ChoiceCase{"strictly nearer right", Up, {CROSS_X + 50, CROSS_Y - 49}, Right},
                      ChoiceCase{"never straight back", Up, {CROSS_X, CROSS_Y + 10}, Left}));

// The target of this frame decides the way taken in this frame.
TEST_F(GhostTest, ChoosesTheWayTowardsTheTargetOfThisFrame)
{
    Ghost& ghost = place(0, CROSS_X, CROSS_Y, Up);
    ghost.mode = Chase;
    ghost.targetX = CROSS_X + 300.0f;
    ghost.targetY = CROSS_Y;
    player->x = CROSS_X - 64.0f;
    player->y = CROSS_Y;
    // The stale target lies to the right, but ghost 0 in Chase first retargets the player on the
    // left, then turns left.
    ghost.update(*maze, *player, 0.0f, 0.0f, 1.0f / 128.0f);
    EXPECT_EQ(ghost.targetX, CROSS_X - 64.0f);
    EXPECT_EQ(ghost.direction, Left);
}

// Ghost 1 mirrors ghost 0 as it stood before any ghost moved in the frame.
TEST_F(GhostTest, GhostOneMirrorsGhostZerosPlaceFromBeforeTheFrame)
{
    for (Ghost& ghost : group->ghosts)
        ghost.mode = Chase;
    Ghost& ghost0 = place(0, 56.0f, 120.0f, Left);
    Ghost& ghost1 = place(1, CROSS_X, CROSS_Y, Up);
    player->x = 100.0f;
    player->y = 200.0f;
    player->direction = Right;
    updateGroup(1.0f / 128.0f);
    // Ghost 0 did move, so the target shows its place from before the move.
    ASSERT_LT(ghost0.x, 56.0f);
    // Pivot (116, 200); ghost 0 at (56, 120) mirrors to (176, 280).
    EXPECT_EQ(ghost1.targetX, 176.0f);
    EXPECT_EQ(ghost1.targetY, 280.0f);
}

TEST_F(GhostTest, ReversesOnlyInADeadEnd)
{
    // Row 5, column 3: walls above and below.
    Ghost& ghost = place(0, 56.0f, 120.0f, Left);
    ghost.speed = 60.0f;
    ghost.targetX = 400.0f;
    ghost.targetY = 120.0f;
    ghost.chooseDirection(*maze, 1.0f / 128.0f);
    // The target is far to the right, yet the ghost keeps heading left rather than reversing.
    EXPECT_EQ(ghost.direction, Left);

    // Row 5, column 2 becomes a wall, so the ghost heading left has only the way back.
    maze->grid[5 * 28 + 2] = InnerWall;
    ghost.chooseDirection(*maze, 1.0f / 128.0f);
    EXPECT_EQ(ghost.direction, Right);
}

TEST_F(GhostTest, NoTurnBackOnAScheduleSwitchOrOnTurningFrightened)
{
    Ghost& ghost = place(0, 56.0f, 120.0f, Left);
    // The switch to Chase comes in this frame; the player is right behind.
    group->phaseTimer = 0.0f;
    player->x = 200.0f;
    player->y = 120.0f;
    updateGroup(1.0f / 128.0f);
    EXPECT_EQ(ghost.mode, Chase);
    // Chase puts the target behind the ghost, yet it keeps heading left.
    EXPECT_EQ(ghost.direction, Left);
    EXPECT_LT(ghost.x, 56.0f);

    player->powerTimer = 5.0f;
    updateGroup(1.0f / 128.0f);
    EXPECT_TRUE(ghost.frightened);
    EXPECT_EQ(ghost.direction, Left);
}

TEST_F(GhostTest, AFrightenedGhostDrawsAmongTheOpenWaysWithRand)
{
    Ghost& ghost = place(0, CROSS_X, CROSS_Y, Up);
    ghost.frightened = true;
    std::set<int> chosen;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // The same draws as the ghost: first draw, then again while back (Down) comes up.
        std::srand(seed);
        int expected = std::rand() % 4;
        // Down is the way back when heading up, so it is drawn again; the ghost must use exactly
        // these draws and no more, which the next value checks.
        while (expected == Down)
            expected = std::rand() % 4;
        const int next = std::rand();

        std::srand(seed);
        ghost.direction = Up;
        ghost.chooseDirection(*maze, 1.0f / 128.0f);
        ASSERT_EQ(ghost.direction, expected) << "seed " << seed;
        EXPECT_EQ(std::rand(), next) << "seed " << seed;
        chosen.insert(ghost.direction);
    }
    // Over 200 seeds, each of the three open ways other than back comes up.
    EXPECT_EQ(chosen, (std::set<int>{Up, Left, Right}));
}

TEST_F(GhostTest, AFrightenedGhostInADeadEndTurnsBackAfterOneDraw)
{
    Ghost& ghost = place(0, 56.0f, 120.0f, Left);
    ghost.frightened = true;
    maze->grid[5 * 28 + 2] = InnerWall;
    // The ghost must make one draw and then turn to the only way left, back; the second value
    // shows that just one draw was used.
    std::srand(7);
    std::rand();
    const int second = std::rand();
    std::srand(7);
    ghost.chooseDirection(*maze, 1.0f / 128.0f);
    EXPECT_EQ(ghost.direction, Right);
    EXPECT_EQ(std::rand(), second);
}

// Row 14 is the tunnel row; a step of exactly one pixel lands on the boundaries themselves.
TEST_F(GhostTest, StepsAndWrapsThroughTheTunnelBelowZeroAndFrom448)
{
    struct Case {
        float startX;
        Direction heading;
        float expectedX;
    };
    // Speed 64 for 1/64 s is one pixel: 0.5 heading left goes to -0.5 and lands at 438, 1.0
    // reaches exactly 0 and stays, 447 reaches 448 and wraps to 0, and 446.5 stops at 447.5.
    const Case cases[] = {
        {0.5f, Left, 438.0f},    // just below 0
        {1.0f, Left, 0.0f},      // exactly 0 stays
        {447.0f, Right, 0.0f},   // exactly 448 wraps
        {446.5f, Right, 447.5f}, // just short of 448 stays
    };
    for (const Case& c : cases) {
        Ghost& ghost = place(0, c.startX, 264.0f, c.heading);
        ghost.speed = 64.0f;
        ghost.update(*maze, *player, 0.0f, 0.0f, 1.0f / 64.0f);
        EXPECT_EQ(ghost.direction, c.heading) << "from " << c.startX;
        EXPECT_EQ(ghost.x, c.expectedX) << "from " << c.startX;
        EXPECT_EQ(ghost.y, 264.0f) << "from " << c.startX;
        // Both sprites must follow the wrapped place in the same update.
        EXPECT_EQ(ghost.bodySprite.getPosition(), sf::Vector2f(c.expectedX, 264.0f)) << "from " << c.startX;
        EXPECT_EQ(ghost.eyesSprite.getPosition(), sf::Vector2f(c.expectedX, 264.0f)) << "from " << c.startX;
    }
}
