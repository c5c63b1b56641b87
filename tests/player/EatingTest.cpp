#include "PlayerFixture.h"

#include "player/ProbeTiles.h"

TEST_F(PlayerTest, PelletScoresTenBeforeTheCharacterIsCentredOnIt)
{
    // At x 207.9 the box reaches one pixel into column 12.
    placeAt(208.0f, centreY(23), Left);
    player->update(0.001f, *maze);
    EXPECT_EQ(tile(23, 12), Empty);
    EXPECT_EQ(player->score, 10);
    EXPECT_EQ(player->pelletsEaten, 1);
    EXPECT_FLOAT_EQ(player->powerTimer, 0.0f);
}

TEST_F(PlayerTest, PowerPelletScoresFiftyAndSwitchesSpeedInTheSameFrame)
{
    // Straddling column 25 (a pellet) and column 26 (a power pellet): both go in one bite.
    placeAt(408.5f, centreY(23), Right);
    player->update(0.01f, *maze);
    EXPECT_EQ(tile(23, 25), Empty);
    EXPECT_EQ(tile(23, 26), Empty);
    EXPECT_EQ(player->score, 60);
    EXPECT_EQ(player->pelletsEaten, 2);
    EXPECT_FLOAT_EQ(player->speed, 72.0f);
    EXPECT_FLOAT_EQ(player->powerTimer, 10.0f - 0.01f);
}

TEST_F(PlayerTest, TileReachedByTwoProbesIsEatenOnce)
{
    // Aligned on one tile, all four probes name it.
    tile(23, 13) = Pellet;
    sf::Sound chomp;
    std::int32_t score = 0;
    std::int32_t eaten = 0;
    EXPECT_FALSE(probeTiles(true, false, centreX(13), centreY(23), maze->grid.data(), score, chomp, eaten));
    EXPECT_EQ(score, 10);
    EXPECT_EQ(eaten, 1);

    tile(23, 13) = PowerPellet;
    EXPECT_TRUE(probeTiles(true, false, centreX(13), centreY(23), maze->grid.data(), score, chomp, eaten));
    EXPECT_EQ(score, 60);
    EXPECT_EQ(eaten, 2);

    // A power pellet under the first probe still counts when a plain one follows.
    tile(23, 12) = PowerPellet;
    tile(23, 13) = Pellet;
    EXPECT_TRUE(probeTiles(true, false, centreX(13) - 1.0f, centreY(23), maze->grid.data(), score, chomp, eaten));
    EXPECT_EQ(score, 120);
    EXPECT_EQ(eaten, 4);
}

// The chomp starts half a second into its sound, at every bite.
TEST_F(PlayerTest, EatingPlaysTheChompFromHalfASecondIn)
{
    ASSERT_GT(player->chompBuffer.getDuration(), sf::seconds(0.6f));
    placeAt(208.0f, centreY(23), Left);
    player->update(0.001f, *maze);
    ASSERT_EQ(player->score, 10);
    EXPECT_EQ(player->chompSound.getStatus(), sf::Sound::Playing);
    EXPECT_GE(player->chompSound.getPlayingOffset(), sf::seconds(0.5f));
    EXPECT_LT(player->chompSound.getPlayingOffset(), sf::seconds(0.6f));

    // A wall in the way eats nothing and plays nothing.
    player->chompSound.stop();
    placeAt(centreX(13), centreY(23), Up);
    player->update(0.001f, *maze);
    EXPECT_EQ(player->chompSound.getStatus(), sf::Sound::Stopped);
}

TEST_F(PlayerTest, TestModeFindsWallsAndTheDoorButNotCorners)
{
    struct Case {
        float x;
        float y;
        bool doorPasses;
        bool blocked;
    };
    const Case cases[] = {
        {216.0f, 408.0f, false, false}, // the start tile alone
        {216.0f, 407.0f, false, true},  // reaches the wall of row 22
        {215.0f, 408.0f, false, false}, // columns 12 and 13 of row 23
        {216.0f, 217.0f, false, true},  // reaches the door
        {216.0f, 217.0f, true, false},  // the door lets ghosts in house mode pass
        {4.0f, 264.0f, false, false},   // the tunnel, one sample off the grid
        {72.0f, 392.0f, false, false},  // a corner tile on its own does not block
        {8.0f, 40.0f, false, true},     // the outer wall
    };
    sf::Sound chomp;
    std::int32_t score = 0;
    std::int32_t eaten = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(probeTiles(false, c.doorPasses, c.x, c.y, maze->grid.data(), score, chomp, eaten), c.blocked)
            << "at (" << c.x << ", " << c.y << ")";
    }
    // The test mode never eats.
    EXPECT_EQ(probeTiles(false, false, 24.0f, 56.0f, maze->grid.data(), score, chomp, eaten), false);
    EXPECT_EQ(tile(1, 1), Pellet);
    EXPECT_EQ(score, 0);
}

TEST_F(PlayerTest, SecondPowerPelletRenewsTheTimerAndKeepsTheGhostCount)
{
    tile(23, 13) = PowerPellet;
    player->update(0.01f, *maze);
    run(3.0f, 0.01f);
    ASSERT_GT(player->powerTimer, 6.0f);
    player->ghostsEaten = 2;
    placeAt(centreX(13), centreY(23), Left);
    tile(23, 13) = PowerPellet;
    player->update(0.01f, *maze);
    EXPECT_FLOAT_EQ(player->powerTimer, 10.0f - 0.01f);
    EXPECT_EQ(player->ghostsEaten, 2);
}

TEST_F(PlayerTest, GhostCountRestartsOnlyInTheFrameAfterTheTimerWentBelowZero)
{
    placeAt(centreX(6), centreY(5), Up);
    player->powerTimer = 0.005f;
    player->speed = player->powerSpeed;
    player->ghostsEaten = 3;

    player->update(0.01f, *maze);
    EXPECT_LT(player->powerTimer, 0.0f);
    EXPECT_EQ(player->ghostsEaten, 3);
    EXPECT_FLOAT_EQ(player->speed, 72.0f);

    player->update(0.01f, *maze);
    EXPECT_EQ(player->powerTimer, 0.0f);
    EXPECT_EQ(player->ghostsEaten, 0);
    EXPECT_FLOAT_EQ(player->speed, 64.0f);

    // At exactly 0 nothing changes.
    player->ghostsEaten = 4;
    player->update(0.01f, *maze);
    EXPECT_EQ(player->ghostsEaten, 4);
    EXPECT_EQ(player->powerTimer, 0.0f);
    EXPECT_FLOAT_EQ(player->speed, 64.0f);
}

TEST_F(PlayerTest, EverythingStandsStillWhileDying)
{
    placeAt(208.0f, centreY(23), Left);
    player->dying = true;
    player->powerTimer = 5.0f;
    keys.press(sf::Keyboard::Right);
    run(0.5f);
    EXPECT_FLOAT_EQ(player->x, 208.0f);
    EXPECT_EQ(player->direction, Left);
    EXPECT_FLOAT_EQ(player->powerTimer, 5.0f);
    EXPECT_EQ(tile(23, 12), Pellet);
    EXPECT_EQ(player->score, 0);
}
