#include "GhostFixture.h"

#include <vector>

namespace {

struct StateCase {
    const char* name;
    bool frightened;
    bool eaten;
    float power;
    bool expectFrightened;
    bool expectEaten;
    float expectSpeed;
};

class States : public GhostTest, public ::testing::WithParamInterface<StateCase> {};

} // namespace

// In the corridor of row 5 heading Left, so no turn hides a wrong reverse.
TEST_P(States, FollowThePowerTimer)
{
    const StateCase& c = GetParam();
    Ghost& ghost = place(0, 56.0f, 120.0f, Left);
    ghost.frightened = c.frightened;
    ghost.eaten = c.eaten;
    ghost.speed = c.frightened ? ghost.frightenedSpeed : ghost.normalSpeed;
    player->powerTimer = c.power;
    ghost.update(*maze, *player, 0.0f, 0.0f, 1.0f / 128.0f);
    EXPECT_EQ(ghost.frightened, c.expectFrightened) << c.name;
    EXPECT_EQ(ghost.eaten, c.expectEaten) << c.name;
    EXPECT_EQ(ghost.speed, c.expectSpeed) << c.name;
    EXPECT_EQ(ghost.direction, Left) << c.name;
    // The step of this very frame already goes at the new speed.
    EXPECT_EQ(ghost.x, 56.0f - c.expectSpeed / 128.0f) << c.name;
    if (c.eaten) {
        EXPECT_TRUE(ghost.houseMode) << c.name;
        EXPECT_EQ(ghost.targetX, 216.0f) << c.name;
        EXPECT_EQ(ghost.targetY, 264.0f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, States,
    ::testing::Values(StateCase{"normal, no power", false, false, 0.0f, false, false, 60.0f},
                      StateCase{"normal, power", false, false, 5.0f, true, false, 40.0f},
                      StateCase{"normal, timer just below zero", false, false, -0.01f, false, false, 60.0f},
                      StateCase{"frightened, power", true, false, 5.0f, true, false, 40.0f},
                      StateCase{"frightened, timer just below zero", true, false, -0.01f, true, false, 40.0f},
                      StateCase{"frightened, timer at zero", true, false, 0.0f, false, false, 60.0f},
                      StateCase{"eaten, no power", false, true, 0.0f, false, true, 100.0f},
                      StateCase{"eaten, power", false, true, 5.0f, false, true, 100.0f},
                      StateCase{"eaten, timer below zero", false, true, -1.0f, false, true, 100.0f}));

namespace {

struct FlashCase {
    float power;
    float flashTimer;
    bool flashOn;
    float expectTimer;
    bool expectOn;
};

class Flash : public GhostTest, public ::testing::WithParamInterface<FlashCase> {};

constexpr float FLASH_DT = 0.125f;

} // namespace

TEST_P(Flash, SwitchesOnlyInTheLastTwoSeconds)
{
    const FlashCase& c = GetParam();
    player->powerTimer = c.power;
    group->flashTimer = c.flashTimer;
    group->flashOn = c.flashOn;
    updateGroup(FLASH_DT);
    EXPECT_EQ(group->flashTimer, c.expectTimer);
    EXPECT_EQ(group->flashOn, c.expectOn);
}

INSTANTIATE_TEST_SUITE_P(Table, Flash,
                         ::testing::Values(FlashCase{2.0f, 0.25f, false, 0.25f - FLASH_DT, false},
                                           FlashCase{2.0f, 0.0f, false, 0.25f, true},
                                           FlashCase{1.0f, -0.01f, true, 0.25f, false},
                                           FlashCase{0.001f, 0.1f, true, 0.1f - FLASH_DT, true},
                                           FlashCase{2.01f, 0.1f, true, 0.1f, false},
                                           FlashCase{0.0f, 0.0f, true, 0.0f, false},
                                           FlashCase{-0.01f, 0.0f, true, 0.0f, false}));

TEST_F(GhostTest, EatenGhostsScoreDoublingPointsAtRisingPitch)
{
    player->x = 216.0f;
    player->y = 408.0f;
    Ghost& ghost = place(0, 216.0f, 408.0f, Left);
    const std::vector<int> points = {200, 400, 800, 1600, 3200};
    const std::vector<float> pitches = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
    for (std::size_t k = 0; k < points.size(); ++k) {
        ghost.frightened = true;
        ghost.eaten = false;
        const int before = player->score;
        group->checkCollision(*player, 0);
        EXPECT_EQ(player->score - before, points[k]);
        EXPECT_EQ(player->ghostsEaten, static_cast<int>(k) + 1);
        EXPECT_EQ(group->eatGhostSound.getPitch(), pitches[k]);
        EXPECT_TRUE(ghost.eaten);
        EXPECT_FALSE(ghost.frightened);
    }
    EXPECT_EQ(player->lives, 3);
    EXPECT_FALSE(player->dying);
}

TEST_F(GhostTest, TwoFrightenedGhostsTouchingInOneFrameAreBothEaten)
{
    player->x = 56.0f;
    player->y = 120.0f;
    player->powerTimer = 5.0f;
    for (int i : {0, 1}) {
        Ghost& ghost = place(i, 56.0f, 120.0f, Left);
        ghost.frightened = true;
        ghost.speed = ghost.frightenedSpeed;
    }
    updateGroup(1.0f / 128.0f);
    EXPECT_EQ(player->score, 600);
    EXPECT_EQ(player->ghostsEaten, 2);
    EXPECT_TRUE(group->ghosts[0].eaten);
    EXPECT_TRUE(group->ghosts[1].eaten);
    EXPECT_EQ(group->eatGhostSound.getPitch(), 1.25f);
    EXPECT_FALSE(player->dying);
}

namespace {

struct TouchCase {
    float dx;
    float dy;
    bool touches;
};

class Touch : public GhostTest, public ::testing::WithParamInterface<TouchCase> {};

} // namespace

TEST_P(Touch, IsAStrictSixteenPixelBox)
{
    const TouchCase& c = GetParam();
    player->x = 216.0f;
    player->y = 408.0f;
    place(0, 216.0f + c.dx, 408.0f + c.dy, Left);
    group->checkCollision(*player, 0);
    EXPECT_EQ(player->dying, c.touches) << c.dx << ", " << c.dy;
    EXPECT_EQ(player->lives, c.touches ? 2 : 3) << c.dx << ", " << c.dy;
}

INSTANTIATE_TEST_SUITE_P(Table, Touch,
                         ::testing::Values(TouchCase{16.0f, 0.0f, false}, TouchCase{15.9f, 0.0f, true},
                                           TouchCase{-16.0f, 0.0f, false}, TouchCase{-15.9f, 0.0f, true},
                                           TouchCase{0.0f, 16.0f, false}, TouchCase{0.0f, -15.9f, true},
                                           TouchCase{15.9f, 15.9f, true}, TouchCase{15.9f, -16.0f, false}));

// The touch test comes after the ghost's step: a ghost that steps into range catches at once.
TEST_F(GhostTest, AGhostSteppingIntoRangeCatchesInTheSameFrame)
{
    player->x = 56.0f;
    player->y = 120.0f;
    place(0, 56.0f - 16.25f, 120.0f, Right);
    updateGroup(1.0f / 128.0f);
    ASSERT_LT(56.0f - group->ghosts[0].x, 16.0f);
    EXPECT_TRUE(player->dying);
    EXPECT_EQ(player->lives, 2);
}

TEST_F(GhostTest, EyesTouchingThePlayerDoNothing)
{
    player->x = 216.0f;
    player->y = 408.0f;
    Ghost& ghost = place(0, 216.0f, 408.0f, Left);
    ghost.eaten = true;
    group->checkCollision(*player, 0);
    EXPECT_FALSE(player->dying);
    EXPECT_EQ(player->lives, 3);
    EXPECT_EQ(player->score, 0);
    EXPECT_TRUE(ghost.eaten);
}

// One catch costs one life: ghosts after the catching one neither catch again nor are eaten.
TEST_F(GhostTest, TwoGhostsTouchingInOneFrameTakeOneLife)
{
    player->x = 56.0f;
    player->y = 120.0f;
    place(0, 56.0f, 120.0f, Left);
    place(1, 57.0f, 120.0f, Left);
    updateGroup(1.0f / 128.0f);
    EXPECT_TRUE(player->dying);
    EXPECT_EQ(player->lives, 2);
}

TEST_F(GhostTest, ACaughtPlayerEatsNoGhostInTheSameFrame)
{
    // The timer has just gone below zero: ghost 1 is still frightened, ghost 0 normal.
    player->x = 56.0f;
    player->y = 120.0f;
    player->powerTimer = -0.01f;
    player->ghostsEaten = 1;
    place(0, 56.0f, 120.0f, Left);
    Ghost& frightened = place(1, 57.0f, 120.0f, Left);
    frightened.frightened = true;
    frightened.speed = frightened.frightenedSpeed;
    updateGroup(1.0f / 128.0f);
    EXPECT_TRUE(player->dying);
    EXPECT_EQ(player->lives, 2);
    EXPECT_EQ(player->score, 0);
    EXPECT_EQ(player->ghostsEaten, 1);
    EXPECT_TRUE(frightened.frightened);
    EXPECT_FALSE(frightened.eaten);
}
