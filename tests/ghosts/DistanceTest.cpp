#include "GhostFixture.h"

// A ghost's distances take the coordinate differences in single precision and the
// squares, their sum and the root in double precision. Near a tie the two precisions
// disagree: these places are chosen so that a sum in single precision rounds the other
// way.

// At the open crossing of row 5 and column 6, with a one-pixel step, Up and Right are
// exactly as near to this target in double precision (so Up wins the tie); a sum in
// single precision makes Right nearer.
TEST_F(GhostTest, ATieBetweenTwoWaysIsMeasuredWithDoubleSums)
{
    Ghost& ghost = place(0, 104.0f, 120.0f, Up);
    ghost.speed = 64.0f;
    ghost.targetX = 304.264648f;
    ghost.targetY = -80.2609863f;
    const float dt = 1.0f / 64.0f;
    EXPECT_EQ(ghost.distanceAfterStep(Up, dt), ghost.distanceAfterStep(Right, dt));
    ghost.chooseDirection(*maze, dt);
    EXPECT_EQ(ghost.direction, Up);

    // Slightly off the tie the other way round: Right is nearer by one float step in
    // double precision, while single precision would call it a tie.
    ghost.targetX = 255.3125f;
    ghost.targetY = -31.310791f;
    EXPECT_LT(ghost.distanceAfterStep(Right, dt), ghost.distanceAfterStep(Up, dt));
    ghost.chooseDirection(*maze, dt);
    EXPECT_EQ(ghost.direction, Right);
}

// Near the origin the target's coordinates hold more fraction bits than a difference
// from the ghost can keep, so single and double precision differences round apart. Up
// and Left tie here with single-precision differences (Up wins); exact differences would
// make Left nearer.
TEST_F(GhostTest, TheDifferencesOfATieAreTakenInSinglePrecision)
{
    Ghost& ghost = place(0, 104.0f, 120.0f, Up);
    ghost.speed = 64.0f;
    ghost.targetX = -0.967054069f;
    ghost.targetY = 15.032999f;
    const float dt = 1.0f / 64.0f;
    EXPECT_EQ(ghost.distanceAfterStep(Up, dt), ghost.distanceAfterStep(Left, dt));
    ghost.chooseDirection(*maze, dt);
    EXPECT_EQ(ghost.direction, Up);
}

// Ghost 3 chases from 128 pixels on. Here the differences are 128 - 2^-16 and 0.06: the
// true distance is just below 128, while a sum in single precision rounds up to 128.
TEST_F(GhostTest, GhostThreesShyDistanceIsMeasuredWithDoubleSums)
{
    Ghost& ghost = place(3, 228.0f - 1.0f / 65536.0f, 200.06f, Left);
    ghost.mode = Chase;
    player->x = 100.0f;
    player->y = 200.0f;
    ghost.updateTarget(*player, 0.0f, 0.0f);
    EXPECT_EQ(ghost.targetX, 0.0f) << "just inside 128 pixels ghost 3 makes for its corner";
    EXPECT_EQ(ghost.targetY, 544.0f);
}
