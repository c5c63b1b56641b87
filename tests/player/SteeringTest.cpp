#include "PlayerFixture.h"

#include <vector>

namespace {

using Key = sf::Keyboard::Key;

struct PriorityCase {
    std::vector<Key> held;
    Direction expected;
};

} // namespace

// Tile (row 5, column 6) is a crossing open on all four sides.
TEST_F(PlayerTest, SeveralArrowsHeldPickTheFirstFreeInTheOrderRightDownLeftUp)
{
    const std::vector<PriorityCase> cases = {
        {{sf::Keyboard::Up, sf::Keyboard::Right}, Right},
        {{sf::Keyboard::Up, sf::Keyboard::Down}, Down},
        {{sf::Keyboard::Up, sf::Keyboard::Left}, Left},
        {{sf::Keyboard::Left, sf::Keyboard::Down}, Down},
        {{sf::Keyboard::Up, sf::Keyboard::Left, sf::Keyboard::Down, sf::Keyboard::Right}, Right},
        {{sf::Keyboard::Up}, Up},
        {{sf::Keyboard::Space, sf::Keyboard::W}, Left},
    };
    for (const PriorityCase& c : cases) {
        keys.releaseAll();
        for (Key key : c.held)
            keys.press(key);
        placeAt(centreX(6), centreY(5), Left);
        player->update(0.001f, *maze);
        EXPECT_EQ(player->direction, c.expected) << "case with " << c.held.size() << " keys";
    }
}

TEST_F(PlayerTest, FirstFreeArrowWinsOverAHigherBlockedOne)
{
    // At the start, Right and Left are free and Up and Down walled.
    keys.press(sf::Keyboard::Down);
    keys.press(sf::Keyboard::Left);
    placeAt(centreX(13), centreY(23), Right);
    player->update(0.001f, *maze);
    EXPECT_EQ(player->direction, Left);
}

TEST_F(PlayerTest, BlockedArrowIsIgnoredAndLeavesNoWish)
{
    placeAt(centreX(13), centreY(23), Left);
    keys.press(sf::Keyboard::Up);
    player->update(0.001f, *maze);
    EXPECT_EQ(player->direction, Left);
    keys.release(sf::Keyboard::Up);

    // Past the side corridor of column 12, which the earlier Up would have taken.
    run(0.5f);
    EXPECT_EQ(player->direction, Left);
    EXPECT_FLOAT_EQ(player->y, centreY(23));
    EXPECT_LT(player->x, centreX(12) - 16.0f);
}

TEST_F(PlayerTest, TurnHappensOnlyInsideTheOnePixelWindow)
{
    // Moving left on row 23, Up is free only where the centre is in [200, 201).
    placeAt(centreX(13), centreY(23), Left);
    keys.press(sf::Keyboard::Up);
    float turnX = -1.0f;
    for (int i = 0; i < 2000 && turnX < 0.0f; ++i) {
        const float before = player->sprite.getPosition().x;
        player->update(0.001f, *maze);
        if (player->direction == Up)
            turnX = before;
    }
    EXPECT_GE(turnX, 200.0f);
    EXPECT_LT(turnX, 201.0f);
    EXPECT_FLOAT_EQ(player->x, turnX);
    EXPECT_LT(player->y, centreY(23));
}

TEST_F(PlayerTest, ArrowReleasedBeforeTheWindowMissesTheTurn)
{
    placeAt(centreX(13), centreY(23), Left);
    keys.press(sf::Keyboard::Up);
    for (int i = 0; i < 2000 && player->sprite.getPosition().x > 202.0f; ++i)
        player->update(0.001f, *maze);
    ASSERT_LE(player->sprite.getPosition().x, 202.0f);
    keys.release(sf::Keyboard::Up);
    run(0.3f);
    EXPECT_EQ(player->direction, Left);
    EXPECT_FLOAT_EQ(player->y, centreY(23));
}

TEST_F(PlayerTest, ReversingNeedsNoAlignment)
{
    placeAt(210.3f, centreY(23), Left);
    keys.press(sf::Keyboard::Right);
    player->update(0.01f, *maze);
    EXPECT_EQ(player->direction, Right);
    EXPECT_FLOAT_EQ(player->x, 210.3f + 0.64f);
}

TEST_F(PlayerTest, StopsAtAWallWithinOnePixelOfTheLastFreeCentre)
{
    // Row 23 is open from column 13 to column 6; column 5 is a wall.
    placeAt(centreX(13), centreY(23), Left);
    run(3.0f);
    EXPECT_EQ(player->direction, Left);
    EXPECT_GE(player->x, centreX(6));
    EXPECT_LT(player->x, centreX(6) + 1.0f);
    const float restingX = player->x;
    run(0.5f);
    EXPECT_FLOAT_EQ(player->x, restingX);
}

TEST_F(PlayerTest, DoorBlocksThePlayer)
{
    // Just above the door, the way down leads into the ghost house.
    placeAt(centreX(13), centreY(11), Down);
    keys.press(sf::Keyboard::Down);
    run(0.5f);
    EXPECT_FLOAT_EQ(player->y, centreY(11));
    EXPECT_FLOAT_EQ(player->x, centreX(13));
}

// A step of exactly one pixel (64 px/s for 1/64 s) lands on the boundaries themselves.
TEST_F(PlayerTest, TunnelWrapsBelowZeroTo438AndFrom448To0)
{
    struct Case {
        float startX;
        Direction heading;
        float dt;
        float expectedX;
    };
    const Case cases[] = {
        {0.3f, Left, 0.01f, 438.0f},           // just below 0
        {1.0f, Left, 1.0f / 64.0f, 0.0f},      // exactly 0 stays
        {447.0f, Right, 1.0f / 64.0f, 0.0f},   // exactly 448 wraps
        {446.5f, Right, 1.0f / 64.0f, 447.5f}, // just short of 448 stays
        {447.7f, Right, 0.01f, 0.0f},
    };
    for (const Case& c : cases) {
        placeAt(c.startX, centreY(14), c.heading);
        player->update(c.dt, *maze);
        EXPECT_EQ(player->x, c.expectedX) << "from " << c.startX;
        EXPECT_EQ(player->sprite.getPosition().x, c.expectedX) << "from " << c.startX;
        EXPECT_EQ(player->deathSprite.getPosition().x, c.expectedX) << "from " << c.startX;
        EXPECT_EQ(player->y, centreY(14)) << "from " << c.startX;
        EXPECT_EQ(player->direction, c.heading) << "from " << c.startX;
    }
}

TEST_F(PlayerTest, TunnelEndsNeverBlock)
{
    // One second at 64 px/s from either end crosses the wrap and keeps going.
    placeAt(4.0f, centreY(14), Left);
    run(1.0f);
    EXPECT_EQ(player->direction, Left);
    EXPECT_FLOAT_EQ(player->y, centreY(14));
    EXPECT_GT(player->x, 438.0f - 70.0f);
    EXPECT_LT(player->x, 438.0f - 50.0f);

    placeAt(444.0f, centreY(14), Right);
    run(1.0f);
    EXPECT_EQ(player->direction, Right);
    EXPECT_FLOAT_EQ(player->y, centreY(14));
    EXPECT_GT(player->x, 50.0f);
    EXPECT_LT(player->x, 70.0f);
}
